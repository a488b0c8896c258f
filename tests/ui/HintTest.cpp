// Hints: the application's hint follows the mouse and takes the nearest parent's hint.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

using test::HeadlessApp;

TEST(Hints, LongAndShortParts) {
    struct Case {
        const char* hint;
        const char* shortPart;
        const char* longPart;
    };
    for (Case c : {Case{"Krótki|Długi opis", "Krótki", "Długi opis"}, Case{"Tylko", "Tylko", "Tylko"},
                   Case{"|Długi", "", "Długi"}, Case{"a|b|c", "a", "b|c"}, Case{"", "", ""}}) {
        EXPECT_EQ(GetShortHint(c.hint), c.shortPart);
        EXPECT_EQ(GetLongHint(c.hint), c.longPart);
    }
}

class HintForwarding : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TGroupBox* group = new TGroupBox(form, form, "GroupBox5");
    TEdit* own = new TEdit(form, group, "Edit1");
    TEdit* bare = new TEdit(form, group, "Edit9");
    TLabel* label = new TLabel(form, form, "Label1");
    std::vector<std::string> shown;

    void SetUp() override {
        form->SetClientSize(500, 300);
        group->SetBounds(0, 0, 300, 200);
        own->SetBounds(10, 10, 50, 21);
        bare->SetBounds(10, 50, 50, 21);
        label->SetBounds(400, 250, 40, 13);
        group->SetHint("Parametry fizykochemiczne zastosowanego medium");
        own->SetHint("Krótko|Parametry wejściowe");
        app.OnHint = [this](TObject*) { shown.push_back(app.Hint()); };
        form->Show();
    }
};

TEST_F(HintForwarding, TheNearestParentsLongHintReachesOnHintWhenItChanges) {
    own->hover();
    bare->hover();
    bare->hover();
    label->hover();
    EXPECT_EQ(shown, (std::vector<std::string>{"Parametry wejściowe",
                                               "Parametry fizykochemiczne zastosowanego medium", ""}));
}

TEST_F(HintForwarding, DisabledControlsShowHintsButHiddenOnesNone) {
    own->SetEnabled(false);
    own->hover();
    EXPECT_EQ(app.Hint(), "Parametry wejściowe");
    bare->SetVisible(false);
    bare->hover();
    EXPECT_EQ(app.Hint(), "Parametry wejściowe");
}

TEST_F(HintForwarding, ACoverShowsItsOwnHint) {
    auto* cover = new TEdit(form, group, "Edit47");
    cover->SetBounds(10, 10, 50, 21);
    cover->SetHint("Przykrywka");
    own->hover();
    EXPECT_EQ(app.Hint(), "Przykrywka");
}

TEST_F(HintForwarding, MenuItemsShowTheirHint) {
    auto* menu = new TMainMenu(form, "MainMenu1");
    form->SetMenu(menu);
    auto* file = new TMenuItem(form, menu->Items(), "Plik1");
    auto* close = new TMenuItem(form, file, "Zamknij1");
    close->SetHint("Wyjście z programu");
    close->hover();
    EXPECT_EQ(shown, (std::vector<std::string>{"Wyjście z programu"}));
}

}  // namespace
}  // namespace duvo
