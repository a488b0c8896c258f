#include "common/ErrorCause.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace duvo {
namespace {

TEST(ErrorCause, NamesTheCausesAPersonCanMendInPolish) {
    struct Case {
        int error;
        const char* cause;
    };
    const Case cases[] = {
        {ENOSPC, "brak miejsca na dysku"},
        {EDQUOT, "brak miejsca na dysku"},
        {EACCES, "brak uprawnień"},
        {EPERM, "brak uprawnień"},
        {EROFS, "system plików jest tylko do odczytu"},
        {ENOTDIR, "w miejscu folderu jest plik"},
        {EEXIST, "w miejscu folderu jest plik"},
        {ELOOP, "dowiązania symboliczne tworzą pętlę"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorCause(c.error), c.cause) << c.error;
    }
    EXPECT_EQ(errorCause(EIO), "błąd systemu nr 5 (Input/output error)");
}

}  // namespace
}  // namespace duvo
