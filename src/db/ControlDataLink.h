#pragma once
// The data link a data-aware control owns: each notice of the table runs the
// control's reaction to it, when the control set one.

#include <functional>
#include <string>

#include "db/TDataSource.h"

namespace duvo {

class ControlDataLink : public TDataLink {
public:
    std::function<void()> onActiveChanged;
    std::function<void()> onRowMoved;
    std::function<void(const TField*)> onDataChanged;
    std::function<void()> onStateChanged;
    std::function<void()> onUpdateData;

    // The field of that name in the bound open table, or nullptr.
    TField* fieldNamed(const std::string& name) const;

protected:
    void activeChanged() override;
    void rowMoved() override;
    void dataChanged(const TField* field) override;
    void stateChanged() override;
    void updateData() override;
};

}  // namespace duvo
