// What the front relies on: walking a form's tree and being told of changes.
#include <gtest/gtest.h>

#include <map>

#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

using test::HeadlessApp;

struct RecordingView : ControlView {
    std::vector<std::pair<std::string, Change>> seen;
    void changed(TComponent& sender, Change what) override { seen.emplace_back(sender.Name(), what); }
    bool saw(const std::string& name, Change what) const {
        for (const auto& s : seen) {
            if (s.first == name && s.second == what) {
                return true;
            }
        }
        return false;
    }
};

class Views : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TGroupBox* group = new TGroupBox(form, form, "GroupBox1");
    TLabel* label = new TLabel(form, group, "Label21");
    TEdit* edit = new TEdit(form, group, "Edit14");
    TComboBox* combo = new TComboBox(form, form, "CB1");
    RecordingView view;

    // The form goes while the view still exists.
    void TearDown() override { delete form; }

    void attachAll() {
        for (int i = 0; i < form->ComponentCount(); ++i) {
            form->Components(i)->setView(&view);
        }
        form->setView(&view);
    }
};

TEST_F(Views, TheTreeIsWalkedInCreationOrderWithEachControlsKind) {
    std::vector<std::string> walk;
    std::function<void(const TWinControl&, int)> visit = [&](const TWinControl& parent, int depth) {
        for (const TControl* c : parent.controls()) {
            std::string kind = dynamic_cast<const TLabel*>(c)      ? "label"
                               : dynamic_cast<const TEdit*>(c)     ? "edit"
                               : dynamic_cast<const TComboBox*>(c) ? "combo"
                                                                   : "container";
            walk.push_back(std::string(static_cast<std::size_t>(depth), ' ') + c->Name() + ":" + kind);
            if (c->isWindowed()) {
                visit(static_cast<const TWinControl&>(*c), depth + 1);
            }
        }
    };
    visit(*form, 0);
    EXPECT_EQ(walk, (std::vector<std::string>{"GroupBox1:container", " Label21:label", " Edit14:edit",
                                              "CB1:combo"}));
}

TEST_F(Views, EachKindOfChangeReachesTheView) {
    attachAll();
    edit->SetText("5");
    edit->SetColor(clRed);
    label->SetCaption("<3m/s");
    combo->Items().Add("kPa");
    combo->SetItemIndex(0);
    group->SetEnabled(false);
    group->SetVisible(false);
    edit->SetBounds(1, 2, 3, 4);
    label->BringToFront();
    form->SetCaption("DUVO 2010");
    new TLabel(form, form, "Label80");
    app.setView(&view);
    auto* other = new TForm(&app, "Form9");
    other->setView(&view);
    delete other;
    app.setView(nullptr);
    for (auto [name, what] : std::vector<std::pair<std::string, Change>>{{"Edit14", Change::Text},
                                                                         {"Edit14", Change::Color},
                                                                         {"Label21", Change::Caption},
                                                                         {"CB1", Change::Items},
                                                                         {"CB1", Change::ItemIndex},
                                                                         {"CB1", Change::Text},
                                                                         {"GroupBox1", Change::Enabled},
                                                                         {"GroupBox1", Change::Visible},
                                                                         {"Edit14", Change::Bounds},
                                                                         {"Label21", Change::ZOrder},
                                                                         {"Form4", Change::Caption},
                                                                         {"Form4", Change::Children},
                                                                         {"Application", Change::Children},
                                                                         {"Form9", Change::Destroyed}}) {
        EXPECT_TRUE(view.saw(name, what)) << name << " " << static_cast<int>(what);
    }
}

TEST_F(Views, ParentColourAndFontFlowToChildrenThatFollowThem) {
    group->SetColor(clActiveBorder);
    EXPECT_EQ(label->Color(), clActiveBorder) << "a label takes its group's colour";
    EXPECT_EQ(edit->Color(), clWindow);
    attachAll();
    group->SetColor(clRed);
    EXPECT_TRUE(view.saw("Label21", Change::Color));
    EXPECT_FALSE(view.saw("Edit14", Change::Color));
    TFont arial{"Arial", 10, {true, false, false, false}, clBlack};
    form->SetFont(arial);
    EXPECT_EQ(edit->Font(), arial);
    EXPECT_TRUE(view.saw("Edit14", Change::Font));
    label->SetFontColor(clBlue);
    EXPECT_EQ(label->Font().Color, clBlue);
    EXPECT_EQ(label->Font().Name, "Arial");
    EXPECT_EQ(edit->Font().Color, clBlack);
}

TEST_F(Views, ADeletedControlTellsItsViewAndLeavesItsParentAndForm) {
    form->Show();
    edit->SetFocus();
    attachAll();
    delete edit;
    EXPECT_TRUE(view.saw("Edit14", Change::Destroyed));
    EXPECT_EQ(group->ControlCount(), 1);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->FindComponent("Edit14"), nullptr);
}

TEST_F(Views, MenuAndPageStructureCanBeWalked) {
    auto* menu = new TMainMenu(form, "MainMenu1");
    auto* file = new TMenuItem(form, menu->Items(), "File1");
    new TMenuItem(form, file, "Otwrz1");
    auto* line = new TMenuItem(form, file, "N1");
    line->SetCaption("-");
    new TMenuItem(form, menu->Items(), "Pomoc1");
    ASSERT_EQ(menu->Items()->Count(), 2);
    EXPECT_EQ(menu->Items()->Items(0)->Count(), 2);
    EXPECT_TRUE(menu->Items()->Items(0)->Items(1)->IsLine());
    EXPECT_EQ(file->menu(), menu);
    form->SetMenu(menu);
    EXPECT_EQ(file->form(), form);

    auto* pages = new TPageControl(form, form, "PageControl1");
    new TTabSheet(form, pages, "TabSheet1");
    new TTabSheet(form, pages, "TabSheet3");
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->Pages(1)->Name(), "TabSheet3");
}

TEST_F(Views, AFormsOuterSizeIsItsClientSizeAndFrameWithinItsConstraints) {
    form->SetConstraints({800, 580, 0, 0});
    form->SetClientSize(792, 534);
    EXPECT_EQ(form->ClientWidth(), 792);
    EXPECT_EQ(form->Width(), 800);
    form->SetBounds(0, 0, 300, 300);
    EXPECT_EQ(form->Width(), 800);
    EXPECT_EQ(form->Height(), 580);
    auto* menu = new TMainMenu(form, "MainMenu1");
    int client = form->ClientHeight();
    form->SetMenu(menu);
    EXPECT_EQ(form->ClientHeight(), client) << "a menu keeps the client size";
}

TEST_F(Views, AlignedControlsShareTheClientArea) {
    form->SetClientSize(400, 300);
    auto* bottom = new TPanel(form, form, "Panel1");
    bottom->SetHeight(24);
    bottom->SetAlign(TAlign::alBottom);
    auto* left = new TPanel(form, form, "Image1");
    left->SetWidth(160);
    left->SetAlign(TAlign::alLeft);
    auto* rest = new TPanel(form, form, "Panel3");
    rest->SetAlign(TAlign::alClient);
    EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 276, 400, 300}));
    EXPECT_EQ(left->BoundsRect(), (TRect{0, 0, 160, 276}));
    EXPECT_EQ(rest->BoundsRect(), (TRect{160, 0, 400, 276}));
    form->SetClientSize(500, 400);
    EXPECT_EQ(rest->BoundsRect(), (TRect{160, 0, 500, 376}));
}

}  // namespace
}  // namespace duvo
