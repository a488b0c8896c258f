#pragma once
// The two reference tables that a first start installs into the tables folder.

#include <filesystem>

namespace duvo {

inline constexpr const char* kLiquidsTable = "Ciecze.db";
inline constexpr const char* kValveTypesTable = "Typ zaworu.DB";

// Creates the tables folder of an install folder and in it both tables with
// their sample rows. A table file that exists already is left as it is: it
// holds the users' rows. Fails with EDatabaseError, leaving no partial file.
void installDefaultTables(const std::filesystem::path& install);

}  // namespace duvo
