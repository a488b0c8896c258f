#pragma once
// A row of ten buttons that move through and edit the table of a data source:
// first, prior, next, last, insert, delete, edit, post, cancel, refresh. Each
// button is enabled while its action makes sense for the table's state and
// carries its own hint; a delete asks "Delete record?" first.

#include <array>
#include <string>

#include "db/ControlDataLink.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/Strings.h"

namespace duvo {

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh
};

inline constexpr int kNavigatorButtons = 10;

class TDBNavigator : public TPanel {
public:
    TDBNavigator(TComponent* owner, TWinControl* parent, std::string name);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.setDataSource(source); }
    // Binds to "Form6.DataSource1" now, or when that window creates it.
    void SetDataSourceName(const std::string& name) { link_.setDataSourceName(name); }

    // One hint per button in button order; a missing or empty one keeps the
    // button's standard hint.
    TStrings& Hints() { return hints_; }
    bool Flat() const { return flat_; }
    void SetFlat(bool on);
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool on) { confirmDelete_ = on; }

    TSpeedButton* Button(TNavigateBtn which) const { return buttons_[which]; }
    // Runs a button's action at once, whatever its enabled state.
    void BtnClick(TNavigateBtn which);

    void SetBounds(int left, int top, int width, int height) override;

private:
    void layoutButtons();
    void updateHints();
    void updateButtons();

    ControlDataLink link_;
    std::array<TSpeedButton*, kNavigatorButtons> buttons_{};
    TStrings hints_;
    bool flat_ = false;
    bool confirmDelete_ = true;
};

}  // namespace duvo
