#include "db/DefaultTables.h"

#include <string>
#include <system_error>

#include "common/EmbeddedData.h"
#include "common/InstallFolder.h"
#include "db/DatabaseErrors.h"
#include "db/Sqlite.h"

namespace duvo {

namespace {

struct DefaultTable {
    const char* file;
    const char* sql;
};

constexpr DefaultTable kDefaults[] = {
    {kLiquidsTable, "tables/Ciecze.sql"},
    {kValveTypesTable, "tables/TypZaworu.sql"},
};

void createTable(const std::filesystem::path& file, const std::string& sql) {
    // Built beside its place and renamed into it, so that a failure leaves
    // no half-made table for the next start to open.
    std::filesystem::path temporary = file;
    temporary += ".new";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    try {
        {
            SqliteDb db(temporary, true);
            db.exec("BEGIN;\n" + sql + "\nCOMMIT;");
        }
        std::filesystem::rename(temporary, file);
    } catch (const std::exception& e) {
        std::filesystem::remove(temporary, ec);
        throw EDatabaseError("Cannot create table \"" + file.string() + "\": " + e.what());
    }
}

}  // namespace

void installDefaultTables(const std::filesystem::path& install) {
    const std::filesystem::path folder = tablesFolder(install);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw EDatabaseError("Cannot create folder \"" + folder.string() + "\": " + ec.message());
    }
    for (const DefaultTable& table : kDefaults) {
        std::filesystem::path file = folder / table.file;
        if (std::filesystem::exists(file, ec)) {
            continue;
        }
        auto sql = embeddedFiles().find(table.sql);
        if (sql == embeddedFiles().end()) {
            throw EDatabaseError(std::string("The program holds no default table \"") + table.sql + "\"");
        }
        createTable(file, std::string(sql->second));
    }
}

}  // namespace duvo
