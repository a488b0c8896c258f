// The order sheet's cells on both forms: each with its design text in the row
// of its caption and in its column, and one writer's call reaching both forms.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "order/OrderSheetForms.h"
#include "order_sheet/OrderSheet.h"

namespace duvo {
namespace {

using R = SheetRow;
using C = SheetColumn;
constexpr SheetForm kForms[] = {SheetForm::orderForm, SheetForm::printTemplate};

class SheetCells : public test::OrderSheetForms {};

// The left and right edges of each column of the two tables, between the rules.
struct Band {
    int from;
    int to;
};
std::map<SheetColumn, Band> bands(SheetForm form) {
    if (form == SheetForm::orderForm) {
        return {{C::unit, {306, 374}},
                {C::minimal, {374, 511}},
                {C::nominal, {511, 646}},
                {C::maximal, {646, 785}}};
    }
    return {
        {C::unit, {304, 372}}, {C::minimal, {372, 512}}, {C::nominal, {512, 648}}, {C::maximal, {648, 801}}};
}

TEST_F(SheetCells, EveryCellStandsInTheRowOfItsCaptionAndInItsColumn) {
    std::map<SheetRow, const SheetRowCaption*> captions;
    for (const SheetRowCaption& c : sheetRowCaptions()) {
        captions[c.row] = &c;
    }
    for (SheetForm f : kForms) {
        for (const SheetCell& cell : sheetCells()) {
            TControl* shown = dynamic_cast<TControl*>(form(f).FindComponent(cell.control(f)));
            ASSERT_NE(shown, nullptr) << cell.control(f);
            SCOPED_TRACE(std::string(rowKey(cell.row)) + " " + cell.control(f));
            if (captions.count(cell.row)) {
                const char* name = f == SheetForm::orderForm ? captions[cell.row]->orderFormLabel
                                                             : captions[cell.row]->templateLabel;
                auto* caption = dynamic_cast<TControl*>(form(f).FindComponent(name));
                ASSERT_NE(caption, nullptr);
                EXPECT_LE(std::abs(shown->Top() - caption->Top()), 4) << "in the caption's row";
                EXPECT_GT(shown->Left(), caption->Left());
            }
            std::map<SheetColumn, Band> columns = bands(f);
            auto band = columns.find(cell.column);
            if (band != columns.end()) {
                int middle = shown->Left() + shown->Width() / 2;
                int edge = cell.column == C::unit ? middle : shown->Left();
                EXPECT_GT(edge, band->second.from);
                EXPECT_LT(edge, band->second.to);
            } else {
                EXPECT_GT(shown->Left(), 306) << "right of the captions";
            }
        }
    }
}

struct DesignRow {
    SheetRow row;
    const char* unit;
    const char* orderFormValue;
    const char* templateValue;
};

TEST_F(SheetCells, BeforeAnyWriterEveryCellShowsItsDesignText) {
    const DesignRow rows[] = {
        {R::medium, "--", "", "--"},       {R::p1, "--", "--", "--"},
        {R::p2, "--", "--", "--"},         {R::Q, "--", "--", "--"},
        {R::T1, "--", "--", "--"},         {R::viscosity, "10-6m2/s", "--", "--"},
        {R::pv, "kPa", "--", "--"},        {R::pc, "kPa", "--", "--"},
        {R::density, "kg/m3", "--", "--"}, {R::ap, "--", "--", "--"},
        {R::D1, "mm", "--", "--"},         {R::D2, "mm", "--", "--"},
        {R::wall, "mm", "--", "--"},       {R::Kv, "m3/h", "--", "--"},
        {R::velocity, "m/s", "--", "--"},  {R::stroke, "%", "--", "--"},
        {R::noise, "dB(A)", "--", "--"},   {R::authority, "--", "--", "--"},
        {R::valveDp, "--", "--", "--"},
    };
    for (const DesignRow& r : rows) {
        SCOPED_TRACE(rowKey(r.row));
        for (SheetForm f : kForms) {
            EXPECT_EQ(cellLabel(f, r.row, C::unit)->Caption(), r.unit);
            for (C state : {C::minimal, C::nominal, C::maximal}) {
                EXPECT_EQ(cellLabel(f, r.row, state)->Caption(),
                          f == SheetForm::orderForm ? r.orderFormValue : r.templateValue);
            }
        }
    }
    for (R row : {R::valveType, R::Kvs, R::connection, R::valveKind, R::actuatorType, R::control, R::feedback,
                  R::voltage}) {
        for (SheetForm f : kForms) {
            EXPECT_EQ(cellLabel(f, row, C::value)->Caption(), "--") << rowKey(row);
        }
    }
    for (SheetForm f : kForms) {
        EXPECT_EQ(cellLabel(f, R::DN, C::value)->Caption(), "--");
        EXPECT_EQ(cellLabel(f, R::DN, C::secondValue)->Caption(), "--");
        EXPECT_EQ(cellLabel(f, R::characteristic, C::value)->Caption(), "Liniowa");
        EXPECT_EQ(cellLabel(f, R::client, C::value) == nullptr, f == SheetForm::orderForm)
            << "an edit on the form";
    }
    EXPECT_EQ(Form37->LMDEdit5->Text(), "");
    EXPECT_EQ(caption(SheetForm::printTemplate, "Label100"), "");
}

// Cells that the two forms name differently, as the writers' descriptions name them.
struct Named {
    SheetRow row;
    SheetColumn column;
    const char* orderForm;
    const char* printTemplate;
};

TEST_F(SheetCells, OneWriteReachesBothFormsEachUnderItsOwnLabel) {
    const Named cells[] = {
        {R::p1, C::maximal, "Label67", "Label70"},
        {R::p2, C::maximal, "Label70", "Label67"},
        {R::feedback, C::value, "Label23", "Label24"},
        {R::voltage, C::value, "Label24", "Label23"},
        {R::ap, C::minimal, "Label131", "Label120"},
        {R::ap, C::nominal, "Label132", "Label47"},
        {R::ap, C::maximal, "Label133", "Label127"},
        {R::medium, C::unit, "Label47", "Label109"},
        {R::D1, C::minimal, "Label119", "Label124"},
        {R::D1, C::nominal, "Label125", "Label123"},
        {R::D2, C::minimal, "Label120", "Label122"},
        {R::D2, C::nominal, "Label126", "Label125"},
        {R::wall, C::nominal, "Label127", "Label126"},
        {R::authority, C::unit, "Label103", "Label110"},
        {R::authority, C::minimal, "Label105", "Label132"},
        {R::authority, C::nominal, "Label107", "Label134"},
        {R::authority, C::maximal, "Label109", "Label136"},
        {R::valveDp, C::unit, "Label104", "Label119"},
        {R::valveDp, C::minimal, "Label106", "Label131"},
        {R::valveDp, C::nominal, "Label108", "Label133"},
        {R::valveDp, C::maximal, "Label110", "Label135"},
        {R::DN, C::secondValue, "Label20", "Label20"},
    };
    int n = 0;
    for (const Named& c : cells) {
        writeCell(c.row, c.column, "w" + std::to_string(++n));
    }
    n = 0;
    for (const Named& c : cells) {
        std::string text = "w" + std::to_string(++n);
        EXPECT_EQ(caption(SheetForm::orderForm, c.orderForm), text) << rowKey(c.row);
        EXPECT_EQ(caption(SheetForm::printTemplate, c.printTemplate), text) << rowKey(c.row);
    }
}

TEST_F(SheetCells, AWrittenTextStaysUntilTheSameCellIsWrittenAgainOrReset) {
    writeCell(R::Kv, stateColumn(State::Minimal), "1,5");
    writeCell(R::Kv, stateColumn(State::Nominal), "2,5");
    writeCell(R::Kv, stateColumn(State::Nominal), "3");
    for (SheetForm f : kForms) {
        EXPECT_EQ(cellLabel(f, R::Kv, C::minimal)->Caption(), "1,5");
        EXPECT_EQ(cellLabel(f, R::Kv, C::nominal)->Caption(), "3");
        EXPECT_EQ(cellLabel(f, R::Kv, C::maximal)->Caption(), "--");
    }
    writeCell(R::medium, stateColumn(State::Maximal), " Woda");
    resetCell(R::medium, C::maximal);
    resetCell(R::Kv, C::minimal);
    EXPECT_EQ(cellLabel(SheetForm::orderForm, R::medium, C::maximal)->Caption(), "");
    EXPECT_EQ(cellLabel(SheetForm::printTemplate, R::medium, C::maximal)->Caption(), "--");
    EXPECT_EQ(cellLabel(SheetForm::printTemplate, R::Kv, C::minimal)->Caption(), "--");
    EXPECT_EQ(cellLabel(SheetForm::printTemplate, R::Kv, C::nominal)->Caption(), "3");
}

TEST_F(SheetCells, AColumnTheRowLacksAndTheTypedLinesAreRefused) {
    EXPECT_THROW(writeCell(R::valveType, C::minimal, "x"), std::invalid_argument);
    EXPECT_THROW(writeCell(R::p1, C::value, "x"), std::invalid_argument);
    EXPECT_THROW(writeCell(R::Kvs, C::secondValue, "x"), std::invalid_argument);
    EXPECT_THROW(writeCell(R::client, C::value, "x"), std::invalid_argument);
    EXPECT_EQ(Form37->LMDEdit5->Text(), "");
}

TEST_F(SheetCells, AWriterReachesTheFormsThatExist) {
    Form37 = nullptr;
    writeCell(R::Kvs, C::value, "16");
    EXPECT_EQ(caption(SheetForm::printTemplate, "Label11"), "16");
}

TEST_F(SheetCells, EachFormNamesEveryComponentOnce) {
    for (SheetForm f : kForms) {
        std::set<std::string> names;
        for (int i = 0; i < form(f).ComponentCount(); ++i) {
            EXPECT_TRUE(names.insert(form(f).Components(i)->Name()).second) << form(f).Components(i)->Name();
        }
        EXPECT_TRUE(names.count("Label136") || f == SheetForm::orderForm);
    }
}

TEST_F(SheetCells, RowCaptionsAndHeadingsReadAsDesigned) {
    const std::pair<const char*, const char*> orderForm[] = {
        {"Label1", "Techniczna specyfikacja zaworu"},
        {"Label5", "Współczynnik Kvs [m3/h]:"},
        {"Label100", "Autorytet zaworu dobranego "},
        {"Label101", "Spadek ciśnienia zaworu dobranego"},
        {"Label102", "Dane obliczeniowe"},
        {"Label26", "KLIENT :"},
        {"Label44", "Stan minimalny"},
        {"Label30", "Ciśnienie na wlocie p1 :"},
    };
    const std::pair<const char*, const char*> printTemplate[] = {
        {"Label1", "Techniczna specyfikacja zaworu"},
        {"Label5", "Współczynnik Kvs [m3/h] :"},
        {"Label107", "Autorytet zaworu dobranego"},
        {"Label108", "Spadek ciśnienia zaworu dobranego"},
        {"Label106", "Dane obliczeniowe"},
        {"Label27", "PROJEKT :"},
        {"Label46", "Stan maksymalny"},
        {"Label31", "Ciśnienie na wylocie p2 :"},
    };
    for (const auto& [name, text] : orderForm) {
        EXPECT_EQ(caption(SheetForm::orderForm, name), text);
    }
    for (const auto& [name, text] : printTemplate) {
        EXPECT_EQ(caption(SheetForm::printTemplate, name), text);
    }
    for (SheetForm f : kForms) {
        EXPECT_EQ(caption(f, "Label10"),
                  "Obliczenia oraz dobór elementów układu regulacji wykonane przez program DUVO 2010 firmy "
                  "Vorlan. ");
        auto* hidden = dynamic_cast<TControl*>(form(f).FindComponent("Label19"));
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->Visible()) << "\"Elementy dodatkowe :\" is never shown";
    }
}

}  // namespace
}  // namespace duvo
