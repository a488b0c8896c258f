#include "db/FieldDef.h"

#include <gtest/gtest.h>

#include "support/DesktopLocale.h"

namespace duvo {
namespace {

struct TypeCase {
    const char* declared;
    bool known;
    TFieldType type;
    int size;
};

void expectFieldDef(const TypeCase& c) {
    auto def = parseFieldDef("Pole", c.declared);
    ASSERT_EQ(def.has_value(), c.known) << c.declared;
    if (def) {
        EXPECT_EQ(def->name, "Pole");
        EXPECT_EQ(def->type, c.type) << c.declared;
        EXPECT_EQ(def->size, c.size) << c.declared;
    }
}

const TypeCase kTypeCases[] = {
    {"VARCHAR(20)", true, ftString, 20},
    {"varchar ( 35 )", true, ftString, 35},
    {"CHAR(5)", true, ftString, 5},
    {"TEXT", true, ftString, 0},
    {"VARCHAR", true, ftString, 0},
    {"DECIMAL(32,10)", true, ftBCD, 10},
    {"numeric(32, 4)", true, ftBCD, 4},
    {"DECIMAL(5)", true, ftBCD, 0},
    {"DECIMAL", true, ftBCD, -1},
    {"REAL", true, ftBCD, -1},
    {"DOUBLE PRECISION", true, ftBCD, -1},
    {"decimal(32,10)", true, ftBCD, 10},
    {"double precision", true, ftBCD, -1},
    {"BLOB", false, ftString, 0},
    {"", false, ftString, 0},
    {"INTEGER", false, ftString, 0},
    {"VARCHAR(20", false, ftString, 0},
    {"VARCHAR(x)", false, ftString, 0},
    {"DECIMAL(32,10,2)", false, ftString, 0},
    {"VARCHAR(1,2)", false, ftString, 0},
    {"REAL(4)", false, ftString, 0},
    {"VARCHAR(-3)", false, ftString, 0},
};

class DeclaredType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(DeclaredType, GivesTheFieldTypeAndSize) {
    expectFieldDef(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DeclaredType, ::testing::ValuesIn(kTypeCases));

// Qt gives the process the desktop's locale, where the C library's capital of
// "i" need not be "I": the same types on a Turkish desktop.
TEST(DeclaredTypeOnADesktop, IsReadAsUnderC) {
    const test::DesktopLocale turkish("tr_TR.UTF-8");
    if (!turkish.set()) {
        GTEST_SKIP() << "the locale tr_TR.UTF-8 is not generated (scripts/install-deps tests makes it)";
    }
    for (const TypeCase& c : kTypeCases) {
        expectFieldDef(c);
    }
}

}  // namespace
}  // namespace duvo
