#include "db/FieldDef.h"

#include <gtest/gtest.h>

namespace duvo {
namespace {

struct TypeCase {
    const char* declared;
    bool known;
    TFieldType type;
    int size;
};

class DeclaredType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(DeclaredType, GivesTheFieldTypeAndSize) {
    auto def = parseFieldDef("Pole", GetParam().declared);
    ASSERT_EQ(def.has_value(), GetParam().known);
    if (def) {
        EXPECT_EQ(def->name, "Pole");
        EXPECT_EQ(def->type, GetParam().type);
        EXPECT_EQ(def->size, GetParam().size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredType,
    ::testing::Values(TypeCase{"VARCHAR(20)", true, ftString, 20},
                      TypeCase{"varchar ( 35 )", true, ftString, 35}, TypeCase{"CHAR(5)", true, ftString, 5},
                      TypeCase{"TEXT", true, ftString, 0}, TypeCase{"VARCHAR", true, ftString, 0},
                      TypeCase{"DECIMAL(32,10)", true, ftBCD, 10}, TypeCase{"numeric(32, 4)", true, ftBCD, 4},
                      TypeCase{"DECIMAL(5)", true, ftBCD, 0}, TypeCase{"DECIMAL", true, ftBCD, -1},
                      TypeCase{"REAL", true, ftBCD, -1}, TypeCase{"DOUBLE PRECISION", true, ftBCD, -1},
                      TypeCase{"BLOB", false, ftString, 0}, TypeCase{"", false, ftString, 0},
                      TypeCase{"INTEGER", false, ftString, 0}, TypeCase{"VARCHAR(20", false, ftString, 0},
                      TypeCase{"VARCHAR(x)", false, ftString, 0},
                      TypeCase{"DECIMAL(32,10,2)", false, ftString, 0},
                      TypeCase{"VARCHAR(1,2)", false, ftString, 0}, TypeCase{"REAL(4)", false, ftString, 0},
                      TypeCase{"VARCHAR(-3)", false, ftString, 0}));

}  // namespace
}  // namespace duvo
