#pragma once
// What the catalogue windows tell the administrator when a change of a
// catalogue file does not happen, and the question they ask before a change
// reaches several types of one name.

#include <cstddef>
#include <filesystem>
#include <string>

#include "catalogue/CatalogueEdits.h"

namespace duvo {

// Include/Zawory.tab and Include/Silowniki.tab of the running program.
std::filesystem::path zaworyFile();
std::filesystem::path silownikiFile();

// A message box saying why the change of the type `name` in the file did not
// happen; nothing for `done`, nor for `declined`, which the administrator chose.
void tellChangeFailed(ChangeResult result, const std::string& name, const std::filesystem::path& file);

// A type that stands behind a free record of the file: the list of all
// records shows it, but a delete reaches only the records in use.
void tellBehindFreeRecord(const std::string& name);

// A diameter or a Kvs value that is not a number as the catalogue keeps it.
void tellNotANumber(const std::string& text);

// Asks whether a change may reach all the records that bear the name.
bool confirmSeveral(const std::string& name, std::size_t records);

}  // namespace duvo
