// Focus order, Tab and arrows, menu shortcuts before the key preview.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Errors.h"
#include "ui/Menu.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class Focus : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TGroupBox* group = new TGroupBox(form, form, "GroupBox1");
    TEdit* p1 = new TEdit(form, group, "Edit1");
    TEdit* kv = new TEdit(form, group, "Edit12");
    TEdit* p2 = new TEdit(form, group, "Edit2");
    TComboBox* kvs = new TComboBox(form, form, "KVS");
    TButton* calc = new TButton(form, form, "BitBtn1");

    void SetUp() override {
        form->SetClientSize(600, 400);
        group->SetBounds(0, 0, 300, 300);
        p1->SetBounds(0, 0, 50, 21);
        kv->SetBounds(0, 30, 50, 21);
        p2->SetBounds(0, 60, 50, 21);
        kvs->SetBounds(400, 0, 80, 21);
        calc->SetBounds(400, 100, 75, 25);
        kv->SetReadOnly(true);
        kv->SetTabStop(false);
        kvs->SetStyle(TComboBoxStyle::csDropDownList);
        kvs->Items().Add("2,5");
        kvs->Items().Add("4");
        kvs->SetItemIndex(0);
        calc->SetTabOrder(0);
    }

    std::string focused() const { return form->ActiveControl() ? form->ActiveControl()->Name() : "-"; }
};

TEST_F(Focus, ShowingFocusesTheFirstTabStop) {
    form->Show();
    EXPECT_EQ(focused(), "BitBtn1");
}

TEST_F(Focus, TabAndShiftTabWalkTheTabOrderSkippingWhatCannotTakeTheFocus) {
    form->Show();
    p2->SetEnabled(false);
    std::vector<std::string> forward;
    for (int i = 0; i < 4; ++i) {
        form->pressKey(VK_TAB);
        forward.push_back(focused());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"Edit1", "KVS", "BitBtn1", "Edit1"}));
    form->pressKey(VK_TAB, ssShift);
    EXPECT_EQ(focused(), "BitBtn1");
}

TEST_F(Focus, SelectNextFromCodeAndFocusingAHiddenControlFails) {
    form->Show();
    form->SelectNext(p1, true, true);
    EXPECT_EQ(focused(), "Edit2");
    form->SelectNext(p1, false, false);
    EXPECT_EQ(focused(), "GroupBox1") << "without the tab-stop test containers count too";
    p2->SetVisible(false);
    EXPECT_THROW(p2->SetFocus(), EInvalidOperation);
}

TEST_F(Focus, AFormKeyHandlerCanTurnAnArrowIntoAFocusMove) {
    form->SetKeyPreview(true);
    form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
        if (key == VK_DOWN) {
            key = 1;
            form->SelectNext(form->ActiveControl(), true, true);
        }
    };
    form->Show();
    kvs->SetFocus();
    form->pressKey(VK_DOWN);
    EXPECT_EQ(focused(), "BitBtn1");
    EXPECT_EQ(kvs->ItemIndex(), 0) << "the list kept its selection";
    form->SetKeyPreview(false);
    kvs->pressKey(VK_DOWN);
    EXPECT_EQ(kvs->ItemIndex(), 1) << "without the preview the arrow moves the list";
}

TEST_F(Focus, AFormWithoutAFocusedControlGetsKeysItself) {
    std::vector<std::uint16_t> keys;
    form->OnKeyDown = [&](TObject* sender, std::uint16_t& key, TShiftState) {
        EXPECT_EQ(sender, form);
        keys.push_back(key);
    };
    form->Show();
    form->pressKey(VK_F1);
    form->SetActiveControl(nullptr);
    form->pressKey(VK_F1);
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_F1}))
        << "without key preview only the unfocused form hears it";
}

TEST_F(Focus, OnEnterAndOnExitFollowTheFocus) {
    std::vector<std::string> log;
    p1->OnEnter = [&](TObject*) { log.push_back("enter p1"); };
    p1->OnExit = [&](TObject*) { log.push_back("exit p1"); };
    form->Show();
    p1->typeText("1");
    calc->clickByUser();
    EXPECT_EQ(log, (std::vector<std::string>{"enter p1", "exit p1"}));
}

class Shortcuts : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TEdit* edit = new TEdit(form, form, "Edit1");
    TMainMenu* menu = new TMainMenu(form, "MainMenu1");
    TMenuItem* file = new TMenuItem(form, menu->Items(), "File1");
    TMenuItem* save = new TMenuItem(form, file, "Zapisz1");
    TMenuItem* help = new TMenuItem(form, menu->Items(), "Pomoc1");
    TMenuItem* helpFile = new TMenuItem(form, help, "PlikPomocy1");
    std::vector<std::string> log;

    void SetUp() override {
        form->SetMenu(menu);
        save->SetShortCut(ShortCut(vkOf('R'), ssCtrl));
        helpFile->SetShortCut(ShortCut(VK_F1));
        save->OnClick = [this](TObject*) { log.push_back("save"); };
        helpFile->OnClick = [this](TObject*) { log.push_back("help"); };
        form->SetKeyPreview(true);
        form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            log.push_back("preview " + std::to_string(key) + (shift.Ctrl ? " ctrl" : ""));
        };
        form->Show();
    }
};

TEST_F(Shortcuts, AMenuShortcutGoesBeforeTheKeyPreview) {
    edit->pressKey(VK_F1);
    edit->pressKey(VK_F1, ssCtrl);
    EXPECT_EQ(log, (std::vector<std::string>{"help", "preview 112 ctrl"}));
}

TEST_F(Shortcuts, ADisabledItemDoesNothingThroughItsEntryOrItsShortcut) {
    save->SetEnabled(false);
    save->clickByUser();
    form->pressKey(vkOf('r'), ssCtrl);
    EXPECT_EQ(log, (std::vector<std::string>{"preview 82 ctrl"}));
    save->SetEnabled(true);
    file->SetEnabled(false);
    form->pressKey(vkOf('R'), ssCtrl);
    save->clickByUser();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Shortcuts, AHiddenMenuKeepsTheShortcutsOfItsEnabledItems) {
    file->SetVisible(false);
    save->clickByUser();
    EXPECT_TRUE(log.empty()) << "its entry cannot be reached";
    form->pressKey(vkOf('R'), ssCtrl);
    EXPECT_EQ(log, (std::vector<std::string>{"save"}));
}

TEST_F(Shortcuts, RadioItemsOfAGroupExcludeEachOther) {
    auto* a = new TMenuItem(form, file, "A");
    auto* b = new TMenuItem(form, file, "B");
    a->SetRadioItem(true);
    b->SetRadioItem(true);
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

TEST_F(Focus, AClickFocusesAReadOnlyFieldThatTabSkipsButNotItsGroup) {
    form->Show();
    kv->clickByUser();
    EXPECT_EQ(focused(), "Edit12");
    group->clickByUser();
    EXPECT_EQ(focused(), "Edit12");
    form->pressKey(VK_TAB);
    EXPECT_NE(focused(), "Edit12");
}

}  // namespace
}  // namespace duvo
