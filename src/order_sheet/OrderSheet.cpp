#include "order_sheet/OrderSheet.h"

#include <array>

namespace duvo {

namespace {

using R = SheetRow;
using C = SheetColumn;

constexpr const char* none = "--";

// row, column, order form control, template label, order form text, template text
constexpr SheetCell kCells[] = {
    {R::medium, C::unit, "Label47", "Label109", none, none},
    {R::medium, C::minimal, "Label60", "Label60", "", none},
    {R::medium, C::nominal, "Label59", "Label59", "", none},
    {R::medium, C::maximal, "Label61", "Label61", "", none},
    {R::p1, C::unit, "Label48", "Label48", none, none},
    {R::p1, C::minimal, "Label65", "Label65", none, none},
    {R::p1, C::nominal, "Label66", "Label66", none, none},
    {R::p1, C::maximal, "Label67", "Label70", none, none},
    {R::p2, C::unit, "Label49", "Label49", none, none},
    {R::p2, C::minimal, "Label68", "Label68", none, none},
    {R::p2, C::nominal, "Label69", "Label69", none, none},
    {R::p2, C::maximal, "Label70", "Label67", none, none},
    {R::Q, C::unit, "Label50", "Label50", none, none},
    {R::Q, C::minimal, "Label62", "Label62", none, none},
    {R::Q, C::nominal, "Label63", "Label63", none, none},
    {R::Q, C::maximal, "Label64", "Label64", none, none},
    {R::T1, C::unit, "Label51", "Label51", none, none},
    {R::T1, C::minimal, "Label71", "Label71", none, none},
    {R::T1, C::nominal, "Label72", "Label72", none, none},
    {R::T1, C::maximal, "Label73", "Label73", none, none},
    {R::viscosity, C::unit, "Label52", "Label52", "10-6m2/s", "10-6m2/s"},
    {R::viscosity, C::minimal, "Label74", "Label74", none, none},
    {R::viscosity, C::nominal, "Label75", "Label75", none, none},
    {R::viscosity, C::maximal, "Label76", "Label76", none, none},
    {R::pv, C::unit, "Label98", "Label98", "kPa", "kPa"},
    {R::pv, C::minimal, "Label77", "Label77", none, none},
    {R::pv, C::nominal, "Label78", "Label78", none, none},
    {R::pv, C::maximal, "Label79", "Label79", none, none},
    {R::pc, C::unit, "Label53", "Label53", "kPa", "kPa"},
    {R::pc, C::minimal, "Label80", "Label80", none, none},
    {R::pc, C::nominal, "Label81", "Label81", none, none},
    {R::pc, C::maximal, "Label82", "Label82", none, none},
    {R::density, C::unit, "Label54", "Label54", "kg/m3", "kg/m3"},
    {R::density, C::minimal, "Label83", "Label83", none, none},
    {R::density, C::nominal, "Label84", "Label84", none, none},
    {R::density, C::maximal, "Label85", "Label85", none, none},
    {R::ap, C::unit, "Label112", "Label112", none, none},
    {R::ap, C::minimal, "Label131", "Label120", none, none},
    {R::ap, C::nominal, "Label132", "Label47", none, none},
    {R::ap, C::maximal, "Label133", "Label127", none, none},
    {R::D1, C::unit, "Label116", "Label116", "mm", "mm"},
    {R::D1, C::minimal, "Label119", "Label124", none, none},
    {R::D1, C::nominal, "Label125", "Label123", none, none},
    {R::D1, C::maximal, "Label128", "Label128", none, none},
    {R::D2, C::unit, "Label117", "Label117", "mm", "mm"},
    {R::D2, C::minimal, "Label120", "Label122", none, none},
    {R::D2, C::nominal, "Label126", "Label125", none, none},
    {R::D2, C::maximal, "Label129", "Label129", none, none},
    {R::wall, C::unit, "Label118", "Label118", "mm", "mm"},
    {R::wall, C::minimal, "Label121", "Label121", none, none},
    {R::wall, C::nominal, "Label127", "Label126", none, none},
    {R::wall, C::maximal, "Label130", "Label130", none, none},

    {R::Kv, C::unit, "Label55", "Label55", "m3/h", "m3/h"},
    {R::Kv, C::minimal, "Label86", "Label86", none, none},
    {R::Kv, C::nominal, "Label87", "Label87", none, none},
    {R::Kv, C::maximal, "Label88", "Label88", none, none},
    {R::velocity, C::unit, "Label56", "Label56", "m/s", "m/s"},
    {R::velocity, C::minimal, "Label89", "Label89", none, none},
    {R::velocity, C::nominal, "Label90", "Label90", none, none},
    {R::velocity, C::maximal, "Label91", "Label91", none, none},
    {R::stroke, C::unit, "Label57", "Label57", "%", "%"},
    {R::stroke, C::minimal, "Label92", "Label92", none, none},
    {R::stroke, C::nominal, "Label93", "Label93", none, none},
    {R::stroke, C::maximal, "Label94", "Label94", none, none},
    {R::noise, C::unit, "Label58", "Label58", "dB(A)", "dB(A)"},
    {R::noise, C::minimal, "Label95", "Label95", none, none},
    {R::noise, C::nominal, "Label96", "Label96", none, none},
    {R::noise, C::maximal, "Label97", "Label97", none, none},
    {R::authority, C::unit, "Label103", "Label110", none, none},
    {R::authority, C::minimal, "Label105", "Label132", none, none},
    {R::authority, C::nominal, "Label107", "Label134", none, none},
    {R::authority, C::maximal, "Label109", "Label136", none, none},
    {R::valveDp, C::unit, "Label104", "Label119", none, none},
    {R::valveDp, C::minimal, "Label106", "Label131", none, none},
    {R::valveDp, C::nominal, "Label108", "Label133", none, none},
    {R::valveDp, C::maximal, "Label110", "Label135", none, none},

    {R::valveType, C::value, "Label8", "Label8", none, none},
    {R::DN, C::value, "Label9", "Label9", none, none},
    {R::DN, C::secondValue, "Label20", "Label20", none, none},
    {R::Kvs, C::value, "Label11", "Label11", none, none},
    {R::connection, C::value, "Label16", "Label16", none, none},
    {R::valveKind, C::value, "Label18", "Label18", none, none},
    {R::characteristic, C::value, "Label99", "Label99", "Liniowa", "Liniowa"},
    {R::actuatorType, C::value, "Label22", "Label22", none, none},
    {R::control, C::value, "Label21", "Label21", none, none},
    {R::feedback, C::value, "Label23", "Label24", none, none},
    {R::voltage, C::value, "Label24", "Label23", none, none},

    {R::client, C::value, "LMDEdit5", "Label100", "", ""},
    {R::project, C::value, "LMDEdit6", "Label101", "", ""},
    {R::note1, C::value, "LMDEdit1", "Label102", "", ""},
    {R::note2, C::value, "LMDEdit2", "Label103", "", ""},
    {R::note3, C::value, "LMDEdit3", "Label104", "", ""},
    {R::note4, C::value, "LMDEdit4", "Label105", "", ""},
};

// row, order form label, template label, order form text, template text
constexpr SheetRowCaption kCaptions[] = {
    {R::medium, "Label29", "Label29", "Rodzaj medium :", "Rodzaj medium :"},
    {R::p1, "Label30", "Label30", "Ciśnienie na wlocie p1 :", "Ciśnienie na wlocie p1 :"},
    {R::p2, "Label31", "Label31", "Ciśnienie na wylocie p2 :", "Ciśnienie na wylocie p2 :"},
    {R::Q, "Label32", "Label32", "Przepływ Q :", "Przepływ Q :"},
    {R::T1, "Label33", "Label33", "Temperatura cieczy T1 :", "Temperatura cieczy T1 :"},
    {R::viscosity, "Label34", "Label34", "Lepkość cieczy v :", "Lepkość cieczy v :"},
    {R::pv, "Label35", "Label35", "Prężność pary pv :", "Prężność pary pv :"},
    {R::pc, "Label36", "Label36", "Ciśnienie krytyczne pc :", "Ciśnienie krytyczne pc :"},
    {R::density, "Label37", "Label37", "Gęstość cieczy ro1 :", "Gęstość cieczy ro1 :"},
    {R::ap, "Label111", "Label111", "Autorytet projektowy zaworu ap :", "Autorytet projektowy zaworu ap :"},
    {R::D1, "Label113", "Label113", "Średnica wewnętrzna rury D1 :", "Średnica wewnętrzna rury D1 :"},
    {R::D2, "Label114", "Label114",
     "Średnica wew. na wylocie rury D2 :", "Średnica wew. na wylocie rury D2 :"},
    {R::wall, "Label115", "Label115",
     "Grubość ścianki rury na wylocie :", "Grubość ścianki rury na wylocie :"},
    {R::Kv, "Label38", "Label38", "Współczynnik Kv :", "Współczynnik Kv :"},
    {R::velocity, "Label39", "Label39", "Prędkość przepływu c :", "Prędkość przepływu c :"},
    {R::stroke, "Label40", "Label40", "Skok :", "Skok :"},
    {R::noise, "Label42", "Label42", "Poziom hałasu :", "Poziom hałasu :"},
    {R::authority, "Label100", "Label107", "Autorytet zaworu dobranego ", "Autorytet zaworu dobranego"},
    {R::valveDp, "Label101", "Label108", "Spadek ciśnienia zaworu dobranego",
     "Spadek ciśnienia zaworu dobranego"},
    {R::valveType, "Label3", "Label3", "Typ zaworu :", "Typ zaworu :"},
    {R::DN, "Label4", "Label4", "Średnica nominalna zaworu [mm] :", "Średnica nominalna zaworu [mm] :"},
    {R::Kvs, "Label5", "Label5", "Współczynnik Kvs [m3/h]:", "Współczynnik Kvs [m3/h] :"},
    {R::connection, "Label6", "Label6", "Przyłącze :", "Przyłącze :"},
    {R::valveKind, "Label7", "Label7", "Wykonanie zaworu :", "Wykonanie zaworu :"},
    {R::characteristic, "Label41", "Label41", "Charakterystyka zaworu :", "Charakterystyka zaworu :"},
    {R::actuatorType, "Label13", "Label13", "Typ siłownika :", "Typ siłownika :"},
    {R::control, "Label14", "Label14", "Rodzaj sterowania siłownika :", "Rodzaj sterowania siłownika :"},
    {R::feedback, "Label15", "Label15", "Sprzężenie zwrotne :", "Sprzężenie zwrotne :"},
    {R::voltage, "Label17", "Label17", "Napięcie zasilania :", "Napięcie zasilania :"},
    {R::client, "Label26", "Label26", "KLIENT :", "KLIENT :"},
    {R::project, "Label27", "Label27", "PROJEKT :", "PROJEKT :"},
};

constexpr std::array<std::string_view, 35> kKeys = {
    "medium",       "p1",      "p2",         "Q",         "T1",
    "viscosity",    "pv",      "pc",         "density",   "ap",
    "D1",           "D2",      "wall",       "Kv",        "velocity",
    "stroke",       "noise",   "authority",  "valveDp",   "valveType",
    "DN",           "Kvs",     "connection", "valveKind", "characteristic",
    "actuatorType", "control", "feedback",   "voltage",   "client",
    "project",      "note1",   "note2",      "note3",     "note4",
};

}  // namespace

std::span<const SheetCell> sheetCells() {
    return kCells;
}

const SheetCell* findCell(SheetRow row, SheetColumn column) {
    for (const SheetCell& c : kCells) {
        if (c.row == row && c.column == column) {
            return &c;
        }
    }
    return nullptr;
}

bool typedRow(SheetRow row) {
    return row >= SheetRow::client;
}

std::span<const SheetRowCaption> sheetRowCaptions() {
    return kCaptions;
}

std::string_view rowKey(SheetRow row) {
    return kKeys.at(static_cast<std::size_t>(row));
}

}  // namespace duvo
