#pragma once
// Windows built the way the program builds its table windows and the sizing
// window's bound controls, for driving the data-aware controls as a person.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "db/TDBComboBox.h"
#include "db/TDBEdit.h"
#include "db/TDBGrid.h"
#include "db/TDBLookupComboBox.h"
#include "db/TDBNavigator.h"
#include "db/TDataSource.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo::test {

// A table window: a strip along the top with the navigator and a close
// button, the grid filling the rest, the table open from creation.
class TTableWindow : public TForm {
public:
    TTableWindow(TComponent* owner, const std::string& name, const std::filesystem::path& folder,
                 const std::string& tableName);

    TPanel* Panel1;
    TDBNavigator* DBNavigator;
    TButton* Zamknij;
    TPanel* Panel2;
    TDBGrid* DBGrid1;
    TDataSource* DataSource1;
    TTable* Table1;
};

// The bound controls of the sizing window, created before the table windows:
// the liquid list with its cover over the text part, hidden record boxes on
// the liquids table and factor boxes on the valve-type table.
class TBoundControlsWindow : public TForm {
public:
    explicit TBoundControlsWindow(TComponent* owner);

    TDBLookupComboBox* DB111;
    TEdit* Edit62;
    TDBComboBox* DBC1;
    TDBComboBox* DBC2;
    TDBEdit* Edit28;
    TDBEdit* Edit29;
    TDBEdit* Edit68;

    // What the handlers saw: "DB111Click:<DBC1 text>", "Edit28Change:<text>".
    std::vector<std::string> log;
};

// The application with both table windows shown and the sizing window's
// controls bound, over a liquids table (TableFiles.h) and a valve-type table.
class TableWindows : public HeadlessApp {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> takeLog() { return std::exchange(form4->log, {}); }
    // The texts of the grid's column for every row it shows.
    static std::vector<std::string> column(const TDBGrid& grid, int column);
    // Opens the table file again and reads one column, as a later start would.
    std::vector<std::string> storedColumn(const std::string& tableName, const std::string& field) const;

    TempFolder folder;
    TBoundControlsWindow* form4 = nullptr;
    TTableWindow* form6 = nullptr;
    TTableWindow* form8 = nullptr;
};

}  // namespace duvo::test
