// "Propozycja zaworu i siłownika" and the order sheet: every ticked state's
// inputs and results, the units and the characteristic on the order form and
// on its print template, each in the cell of its own row and column; a later
// hand-off leaves nothing of an earlier sizing standing.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "sizing_form/HandOff.h"

namespace duvo {
namespace {

using Three = std::array<const char*, 3>;  // minimal, nominal, maximal

enum class When { always, diametersKnown, wallKnown, notEmpty };

// A row of the sheet's state tables: its sources on each tab, its labels on
// each form.
struct Row {
    const char* key;
    Three water;
    Three otherLiquids;
    Three orderForm;
    Three printTemplate;
    When when = When::always;
};

const Row kRows[] = {
    {"medium",
     {"Medium", "Medium", "Medium"},
     {"DB111", "DB111", "DB111"},
     {"Label60", "Label59", "Label61"},
     {"Label60", "Label59", "Label61"}},
    {"p1",
     {"Edit14", "Edit1", "Edit20"},
     {"Edit59", "Edit90", "Edit94"},
     {"Label65", "Label66", "Label67"},
     {"Label65", "Label66", "Label70"}},
    {"p2",
     {"Edit15", "Edit2", "Edit21"},
     {"Edit60", "Edit91", "Edit95"},
     {"Label68", "Label69", "Label70"},
     {"Label68", "Label69", "Label67"}},
    {"Q",
     {"Edit16", "Edit3", "Edit22"},
     {"Edit61", "Edit92", "Edit96"},
     {"Label62", "Label63", "Label64"},
     {"Label62", "Label63", "Label64"}},
    {"T1",
     {"Edit19", "Edit6", "Edit25"},
     {"Edit64", "Edit93", "Edit97"},
     {"Label71", "Label72", "Label73"},
     {"Label71", "Label72", "Label73"}},
    {"viscosity",
     {"Edit57", "Edit30", "Edit58"},
     {"Edit79", "Edit80", "Edit81"},
     {"Label74", "Label75", "Label76"},
     {"Label74", "Label75", "Label76"}},
    {"pv",
     {"Edit52", "Edit10", "Edit55"},
     {"Edit71", "Edit74", "Edit77"},
     {"Label77", "Label78", "Label79"},
     {"Label77", "Label78", "Label79"}},
    {"pc",
     {"Edit53", "Edit11", "Edit56"},
     {"Edit72", "Edit75", "Edit78"},
     {"Label80", "Label81", "Label82"},
     {"Label80", "Label81", "Label82"}},
    {"density",
     {"Edit51", "Edit9", "Edit54"},
     {"Edit70", "Edit73", "Edit76"},
     {"Label83", "Label84", "Label85"},
     {"Label83", "Label84", "Label85"}},
    {"D1",
     {"Edit4", "Edit4", "Edit4"},
     {"Edit98", "Edit98", "Edit98"},
     {"Label119", "Label125", "Label128"},
     {"Label124", "Label123", "Label128"},
     When::diametersKnown},
    {"D2",
     {"Edit5", "Edit5", "Edit5"},
     {"Edit99", "Edit99", "Edit99"},
     {"Label120", "Label126", "Label129"},
     {"Label122", "Label125", "Label129"},
     When::diametersKnown},
    {"wall",
     {"Edit41", "Edit41", "Edit41"},
     {"Edit42", "Edit42", "Edit42"},
     {"Label121", "Label127", "Label130"},
     {"Label121", "Label126", "Label130"},
     When::wallKnown},
    {"Kv",
     {"Edit26", "Edit12", "Edit27"},
     {"Edit82", "Edit88", "Edit89"},
     {"Label86", "Label87", "Label88"},
     {"Label86", "Label87", "Label88"}},
    {"velocity",
     {"Edit31", "ss", "Edit32"},
     {"Edit36", "Edit104", "Edit37"},
     {"Label89", "Label90", "Label91"},
     {"Label89", "Label90", "Label91"}},
    {"stroke",
     {"Edit33", "Edit34", "Edit35"},
     {"Edit38", "Edit39", "Edit40"},
     {"Label92", "Label93", "Label94"},
     {"Label92", "Label93", "Label94"}},
    {"noise",
     {"Edit17", "Edit18", "Edit23"},
     {"Edit7", "Edit8", "Edit24"},
     {"Label95", "Label96", "Label97"},
     {"Label95", "Label96", "Label97"},
     When::notEmpty},
};

// The cells every hand-off writes: unit cells of p1, p2, Q, T1 and of the
// valve's pressure drop, and the characteristic.
struct TabCell {
    const char* water;
    const char* otherLiquids;
    const char* orderForm;
    const char* printTemplate;
};

const TabCell kTabCells[] = {
    {"CB1", "CB111", "Label48", "Label48"},   {"CB2", "CB222", "Label49", "Label49"},
    {"CB3", "CB333", "Label50", "Label50"},   {"CB4", "CB444", "Label51", "Label51"},
    {"CB1", "CB111", "Label104", "Label119"}, {"Edit43", "Edit43", "Label99", "Label99"},
};

struct TabNames {
    Three stateBoxes;
    const char* diametersBox;
    const char* wallBox;
};

TabNames names(Tab tab) {
    if (tab == Tab::Water) {
        return {{"TCB2", "TCB1", "TCB3"}, "srednice", "LMDCheckBox1"};
    }
    return {{"TCB222", "TCB111", "TCB333"}, "srednice111", "LMDCheckBox2"};
}

const Three& sources(const Row& r, Tab tab) {
    return tab == Tab::Water ? r.water : r.otherLiquids;
}

template <class T>
T* control(TForm* form, const std::string& name) {
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

std::string caption(TForm* form, const char* label) {
    TLabel* l = control<TLabel>(form, label);
    return l ? l->Caption() : "(no label)";
}

// What a cell shows before any writer reached it.
std::string designText(const Row& r, bool orderForm) {
    return std::string(r.key) == "medium" && orderForm ? "" : "--";
}

class HandOffSheet : public test::HandOff {
protected:
    // A sizing on the tab: the states ticked, both diameter boxes as given,
    // a text of its own in every source (the liquid chosen on the other tab),
    // the p1 unit "bar"; then the hand-off.
    void sizing(Tab tab, std::array<bool, 3> ticked, bool diameters, bool wall, bool noise) {
        TabNames n = names(tab);
        showTab(tab);
        if (tab == Tab::OtherLiquids) {
            Form4->DB111->pick(Form4->DB111->Items().IndexOf("Etanol"));
        }
        for (int s = 0; s < 3; ++s) {
            control<TCheckBox>(Form4, n.stateBoxes[s])->SetChecked(ticked[s]);
        }
        control<TCheckBox>(Form4, n.diametersBox)->SetChecked(diameters);
        control<TCheckBox>(Form4, n.wallBox)->SetChecked(wall);
        texts.clear();
        int next = 1;
        for (const Row& r : kRows) {
            for (const char* source : sources(r, tab)) {
                if (std::string(r.key) == "medium" || texts.count(source)) {
                    continue;
                }
                std::string text = std::string(r.key) == "noise" && !noise
                                       ? ""
                                       : std::to_string(next++) + "," + tabMark(tab);
                control<TEdit>(Form4, source)->SetText(text);
                texts[source] = text;
            }
        }
        for (const char* unit : {"CB1", "CB2", "CB111", "CB222"}) {
            control<TComboBox>(Form4, unit)->SetItemIndex(1);
        }
        nominalResult(tab, "16", "32");
        chooseKind(tab, "Przelotowy");
        handOff(tab);
    }

    static std::string tabMark(Tab tab) { return tab == Tab::Water ? "1" : "2"; }

    std::string handedOver(const Row& r, Tab tab, int state) const {
        if (std::string(r.key) == "medium") {
            return tab == Tab::Water ? " Woda" : "Etanol";
        }
        return texts.at(sources(r, tab)[state]);
    }

    // Each state's cells of each row on both forms: the sizing's text where
    // the state is ticked and the row's condition holds, the design text
    // everywhere else.
    void checkStates(Tab tab, std::array<bool, 3> ticked, bool diameters, bool wall, bool noise) const {
        for (const Row& r : kRows) {
            for (int s = 0; s < 3; ++s) {
                SCOPED_TRACE(std::string(r.key) + " in column " + std::to_string(s));
                bool written = ticked[s];
                if (r.when == When::diametersKnown) {
                    written = written && diameters;
                } else if (r.when == When::wallKnown) {
                    written = written && wall;
                } else if (r.when == When::notEmpty) {
                    written = written && noise;
                }
                EXPECT_EQ(caption(Form37, r.orderForm[s]),
                          written ? handedOver(r, tab, s) : designText(r, true));
                EXPECT_EQ(caption(Form36, r.printTemplate[s]),
                          written ? handedOver(r, tab, s) : designText(r, false));
            }
        }
    }

    void checkTabCells(Tab tab) const {
        for (const TabCell& c : kTabCells) {
            SCOPED_TRACE(c.orderForm);
            TForm* sizing = Form4;
            const char* source = tab == Tab::Water ? c.water : c.otherLiquids;
            auto* edit = dynamic_cast<TEdit*>(sizing->FindComponent(source));
            std::string text = edit ? edit->Text() : control<TComboBox>(sizing, source)->Text();
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(caption(Form37, c.orderForm), text);
            EXPECT_EQ(caption(Form36, c.printTemplate), text);
        }
    }

    std::map<std::string, std::string> texts;
};

struct Case {
    const char* name;
    Tab tab;
    std::array<bool, 3> ticked;
};

class HandOffStates : public HandOffSheet, public ::testing::WithParamInterface<Case> {};

TEST_P(HandOffStates, EveryTickedStateGoesIntoItsCellsOnBothForms) {
    const Case& c = GetParam();
    sizing(c.tab, c.ticked, true, true, true);
    checkStates(c.tab, c.ticked, true, true, true);
    checkTabCells(c.tab);
    // The p1 unit also stands beside the valve's pressure drop.
    EXPECT_EQ(caption(Form37, "Label48"), "bar");
    EXPECT_EQ(caption(Form37, "Label104"), "bar");
    EXPECT_EQ(caption(Form36, "Label119"), "bar");
    EXPECT_EQ(caption(Form37, "Label99"), "Stałoprocentowa");
    EXPECT_TRUE(platform.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, HandOffStates,
    ::testing::Values(Case{"water_three_states", Tab::Water, {true, true, true}},
                      Case{"water_nominal", Tab::Water, {false, true, false}},
                      Case{"other_liquids_three_states", Tab::OtherLiquids, {true, true, true}},
                      Case{"other_liquids_maximal", Tab::OtherLiquids, {false, false, true}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(HandOffSheet, ASecondHandOffLeavesNothingOfTheFirstSizing) {
    sizing(Tab::Water, {true, true, true}, true, true, true);
    // What the parameter check and the engineer put on the sheet meanwhile.
    const char* const checkCells[][2] = {
        {"Label131", "Label120"}, {"Label132", "Label47"},  {"Label133", "Label127"},
        {"Label106", "Label131"}, {"Label108", "Label133"}, {"Label110", "Label135"},
        {"Label105", "Label132"}, {"Label107", "Label134"}, {"Label109", "Label136"}};
    for (const auto& cell : checkCells) {
        control<TLabel>(Form37, cell[0])->SetCaption("0,5");
        control<TLabel>(Form36, cell[1])->SetCaption("0,5");
    }
    for (const char* line : {"LMDEdit5", "LMDEdit6", "LMDEdit1", "LMDEdit2", "LMDEdit3", "LMDEdit4"}) {
        control<TEdit>(Form37, line)->SetText(line);
    }

    // Only the nominal state now, without diameters, wall or noise.
    sizing(Tab::OtherLiquids, {false, true, false}, false, false, false);

    checkStates(Tab::OtherLiquids, {false, true, false}, false, false, false);
    checkTabCells(Tab::OtherLiquids);
    EXPECT_EQ(caption(Form37, "Label48"), "bar");
    for (const auto& cell : checkCells) {
        EXPECT_EQ(caption(Form37, cell[0]), "0,5") << cell[0];
        EXPECT_EQ(caption(Form36, cell[1]), "0,5") << cell[1];
    }
    for (const char* line : {"LMDEdit5", "LMDEdit6", "LMDEdit1", "LMDEdit2", "LMDEdit3", "LMDEdit4"}) {
        EXPECT_EQ(control<TEdit>(Form37, line)->Text(), line);
    }
}

TEST_F(HandOffSheet, AMaximalNoiseLeftFromAnEarlierRunIsNotHandedOverWithoutItsState) {
    sizing(Tab::Water, {false, true, false}, false, false, true);
    EXPECT_FALSE(Form4->Edit23->Text().empty());
    EXPECT_EQ(caption(Form37, "Label97"), "--");
    EXPECT_EQ(caption(Form36, "Label97"), "--");
    EXPECT_EQ(caption(Form37, "Label96"), Form4->Edit18->Text());
}

}  // namespace
}  // namespace duvo
