#include "db/TableFiles.h"

#include "db/Sqlite.h"
#include "db/TTable.h"

namespace duvo::test {

void makeTableFile(const std::filesystem::path& folder, const std::string& file, const std::string& sql) {
    SqliteDb db(folder / file, true);
    db.exec(sql);
}

std::vector<std::string> storedColumn(const std::filesystem::path& folder, const std::string& file,
                                      const std::string& field) {
    TTable table;
    table.SetDatabaseName(folder);
    table.SetTableName(file);
    table.Open();
    std::vector<std::string> texts;
    for (int row = 0; row < table.RecordCount(); ++row) {
        texts.push_back(fieldValueText(table.ValueAt(row, table.FieldByName(field)->Index())));
    }
    return texts;
}

std::vector<std::string> rowTexts(const TTable& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table.RecordCount(); ++row) {
        std::string texts;
        for (int field = 0; field < table.Fields.Count(); ++field) {
            texts += (field ? " " : "") + fieldValueText(table.ValueAt(row, field));
        }
        rows.push_back(texts);
    }
    return rows;
}

std::vector<std::string> storedRows(const std::filesystem::path& folder, const std::string& file) {
    TTable table;
    table.SetDatabaseName(folder);
    table.SetTableName(file);
    table.Open();
    return rowTexts(table);
}

void makeLiquids(const std::filesystem::path& folder) {
    makeTableFile(folder, "Ciecze.db", R"(
        CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20), "Temperatura" DECIMAL(32,10),
            "Gestosc" DECIMAL(32,10), "Lepkosc" DECIMAL(32,10), "Cos" DECIMAL(32,10), "Cos1" DECIMAL(32,10));
        INSERT INTO "Ciecze" VALUES ('Woda', 20, 998.2, 1.004, 2.34, 22120);
        INSERT INTO "Ciecze" VALUES ('Etanol', 20, 789.3, 1.51, 5.87, 6148);
        INSERT INTO "Ciecze" VALUES ('Woda', 80, 971.8, 0.365, 47.4, 22120);
        INSERT INTO "Ciecze" ("Nazwa Cieczy") VALUES ('Olej');
    )");
}

void makeValveTypes(const std::filesystem::path& folder) {
    makeTableFile(folder, "Typ zaworu.DB", R"(
        CREATE TABLE "Typ zaworu" ("Typ zaworu" VARCHAR(35) NOT NULL,
            "Wsp. Fl" DECIMAL(32,10) CHECK ("Wsp. Fl" <= 1), "Wsp. Fd" DECIMAL(32,10));
        INSERT INTO "Typ zaworu" VALUES ('Grzybowy', 0.9, 0.46);
        INSERT INTO "Typ zaworu" VALUES ('Kulowy', 0.74, 0.99);
        INSERT INTO "Typ zaworu" VALUES ('Przepustnica', 0.62, 0.57);
    )");
}

}  // namespace duvo::test
