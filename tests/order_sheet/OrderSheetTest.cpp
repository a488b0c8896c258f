// The sheet's vocabulary: every cell once, every label of a form naming one
// thing only.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "order_sheet/OrderSheet.h"

namespace duvo {
namespace {

using R = SheetRow;
using C = SheetColumn;

TEST(OrderSheetVocabulary, EachRowHasTheColumnsOfItsPartOfTheSheet) {
    std::map<SheetRow, std::vector<SheetColumn>> columns;
    for (const SheetCell& c : sheetCells()) {
        columns[c.row].push_back(c.column);
    }
    const std::vector<C> table{C::unit, C::minimal, C::nominal, C::maximal};
    const std::vector<C> single{C::value};
    for (R row : {R::medium, R::p1, R::p2, R::Q, R::T1, R::viscosity, R::pv, R::pc, R::density, R::ap, R::D1,
                  R::D2, R::wall, R::Kv, R::velocity, R::stroke, R::noise, R::authority, R::valveDp}) {
        EXPECT_EQ(columns[row], table) << rowKey(row);
    }
    for (R row :
         {R::valveType, R::Kvs, R::connection, R::valveKind, R::characteristic, R::actuatorType, R::control,
          R::feedback, R::voltage, R::client, R::project, R::note1, R::note2, R::note3, R::note4}) {
        EXPECT_EQ(columns[row], single) << rowKey(row);
    }
    EXPECT_EQ(columns[R::DN], (std::vector<C>{C::value, C::secondValue}));
    EXPECT_EQ(columns.size(), 35u);
    EXPECT_EQ(findCell(R::valveType, C::minimal), nullptr);
    EXPECT_EQ(findCell(R::p1, C::value), nullptr);
}

TEST(OrderSheetVocabulary, NoLabelOfAFormStandsForTwoThings) {
    for (SheetForm form : {SheetForm::orderForm, SheetForm::printTemplate}) {
        std::set<std::string> names;
        for (const SheetCell& c : sheetCells()) {
            EXPECT_TRUE(names.insert(c.control(form)).second) << c.control(form);
        }
        for (const SheetRowCaption& c : sheetRowCaptions()) {
            const char* name = form == SheetForm::orderForm ? c.orderFormLabel : c.templateLabel;
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

TEST(OrderSheetVocabulary, OnlyTheEngineersLinesAreTyped) {
    std::set<std::string> typed;
    for (const SheetCell& c : sheetCells()) {
        if (typedRow(c.row)) {
            typed.insert(std::string(rowKey(c.row)));
        }
    }
    EXPECT_EQ(typed, (std::set<std::string>{"client", "project", "note1", "note2", "note3", "note4"}));
}

}  // namespace
}  // namespace duvo
