// What a front learns from a key going down, the Delete key of text fields,
// and the platform hearing of every new form.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Menu.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class KeyResults : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TMainMenu* menu = new TMainMenu(form, "MainMenu1");
    TMenuItem* file = new TMenuItem(form, menu->Items(), "File1");
    TMenuItem* open = new TMenuItem(form, file, "Otwrz1");
    TEdit* edit = new TEdit(form, form, "Edit14");
    TEdit* other = new TEdit(form, form, "Edit15");
    TComboBox* combo = new TComboBox(form, form, "Uzytkownik");
    int opened = 0;
    int changes = 0;

    void SetUp() override {
        form->SetClientSize(400, 200);
        form->SetMenu(menu);
        open->SetShortCut(ShortCut(vkOf('O'), ssCtrl));
        open->OnClick = [this](TObject*) { ++opened; };
        edit->SetBounds(8, 8, 80, 21);
        other->SetBounds(8, 40, 80, 21);
        combo->SetBounds(8, 80, 120, 21);
        edit->OnChange = [this](TObject*) { ++changes; };
        form->SetKeyPreview(true);
        form->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) {
            if (key == VK_DOWN) {
                key = 1;
            } else if (key == VK_UP) {
                key = 0;
            }
        };
        form->Show();
    }
};

TEST_F(KeyResults, TheResultTellsWhoTookTheKey) {
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        KeyResult expected;
    };
    const Case cases[] = {
        {vkOf('O'), ssCtrl, KeyResult::ShortCut}, {VK_DOWN, ssNone, KeyResult::Dropped},
        {VK_UP, ssNone, KeyResult::Dropped},      {VK_LEFT, ssNone, KeyResult::Passed},
        {VK_HOME, ssShift, KeyResult::Passed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit->pressKey(c.key, c.shift), c.expected) << "key " << c.key;
    }
    EXPECT_EQ(opened, 1);
    edit->SetEnabled(false);
    other->SetEnabled(false);
    combo->SetEnabled(false);
    EXPECT_EQ(edit->pressKey(VK_LEFT), KeyResult::Ignored) << "a disabled control takes no key";
    EXPECT_EQ(form->pressKey(VK_LEFT), KeyResult::Passed) << "the form itself takes the key";
    form->Hide();
    EXPECT_EQ(form->pressKey(VK_LEFT), KeyResult::Ignored);
}

TEST_F(KeyResults, DeleteRemovesTheCharacterAfterTheCaretOrTheSelection) {
    edit->OnKeyPress = [](TObject*, char32_t& key) {
        if (key != kCharBackspace && (key < U'0' || key > U'9')) {
            key = 0;
        }
    };
    edit->typeText("12345");
    edit->selectByUser(1, 0);
    edit->pressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "1345") << "the key filter never sees Delete";
    edit->selectByUser(1, 2);
    edit->pressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "15");
    int before = changes;
    edit->selectByUser(2, 0);
    edit->pressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "15");
    EXPECT_EQ(changes, before) << "nothing after the caret: no change";
    edit->SetReadOnly(true);
    edit->selectByUser(0, 0);
    edit->pressKey(VK_DELETE);
    EXPECT_EQ(edit->Text(), "15");
}

TEST_F(KeyResults, DeleteInAComboTextButNotInADropDownList) {
    combo->Items().Add("Admin");
    combo->Items().Add("User");
    int comboChanges = 0;
    combo->OnChange = [&](TObject*) { ++comboChanges; };
    combo->typeText("Adminx");
    combo->selectByUser(5, 0);
    EXPECT_EQ(combo->SelStart(), 5);
    combo->pressKey(VK_DELETE);
    EXPECT_EQ(combo->Text(), "Admin");
    EXPECT_EQ(combo->ItemIndex(), 0) << "the typed text matches an item again";
    EXPECT_EQ(comboChanges, 7);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->SetItemIndex(1);
    combo->pressKey(VK_DELETE);
    EXPECT_EQ(combo->Text(), "User");
}

class CountingPlatform : public HeadlessPlatform {
public:
    std::vector<TForm*> created;
    void formCreated(TForm& form) override { created.push_back(&form); }
};

TEST(FormCreation, ThePlatformHearsOfEveryFormBeforeItsControls) {
    CountingPlatform platform;
    TApplication app(platform);
    std::size_t controlsSeen = 99;
    struct Probe : TForm {
        Probe(TComponent* owner, CountingPlatform& p, std::size_t& seen) : TForm(owner, "Probe") {
            seen = p.created.size();
            new TEdit(this, this, "Edit1");
        }
    };
    auto* first = new Probe(&app, platform, controlsSeen);
    EXPECT_EQ(controlsSeen, 1u) << "told during the base constructor";
    auto* second = new TForm(&app, "Form2");
    EXPECT_EQ(platform.created, (std::vector<TForm*>{first, second}));
}

}  // namespace
}  // namespace duvo
