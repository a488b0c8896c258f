// The eight option list dialogs, driven by a table of their members: caption,
// buttons, keys, limits, the hand-over to the add window, and the pick list.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/Dodatki.h"
#include "catalogue_windows/Napiecie.h"
#include "catalogue_windows/Rodzaj_przylacza.h"
#include "catalogue_windows/Sprzezenie.h"
#include "catalogue_windows/Srednica_zaworu.h"
#include "catalogue_windows/Sterowanie.h"
#include "catalogue_windows/Typsilownika.h"
#include "catalogue_windows/Wspkvs.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

using test::Strings;

struct Member {
    OptionListDialog* (*dialog)();
    TBitBtn* (*dodaj)();
    TComboBox* (*target)();
    TBitBtn* (*zamknij)();
    const char* caption;
    const char* addCaption;
    const char* deleteCaption;  // none: nullptr
    std::size_t characters;
    int entries;
    bool numbers;
    bool changeClearsSelection;
};

const Member kTextDialogs[] = {
    {[]() -> OptionListDialog* { return Form14; }, [] { return Form16->Button1; },
     [] { return Form16->ComboBox5; }, [] { return Form14->Button2; }, "Średnica zaworu", "Dodaj średnicę",
     nullptr, 5, 50, true, false},
    {[]() -> OptionListDialog* { return Form11; }, [] { return Form16->Button2; },
     [] { return Form16->ComboBox6; }, [] { return Form11->Button2; }, "Współczynnik Kvs", "Dodaj Kvs",
     nullptr, 7, 50, true, false},
    {[]() -> OptionListDialog* { return Form12; }, [] { return Form16->Button3; },
     [] { return Form16->ComboBox7; }, [] { return Form12->Button2; }, "Rodzaj przyłącza", "Dodaj przyłącze",
     nullptr, 24, 50, false, false},
    {[]() -> OptionListDialog* { return Form7; }, [] { return Form18->Button1; },
     [] { return Form18->ComboBox5; }, [] { return Form7->Button2; }, "Sterowanie siłownika",
     "Dodaj sterowanie", "Usuń sterowanie", 29, 15, false, true},
    {[]() -> OptionListDialog* { return Form20; }, [] { return Form18->Button2; },
     [] { return Form18->ComboBox6; }, [] { return Form20->Button2; }, "Sprzężenie zwrotne",
     "Dodaj sprzężenie", "Usuń sprzężenie", 29, 15, false, true},
    {[]() -> OptionListDialog* { return Form21; }, [] { return Form18->Button3; },
     [] { return Form18->ComboBox7; }, [] { return Form21->Button2; }, "Napięcie zasilania", "Dodaj napięcie",
     "Usuń napięcie", 19, 15, false, true},
    {[]() -> OptionListDialog* { return Form22; }, [] { return Form18->Button4; },
     [] { return Form18->ComboBox8; }, [] { return Form22->Button11; }, "Dodatkowe parametry siłownika",
     "Dodaj parametr", "Usuń parametr", 49, 15, false, false},
};

class OptionListDialogs : public test::CatalogueWindows {
protected:
    void SetUp() override {
        CatalogueWindows::SetUp();
        store(test::silownikiWith(60, 1));
        Form16->Show();
        Form18->Show();
    }

    // The dialog's "Dodaj" in its add window; the body acts in the dialog.
    void inDialog(const Member& m, const std::function<void(OptionListDialog&)>& body) {
        OptionListDialog* d = m.dialog();
        platform.onModal(d, [&, d](TForm&) {
            body(*d);
            if (d->Visible()) {
                m.zamknij()->clickByUser();
            }
        });
        m.dodaj()->clickByUser();
    }

    static void add(OptionListDialog& d, const std::string& text) {
        d.Edit1->typeText(text);
        d.Edit1->typeKey(kCharEnter);
    }
};

TEST_F(OptionListDialogs, EachTextDialogTakesItsKeysUpToItsLimitsAndHandsItsListOver) {
    for (const Member& m : kTextDialogs) {
        OptionListDialog* d = m.dialog();
        SCOPED_TRACE(m.caption);
        Strings handed;
        inDialog(m, [&](OptionListDialog& dlg) {
            EXPECT_EQ(dlg.Caption(), m.caption);
            EXPECT_EQ(dlg.Button1->Caption(), m.addCaption);
            EXPECT_EQ(dlg.Button3 ? dlg.Button3->Caption() : "-", m.deleteCaption ? m.deleteCaption : "-");
            EXPECT_TRUE(dlg.Edit1->Focused());
            EXPECT_FALSE(dlg.Button1->Enabled());

            dlg.Edit1->typeText("a");
            EXPECT_EQ(dlg.Edit1->Text(), m.numbers ? "" : "a");
            dlg.Edit1->Clear();
            dlg.Edit1->typeText(std::string(m.characters + 3, '7'));
            EXPECT_EQ(dlg.Edit1->Text(), std::string(m.characters, '7'));
            dlg.Edit1->typeKey(kCharBackspace);
            EXPECT_EQ(dlg.Edit1->Text(), std::string(m.characters - 1, '7'));
            dlg.Edit1->typeKey(kCharEnter);
            EXPECT_EQ(items(dlg.ListBox1), Strings{std::string(m.characters - 1, '7')});
            EXPECT_EQ(dlg.Edit1->Text(), "");
            EXPECT_FALSE(dlg.Button1->Enabled());
            add(dlg, std::string(m.characters - 1, '7'));
            EXPECT_EQ(items(dlg.ListBox1).size(), 1u) << "an entry is taken once";

            for (int i = 1; i < m.entries; ++i) {
                add(dlg, std::to_string(i));
            }
            ASSERT_EQ(items(dlg.ListBox1).size(), static_cast<std::size_t>(m.entries));
            add(dlg, "99");
            EXPECT_EQ(items(dlg.ListBox1).size(), static_cast<std::size_t>(m.entries)) << "the list is full";
            EXPECT_EQ(dlg.Edit1->Text(), "99");

            if (dlg.Button3) {
                dlg.ListBox1->pick(0);
                EXPECT_TRUE(dlg.Button3->Enabled());
                dlg.Button3->clickByUser();
                EXPECT_EQ(items(dlg.ListBox1).size(), static_cast<std::size_t>(m.entries - 1));
                EXPECT_FALSE(dlg.Button3->Enabled());
            }
            handed = items(dlg.ListBox1);
        });
        EXPECT_FALSE(d->Visible());
        EXPECT_EQ(items(m.target()), handed);
        EXPECT_EQ(m.target()->ItemIndex(), 0);
        EXPECT_TRUE(items(d->ListBox1).empty());
        EXPECT_EQ(d->Edit1->Text(), "");
        EXPECT_FALSE(d->Button1->Enabled());
    }
}

TEST_F(OptionListDialogs, ADiameterOrKvsIsTakenOnlyAsANumberAndKeptAsTyped) {
    struct Case {
        const char* typed;
        bool taken;
    };
    const Case cases[] = {{"6,,3", false}, {",5", false}, {"5,", false}, {",", false},
                          {"6,30", true},  {"25", true},  {"0,5", true}};
    for (const Member& m : {kTextDialogs[0], kTextDialogs[1]}) {
        SCOPED_TRACE(m.caption);
        inDialog(m, [&](OptionListDialog& d) {
            for (const Case& c : cases) {
                platform.clearMessages();
                add(d, c.typed);
                if (c.taken) {
                    EXPECT_EQ(d.ListBox1->Items().IndexOf(c.typed) >= 0, true) << c.typed;
                    EXPECT_TRUE(platform.messages().empty());
                } else {
                    EXPECT_EQ(d.ListBox1->Items().IndexOf(c.typed), -1) << c.typed;
                    EXPECT_EQ(d.Edit1->Text(), c.typed) << "the text stays to be corrected";
                    ASSERT_EQ(platform.messageTexts().size(), 1u);
                    EXPECT_EQ(platform.messageTexts()[0].find("Wartość \"" + std::string(c.typed) +
                                                              "\" nie jest liczbą"),
                              0u);
                    d.Edit1->Clear();
                }
            }
            EXPECT_EQ(items(d.ListBox1), (Strings{"0,5", "25", "6,30"}));
        });
    }
}

TEST_F(OptionListDialogs, TextGetsIntoTheBoxOnlyAsItsCellCanKeepIt) {
    for (const Member& m : kTextDialogs) {
        SCOPED_TRACE(m.caption);
        inDialog(m, [&](OptionListDialog& d) {
            std::string tooLong(m.characters + 10, '5');
            d.Edit1->pasteText(tooLong);
            EXPECT_EQ(d.Edit1->Text().size(), m.characters);
            d.Edit1->SetText(tooLong);
            EXPECT_EQ(d.Edit1->Text().size(), m.characters);
            d.Edit1->Clear();
            d.Edit1->pasteText("1日2");
            EXPECT_EQ(d.Edit1->Text(), "12");
            if (!m.numbers) {
                d.Edit1->Clear();
                d.Edit1->typeText("Ąę日ź");
                EXPECT_EQ(d.Edit1->Text(), "Ąęź");
            }
            d.Edit1->Clear();
        });
    }
}

TEST_F(OptionListDialogs, AChangeOfTheBoxClearsTheListSelectionOnTheActuatorSide) {
    for (const Member& m : kTextDialogs) {
        SCOPED_TRACE(m.caption);
        inDialog(m, [&](OptionListDialog& d) {
            add(d, "1");
            d.ListBox1->pick(0);
            d.Edit1->typeText("2");
            EXPECT_EQ(d.ListBox1->ItemIndex(), m.changeClearsSelection ? -1 : 0);
            EXPECT_TRUE(d.Button1->Enabled());
        });
    }
}

TEST_F(OptionListDialogs, ClosingByTheFrameHandsTheListOverAsZamknijDoes) {
    for (const Member& m : {kTextDialogs[1], kTextDialogs[3], kTextDialogs[6]}) {
        SCOPED_TRACE(m.caption);
        inDialog(m, [&](OptionListDialog& d) {
            add(d, "3");
            add(d, "10");
            d.closeByUser();
        });
        EXPECT_EQ(items(m.target()), (Strings{"10", "3"}));
        EXPECT_EQ(m.target()->ItemIndex(), 0);
        EXPECT_TRUE(items(m.dialog()->ListBox1).empty());
    }
}

TEST_F(OptionListDialogs, TheActuatorTypeDialogPicksFromTheActuatorCatalogueAtMostFifty) {
    TForm10& d = *Form10;
    platform.onModal(Form10, [&](TForm&) {
        EXPECT_EQ(d.Caption(), "Typ siłownika");
        EXPECT_EQ(d.Button3->Caption(), " Usuń wybrany");
        ASSERT_EQ(items(d.ListBox2).size(), 60u);
        EXPECT_FALSE(d.Button1->Enabled());
        pickItem(d.ListBox2, "S7");
        EXPECT_TRUE(d.Button1->Enabled());
        d.Button1->clickByUser();
        EXPECT_FALSE(d.Button1->Enabled());
        pickItem(d.ListBox2, "S7");
        d.Button1->clickByUser();
        EXPECT_EQ(items(d.ListBox1), Strings{"S7"}) << "a name is taken once";

        d.BitBtn3->clickByUser();
        Strings offered = items(d.ListBox2);
        Strings firstFifty(offered.begin(), offered.begin() + 50);
        EXPECT_EQ(items(d.ListBox1), firstFifty);
        d.Button1->SetEnabled(false);
        pickItem(d.ListBox2, "S9");
        EXPECT_FALSE(d.Button1->Enabled()) << "a full list takes no more";

        d.ListBox1->pick(0);
        d.Button3->clickByUser();
        EXPECT_EQ(items(d.ListBox1).size(), 49u);
        EXPECT_FALSE(d.Button3->Enabled());
        d.BitBtn4->clickByUser();
        EXPECT_TRUE(items(d.ListBox1).empty());
        pickItem(d.ListBox2, "S12");
        d.Button1->clickByUser();
        pickItem(d.ListBox2, "S3");
        d.Button1->clickByUser();
        EXPECT_EQ(items(d.ListBox1), (Strings{"S12", "S3"}));
        d.closeByUser();
    });
    Form16->Button4->clickByUser();
    ASSERT_EQ(platform.modalShown(), Strings{"Form10"});
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(items(Form16->ComboBox8), (Strings{"S12", "S3"}));
    EXPECT_EQ(Form16->ComboBox8->ItemIndex(), 0);
    EXPECT_TRUE(items(d.ListBox1).empty());
    EXPECT_EQ(items(d.ListBox2).size(), 60u) << "the offered names stay until the next opening";
}

}  // namespace
}  // namespace duvo
