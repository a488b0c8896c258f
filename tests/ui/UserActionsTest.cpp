// What a person's actions reach: visibility, enabled state, covers, length
// limits, key filters and the error box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class UserActions : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TGroupBox* group = new TGroupBox(form, form, "GroupBox1");
    TEdit* edit = new TEdit(form, group, "Edit14");
    TButton* button = new TButton(form, form, "BitBtn1");
    int changes = 0;
    int clicks = 0;

    void SetUp() override {
        form->SetClientSize(600, 400);
        group->SetBounds(8, 8, 300, 200);
        edit->SetBounds(10, 20, 60, 21);
        button->SetBounds(400, 20, 75, 25);
        edit->OnChange = [this](TObject*) { ++changes; };
        button->OnClick = [this](TObject*) { ++clicks; };
        form->Show();
    }
};

TEST_F(UserActions, NothingHappensOnAControlThatIsHiddenOrDisabledHereOrAbove) {
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    std::vector<Case> cases = {
        {"edit disabled", [&](bool on) { edit->SetEnabled(on); }},
        {"edit hidden", [&](bool on) { edit->SetVisible(on); }},
        {"group disabled", [&](bool on) { group->SetEnabled(on); }},
        {"group hidden", [&](bool on) { group->SetVisible(on); }},
        {"form disabled", [&](bool on) { form->SetEnabled(on); }},
        {"form hidden", [&](bool on) { on ? form->Show() : form->Hide(); }},
    };
    for (const Case& c : cases) {
        c.set(false);
        edit->typeText("12");
        edit->pasteText("34");
        EXPECT_EQ(edit->Text(), "") << c.what;
        EXPECT_EQ(changes, 0) << c.what;
        c.set(true);
    }
    edit->typeText("12");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(changes, 2);
}

TEST_F(UserActions, AClickOnACoveredControlDoesNothing) {
    auto* cover = new TButton(form, form, "BitBtn2");
    cover->SetBounds(400, 20, 75, 25);
    cover->SetEnabled(false);
    button->clickByUser();
    EXPECT_EQ(clicks, 0);
    cover->SetVisible(false);
    button->clickByUser();
    EXPECT_EQ(clicks, 1);
    cover->SetVisible(true);
    button->BringToFront();
    button->clickByUser();
    EXPECT_EQ(clicks, 2) << "brought to the front, it lies over its cover";
}

TEST_F(UserActions, ACoverOverAParentCoversItsChildrenButALabelCoversNothing) {
    button->focusByUser();
    auto* groupCover = new TPanel(form, form, "Panel11");
    groupCover->SetBounds(0, 0, 200, 200);
    edit->typeText("1");
    EXPECT_EQ(edit->Text(), "");
    groupCover->SetVisible(false);
    auto* label = new TLabel(form, group, "Label21");
    label->SetBounds(0, 0, 300, 200);
    edit->typeText("1");
    EXPECT_EQ(edit->Text(), "1");
}

TEST_F(UserActions, MaxLengthLimitsTypingAndPastingButNotCode) {
    edit->SetMaxLength(5);
    edit->typeText("123456");
    EXPECT_EQ(edit->Text(), "12345");
    edit->typeKey(kCharBackspace);
    edit->pasteText("abc");
    EXPECT_EQ(edit->Text(), "1234a");
    edit->SetText("żółte kwiaty");
    EXPECT_EQ(edit->Text(), "żółte kwiaty");
    edit->Clear();
    edit->typeText("ąęśćż!");
    EXPECT_EQ(edit->Text(), "ąęśćż") << "the limit counts characters, not bytes";
}

TEST_F(UserActions, AKeyFilterDropsKeysButAPasteIsNotFiltered) {
    edit->OnKeyPress = [](TObject*, char32_t& key) {
        if (!((key >= U'0' && key <= U'9') || key == U',' || key == kCharBackspace)) {
            key = 0;
        }
    };
    edit->typeText("1a2,.5x");
    EXPECT_EQ(edit->Text(), "12,5");
    edit->typeKey(kCharBackspace);
    EXPECT_EQ(edit->Text(), "12,");
    edit->pasteText("ab");
    EXPECT_EQ(edit->Text(), "12,ab");
}

TEST_F(UserActions, ControlCharactersCopyPasteCutAndUndo) {
    edit->typeText("25");
    edit->selectByUser(0, 2);
    edit->typeKey(kCharCopy);
    edit->selectByUser(2, 0);
    edit->typeKey(kCharPaste);
    EXPECT_EQ(edit->Text(), "2525");
    edit->typeKey(kCharUndo);
    EXPECT_EQ(edit->Text(), "25");
    edit->selectByUser(0, 1);
    edit->typeKey(kCharCut);
    EXPECT_EQ(edit->Text(), "5");
    EXPECT_EQ(platform.clipboardText(), "2");
}

TEST_F(UserActions, AFilterSeesTheClipboardKeysAsCharacters) {
    std::vector<char32_t> seen;
    edit->OnKeyPress = [&](TObject*, char32_t& key) {
        seen.push_back(key);
        key = 0;
    };
    platform.setClipboardText("99");
    for (char32_t k : {kCharCopy, kCharPaste, kCharCut, kCharUndo}) {
        edit->typeKey(k);
    }
    EXPECT_EQ(seen, (std::vector<char32_t>{3, 22, 24, 26}));
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(UserActions, KeyPreviewLetsTheFormSeeKeysFirst) {
    std::vector<std::string> order;
    form->SetKeyPreview(true);
    form->OnKeyPress = [&](TObject* sender, char32_t& key) {
        EXPECT_EQ(sender, form);
        order.push_back("form");
        if (key == U'x') {
            key = 0;
        }
    };
    edit->OnKeyPress = [&](TObject*, char32_t&) { order.push_back("edit"); };
    edit->typeText("1x");
    EXPECT_EQ(order, (std::vector<std::string>{"form", "edit", "form"}));
    EXPECT_EQ(edit->Text(), "1");
}

TEST_F(UserActions, ReadOnlyTextTakesNoTyping) {
    edit->SetReadOnly(true);
    edit->typeText("12");
    edit->pasteText("3");
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(UserActions, AFailureOfAPersonsActionGoesToTheErrorBoxAndTheNextActionWorks) {
    app.SetTitle("DUVO 2010");
    button->OnClick = [this](TObject*) {
        ++clicks;
        throw std::runtime_error("Floating point division by zero");
    };
    button->clickByUser();
    button->clickByUser();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Floating point division by zero.",
                                                               "Floating point division by zero."}));
    edit->typeText("7");
    EXPECT_EQ(edit->Text(), "7");
}

TEST_F(UserActions, ErrorBoxEndsTheSentenceAfterALetterOrDigitOnly) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (Case c : {Case{"Invalid floating point operation", "Invalid floating point operation."},
                   Case{"Koniec.", "Koniec."}, Case{"Program otwarty!", "Program otwarty!"},
                   Case{"Brak danych (Q)", "Brak danych (Q)"}, Case{"Błąd 12", "Błąd 12."},
                   Case{"Zła wartość", "Zła wartość."}}) {
        platform.clearMessages();
        app.ShowException(std::runtime_error(c.message));
        ASSERT_EQ(platform.errorTexts().size(), 1u);
        EXPECT_EQ(platform.errorTexts()[0], c.shown);
    }
}

TEST_F(UserActions, AChangeReactionFailingWhileTypingIsShownAndTheTextStays) {
    edit->OnChange = [](TObject*) { throw std::runtime_error("'1,,' is not a valid floating point value"); };
    edit->typeText("1,,");
    EXPECT_EQ(edit->Text(), "1,,");
    EXPECT_EQ(platform.errorTexts().size(), 3u);
}

TEST_F(UserActions, CheckBoxToggleAndButtonClickByPerson) {
    auto* box = new TCheckBox(form, form, "TCB1");
    box->SetBounds(400, 100, 97, 17);
    int boxClicks = 0;
    box->OnClick = [&](TObject*) { ++boxClicks; };
    box->toggle();
    box->toggle();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(boxClicks, 2);
    box->SetEnabled(false);
    box->toggle();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(boxClicks, 2);
}

TEST_F(UserActions, DropDownListsJumpToTheTypedLetterAndEditableCombosTakeText) {
    auto* list = new TComboBox(form, form, "CB1");
    list->SetBounds(400, 200, 80, 21);
    list->SetStyle(TComboBoxStyle::csDropDownList);
    list->Items().Add("kPa");
    list->Items().Add("bar");
    int changes = 0;
    list->OnChange = [&](TObject*) { ++changes; };
    list->typeKey(U'B');
    EXPECT_EQ(list->Text(), "bar");
    list->typeKey(U'q');
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
    list->pressKey(VK_UP);
    EXPECT_EQ(list->Text(), "kPa");
    EXPECT_EQ(changes, 2);

    auto* editable = new TComboBox(form, form, "SREDMAX11");
    editable->SetBounds(400, 250, 80, 21);
    editable->SetMaxLength(3);
    editable->Items().Add("15");
    editable->typeText("1500");
    EXPECT_EQ(editable->Text(), "150");
    EXPECT_EQ(editable->ItemIndex(), -1);
    editable->typeKey(kCharBackspace);
    EXPECT_EQ(editable->ItemIndex(), 0);
}

}  // namespace
}  // namespace duvo
