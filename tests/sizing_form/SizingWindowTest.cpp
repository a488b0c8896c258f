// The sizing window as a person finds it: after creation, in the focus order,
// with the arrow keys and F1, on closing, and with the busy-panel timer.
#include <gtest/gtest.h>

#include "support/SizingWindow.h"

namespace duvo {
namespace {

class SizingWindowTest : public test::SizingWindow {
protected:
    // The names of the controls Tab visits from `first` until it comes back.
    std::vector<std::string> tabWalk(TWinControl* first) {
        first->SetFocus();
        std::vector<std::string> names;
        for (int i = 0; i < 200; ++i) {
            TWinControl* at = Form4->ActiveControl();
            names.push_back(at->Name());
            at->pressKey(VK_TAB);
            if (Form4->ActiveControl() == first) {
                break;
            }
        }
        return names;
    }

    static void enable(std::initializer_list<TControl*> controls) {
        for (TControl* c : controls) {
            c->SetEnabled(true);
        }
    }
};

TEST_F(SizingWindowTest, StartsWithNothingToCalculateOrChoose) {
    TForm4& f = *Form4;
    EXPECT_EQ(f.Caption(), "DUVO 2010-Dobór zaworu regulacyjnego");
    EXPECT_EQ(f.ClientWidth(), 792);
    EXPECT_EQ(f.ClientHeight(), 534);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
    for (TControl* off :
         std::initializer_list<TControl*>{f.BitBtn1, f.BitBtn3, f.TCB2, f.TCB3, f.TCB222, f.TCB333, f.KVS,
                                          f.KVSMIN, f.KVSMAX, f.SRED, f.SREDMIN, f.SREDMAX, f.ComboBox2,
                                          f.ComboBox1, f.LMDButton3, f.LMDButton4, f.Button1, f.BitBtn4}) {
        EXPECT_FALSE(off->Enabled()) << off->Name();
    }
    EXPECT_FALSE(f.Zapisz1->Enabled());
    for (TControl* cover :
         std::initializer_list<TControl*>{f.ComboBox3, f.ComboBox4, f.ComboBox5, f.ComboBox6, f.ComboBox7,
                                          f.ComboBox8, f.ComboBox9, f.ComboBox10, f.ComboBox11, f.ComboBox12,
                                          f.ComboBox13, f.ComboBox14, f.BitBtn2, f.BitBtn5, f.Edit62}) {
        EXPECT_TRUE(cover->Visible()) << cover->Name();
        EXPECT_FALSE(cover->Enabled()) << cover->Name();
    }
    for (TControl* cover :
         std::initializer_list<TControl*>{f.Edit45, f.Edit46, f.Edit47, f.Edit48, f.Edit49, f.Edit50}) {
        EXPECT_FALSE(cover->Visible()) << cover->Name();
    }
    for (TComboBox* unit : {f.CB1, f.CB2, f.CB3, f.CB4, f.CB111, f.CB222, f.CB333, f.CB444}) {
        EXPECT_EQ(unit->Text(), unit == f.CB3 || unit == f.CB333   ? "m3/h"
                                : unit == f.CB4 || unit == f.CB444 ? "*C"
                                                                   : "kPa")
            << unit->Name();
    }
    EXPECT_EQ(f.Medium->Text(), " Woda");
    EXPECT_EQ(f.SREDMIN->Items().Count(), 1);
    EXPECT_EQ(f.Edit43->Text(), "Stałoprocentowa");
    EXPECT_EQ(f.GroupBox1->Color(), clActiveBorder);
    EXPECT_EQ(Nadcisnienie, 0);
}

TEST_F(SizingWindowTest, TabFollowsTheWaterFocusOrder) {
    TForm4& f = *Form4;
    f.Show();
    enable({f.Edit1,   f.Edit2,        f.Edit3,     f.Edit6,      f.Edit14, f.Edit15, f.Edit16, f.Edit19,
            f.Edit20,  f.Edit21,       f.Edit22,    f.Edit25,     f.Edit13, f.Edit4,  f.Edit5,  f.Edit41,
            f.BitBtn1, f.LMDCheckBox1, f.TCB2,      f.TCB3,       f.KVS,    f.SRED,   f.KVSMIN, f.SREDMIN,
            f.KVSMAX,  f.SREDMAX,      f.ComboBox2, f.LMDButton3, f.Button1});
    std::vector<std::string> expected = {
        "Medium",       "Panel1",    "Panel2",     "CB1",     "CB2",
        "CB3",          "CB4",       "Edit1",      "Edit2",   "Edit3",
        "Edit6",        "Edit14",    "Edit15",     "Edit16",  "Edit19",
        "Edit20",       "Edit21",    "Edit22",     "Edit25",  "Edit13",
        "Edit4",        "Edit5",     "Edit41",     "BitBtn1", "LMDButton1",
        "LMDCheckBox1", "srednice",  "TCB1",       "TCB2",    "TCB3",
        "KVS",          "SRED",      "KVSMIN",     "SREDMIN", "KVSMAX",
        "SREDMAX",      "ComboBox2", "LMDButton3", "Button1", "DBLookupComboBox1",
        "PageControl1"};
    EXPECT_EQ(tabWalk(f.Medium), expected);
}

TEST_F(SizingWindowTest, TabFollowsTheOtherLiquidsFocusOrder) {
    TForm4& f = *Form4;
    f.Show();
    f.PageControl1->SetActivePage(f.TabSheet3);
    enable({f.Edit90,       f.Edit91,  f.Edit92, f.Edit93, f.Edit59,    f.Edit60,     f.Edit61, f.Edit64,
            f.Edit94,       f.Edit95,  f.Edit96, f.Edit97, f.Edit65,    f.Edit98,     f.Edit99, f.Edit42,
            f.LMDCheckBox2, f.BitBtn3, f.TCB222, f.TCB333, f.ComboBox1, f.LMDButton4, f.BitBtn4});
    std::vector<std::string> expected = {"DB111",        "Panel4",  "Panel3",     "CB111",
                                         "CB222",        "CB333",   "CB444",      "Edit90",
                                         "Edit91",       "Edit92",  "Edit93",     "Edit59",
                                         "Edit60",       "Edit61",  "Edit64",     "Edit94",
                                         "Edit95",       "Edit96",  "Edit97",     "Edit65",
                                         "Edit98",       "Edit99",  "Edit42",     "srednice111",
                                         "LMDCheckBox2", "BitBtn3", "TCB222",     "TCB111",
                                         "TCB333",       "Edit73",  "Edit74",     "Edit75",
                                         "Edit80",       "Edit70",  "Edit71",     "Edit72",
                                         "Edit79",       "Edit76",  "Edit77",     "Edit78",
                                         "Edit81",       "KVS1",    "SRED1",      "KVSMIN1",
                                         "SREDMIN1",     "KVSMAX1", "SREDMAX11",  "ComboBox1",
                                         "LMDButton4",   "BitBtn4", "LMDButton2", "DBLookupComboBox1",
                                         "PageControl1"};
    EXPECT_EQ(tabWalk(f.DB111), expected);
}

TEST_F(SizingWindowTest, ArrowsMoveTheFocusAndLeaveAListAsItWas) {
    TForm4& f = *Form4;
    f.Show();
    enable({f.KVS, f.SRED, f.Edit1, f.Edit2});
    f.ComboBox5->Hide();
    f.ComboBox6->Hide();
    f.KVS->Items().Insert(0, "");
    f.KVS->Items().Insert(1, "2,5");
    f.KVS->Items().Insert(2, "4");
    f.KVS->SetItemIndex(1);

    f.KVS->SetFocus();
    f.KVS->pressKey(VK_DOWN);
    EXPECT_EQ(f.KVS->ItemIndex(), 1);
    EXPECT_EQ(f.ActiveControl(), f.SRED);
    f.SRED->pressKey(VK_UP);
    EXPECT_EQ(f.ActiveControl(), f.KVS);
    EXPECT_EQ(f.KVS->ItemIndex(), 1);

    f.Edit1->SetFocus();
    f.Edit1->pressKey(VK_DOWN, ssShift);
    EXPECT_EQ(f.ActiveControl(), f.Edit2);
}

TEST_F(SizingWindowTest, HelpOpensTheProgramsHelpPage) {
    app.SetHelpFile("DUVO2010.HLP");
    Form4->Show();
    Form4->pressKey(VK_F1);
    Form4->pressKey(VK_F1, ssCtrl);
    Form4->PlikPomocy1->clickByUser();
    ASSERT_EQ(platform.helpRequests().size(), 3u);
    for (const auto& request : platform.helpRequests()) {
        EXPECT_EQ(request.file, (install.path() / "Help" / "DUVO2010.html").string());
        EXPECT_EQ(request.command, 3);
    }
    // No bare file name is left behind for other windows.
    EXPECT_EQ(app.HelpFile(), "DUVO2010.HLP");
}

TEST_F(SizingWindowTest, ClosingHidesTheWindowAndResetsOnlyTheOtherLiquidsTab) {
    TForm4& f = *Form4;
    int resets = 0;
    f.LMDButton2->OnClick = [&](TObject*) { ++resets; };
    f.Show();
    f.Edit1->SetText("500");
    f.Panel5->Show();
    f.Panel8->Show();
    f.Zamknij2->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(f.Panel5->Visible());
    EXPECT_FALSE(f.Panel8->Visible());
    EXPECT_EQ(Form4, &f);

    f.Show();
    EXPECT_EQ(f.Edit1->Text(), "500");
    f.closeByUser();
    EXPECT_EQ(resets, 2);
}

TEST_F(SizingWindowTest, TheTimerHidesTheBusyPanelOnceAndStops) {
    TForm4& f = *Form4;
    // Started with the window: its first tick only stops it.
    EXPECT_TRUE(f.Timer1->Enabled());
    platform.advance(1200);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Panel11->Visible());

    f.Panel11->Show();
    f.Timer1->SetEnabled(true);
    platform.advance(1199);
    EXPECT_TRUE(f.Panel11->Visible());
    platform.advance(1);
    EXPECT_FALSE(f.Panel11->Visible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(platform.activeTimers(), 0);
}

}  // namespace
}  // namespace duvo
