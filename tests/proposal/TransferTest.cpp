// The transfer button: the picked valve and actuator go into the valve and
// actuator rows of the order form and of its print template, the actuator's
// additional elements into the template's hidden list, and the order form
// opens; an actuator counts only in actuator selection, picked in the list on
// show.
#include <gtest/gtest.h>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "proposal/ProposalWindow.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

// The valve and actuator rows: the label on the order form, on the template.
struct Cell {
    const char* row;
    const char* orderForm;
    const char* printTemplate;
};

const Cell kValveType{"valveType", "Label8", "Label8"};
const Cell kDiameterCaption{"DN", "Label9", "Label9"};
const Cell kDiameter{"DN second", "Label20", "Label20"};
const Cell kKvs{"Kvs", "Label11", "Label11"};
const Cell kConnection{"connection", "Label16", "Label16"};
const Cell kKind{"valveKind", "Label18", "Label18"};
const Cell kActuatorType{"actuatorType", "Label22", "Label22"};
const Cell kControl{"control", "Label21", "Label21"};
const Cell kFeedback{"feedback", "Label23", "Label24"};
const Cell kVoltage{"voltage", "Label24", "Label23"};

class Transfer : public test::ProposalWindow {
protected:
    void SetUp() override {
        ProposalWindow::SetUp();
        valves(test::smallValves());
        actuators(test::smallActuators());
        create();
        app.CreateForm(Form36);
        app.CreateForm(Form37);
        Form5->Show();
        Form5->CheckBox2->toggle();
        platform.onModal(Form37, [this](TForm&) {
            shownSheet = sheet();
            Form37->Zamknij1->clickByUser();
        });
    }

    static std::string caption(TForm* form, const char* label) {
        auto* l = dynamic_cast<TLabel*>(form->FindComponent(label));
        return l ? l->Caption() : "(no label)";
    }

    // Every valve and actuator cell as "order form | template".
    static Texts sheet() {
        Texts texts;
        for (const Cell& c : {kValveType, kDiameterCaption, kDiameter, kKvs, kConnection, kKind,
                              kActuatorType, kControl, kFeedback, kVoltage}) {
            texts.push_back(std::string(c.row) + ": " + caption(Form37, c.orderForm) + " | " +
                            caption(Form36, c.printTemplate));
        }
        return texts;
    }

    // The rows as they should read, the same text on both forms.
    static Texts expected(const Texts& valve, const Texts& actuator) {
        Texts texts;
        const Cell* cells[] = {&kValveType, &kDiameterCaption, &kDiameter, &kKvs,      &kConnection,
                               &kKind,      &kActuatorType,    &kControl,  &kFeedback, &kVoltage};
        for (std::size_t i = 0; i < 10; ++i) {
            const std::string& text = i < 6 ? valve[i] : actuator[i - 6];
            texts.push_back(std::string(cells[i]->row) + ": " + text + " | " + text);
        }
        return texts;
    }

    void transfer() {
        shownSheet.clear();
        ASSERT_TRUE(Form5->SpeedButton1->Enabled());
        Form5->SpeedButton1->clickByUser();
    }

    const Texts none{"--", "--", "--", "--"};
    Texts shownSheet;
};

TEST_F(Transfer, ThePickedValveAndTheActuatorPickedInAnyListGoOntoBothForms) {
    struct Filter {
        const char* combo;
        const char* value;
    };
    struct Case {
        const char* name;
        std::vector<Filter> filters;
        const char* list;
        const char* actuator;
        const char *control, *feedback, *voltage;
    };
    const Case cases[] = {
        {"the list of every actuator", {}, "ListBox1", "SEL-10", "Analogowe 4-20 mA", "4-20 mA", "24 V AC"},
        {"after one filter",
         {{"ComboBox3", "24 V AC"}},
         "ListBox2",
         "SEL-6",
         "Trójpunktowe",
         "Brak",
         "24 V AC"},
        {"after two filters",
         {{"ComboBox3", "24 V AC"}, {"ComboBox1", "Analogowe 0-10 V"}},
         "ListBox3",
         "SEL-10",
         "Analogowe 0-10 V",
         "0-10 V",
         "24 V AC"},
        {"after all three",
         {{"ComboBox3", "24 V AC"}, {"ComboBox1", "Analogowe 0-10 V"}, {"ComboBox2", "0-10 V"}},
         "ListBox4",
         "SEL-6",
         "Analogowe 0-10 V",
         "0-10 V",
         "230 V AC"},
    };
    TForm5& f = *Form5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(f.ListBox5, "RZP-1");
        if (!f.CheckBox1->Checked()) {
            f.CheckBox1->toggle();
        }
        for (const Filter& filter : c.filters) {
            choose(dynamic_cast<TComboBox*>(f.FindComponent(filter.combo)), filter.value);
        }
        auto* list = dynamic_cast<TListBox*>(f.FindComponent(c.list));
        ASSERT_TRUE(list->Visible());
        choose(list, c.actuator);
        choose(f.ComboBox7, c.control);
        choose(f.ComboBox8, c.feedback);
        choose(f.ComboBox9, c.voltage);
        f.PG1->pickTab(0);
        choose(f.CBP1, "20");
        f.PG1->pickTab(1);

        transfer();
        EXPECT_EQ(platform.modalShown().back(), "Form37");
        EXPECT_EQ(shownSheet, expected({"RZP-1", "Średnica DN :", "20", "2,5", "Gwint", "Przelotowy"},
                                       {c.actuator, c.control, c.feedback, c.voltage}));
    }
    EXPECT_EQ(platform.modalShown().size(), 4u);
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(Transfer, EveryAdditionalElementGoesOnlyIntoTheTemplatesHiddenList) {
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZP-1");
    f.CheckBox1->toggle();
    choose(f.ListBox1, "SEL-10");
    f.CheckListBox1->toggle(1);
    transfer();
    EXPECT_EQ(items(Form36->Memo1->Items()), (Texts{"Pokrętło", "Wskaźnik"}));
    EXPECT_FALSE(Form36->Memo1->Visible());
    EXPECT_EQ(Form37->Memo1->Items().Count(), 0);

    // Another actuator's elements replace them.
    choose(f.ListBox1, "SEL-6");
    transfer();
    EXPECT_EQ(items(Form36->Memo1->Items()), (Texts{"Pokrętło"}));
}

TEST_F(Transfer, WithoutAnActuatorPickedItsRowsShowTheirDesignText) {
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZM-1");
    f.CheckBox1->toggle();
    choose(f.ListBox1, "SPN-12");
    transfer();
    const Texts valve{"RZM-1", "Średnica DN :", "20", "4", "Kołnierz PN16", "Mieszający"};
    ASSERT_EQ(shownSheet, expected(valve, {"SPN-12", "Pneumatyczne", "4-20 mA", "24 V DC"}));

    // Actuator selection on, but a filter set since takes the pick away.
    choose(f.ComboBox1, "Analogowe 0-10 V");
    ASSERT_EQ(f.ListBox2->ItemIndex(), -1);
    transfer();
    EXPECT_EQ(shownSheet, expected(valve, none));

    // Picked again, then actuator selection switched off.
    choose(f.ListBox2, "SEL-10");
    transfer();
    ASSERT_EQ(shownSheet, expected(valve, {"SEL-10", "Analogowe 0-10 V", "0-10 V", "24 V AC"}));
    f.CheckBox1->toggle();
    transfer();
    EXPECT_EQ(shownSheet, expected(valve, none));
}

TEST_F(Transfer, WithoutAPickedValveNothingHappens) {
    TForm5& f = *Form5;
    ASSERT_EQ(f.ListBox5->ItemIndex(), -1);
    f.SpeedButton1->Click();
    EXPECT_TRUE(platform.modalShown().empty());
    EXPECT_TRUE(platform.errors().empty());
    EXPECT_EQ(caption(Form37, "Label8"), "--");
    EXPECT_EQ(caption(Form36, "Label8"), "--");
}

TEST_F(Transfer, ASecondTransferReplacesTheValveAndKeepsTheSizing) {
    writeCell(SheetRow::p1, SheetColumn::nominal, "600");
    writeCell(SheetRow::Kv, SheetColumn::maximal, "14,912");
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZP-1");
    transfer();
    choose(f.ListBox5, "RZP-2");
    choose(f.CBP5, "Trójdrogowy");
    choose(f.CBP3, "Kołnierz PN25");
    transfer();
    EXPECT_EQ(shownSheet,
              expected({"RZP-2", "Średnica DN :", "50", "100", "Kołnierz PN25", "Trójdrogowy"}, none));
    EXPECT_EQ(caption(Form37, "Label66"), "600");
    EXPECT_EQ(caption(Form36, "Label88"), "14,912");
}

}  // namespace
}  // namespace duvo
