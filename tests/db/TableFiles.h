#pragma once
// Table files for tests, made from SQL text in a temporary folder.

#include <filesystem>
#include <string>
#include <vector>

namespace duvo {
class TTable;
}

namespace duvo::test {

// Runs `sql` in a new SQLite file `folder/file`.
void makeTableFile(const std::filesystem::path& folder, const std::string& file, const std::string& sql);

// One field of every row of the table file, as a later start would read it.
std::vector<std::string> storedColumn(const std::filesystem::path& folder, const std::string& file,
                                      const std::string& field);

// Every stored row of the open table, its fields' texts joined by spaces.
std::vector<std::string> rowTexts(const TTable& table);

// Every row of the table file, its fields' texts joined by spaces, as a later
// start would read them.
std::vector<std::string> storedRows(const std::filesystem::path& folder, const std::string& file);

// A liquids table "Ciecze.db" in `folder`, rows in this order:
//   Woda 20 998,2 1,004 2,34 22120; Etanol 20 789,3 1,51 5,87 6148;
//   Woda 80 971,8 0,365 47,4 22120; Olej (all numbers NULL).
void makeLiquids(const std::filesystem::path& folder);

// A valve-type table "Typ zaworu.DB" in `folder` that refuses a row without a
// name and an FL above 1, rows in this order:
//   Grzybowy 0,9 0,46; Kulowy 0,74 0,99; Przepustnica 0,62 0,57.
void makeValveTypes(const std::filesystem::path& folder);

}  // namespace duvo::test
