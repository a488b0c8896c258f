// Tabbed pages: only the active page shows and takes input.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/Edit.h"
#include "ui/PageControl.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class Pages : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TPageControl* pages = new TPageControl(form, form, "PageControl1");
    TTabSheet* water = new TTabSheet(form, pages, "TabSheet1");
    TTabSheet* hidden = new TTabSheet(form, pages, "TabSheet2");
    TTabSheet* liquids = new TTabSheet(form, pages, "TabSheet3");
    TEdit* waterEdit = new TEdit(form, water, "Edit14");
    TEdit* liquidEdit = new TEdit(form, liquids, "Edit59");
    int changes = 0;

    void SetUp() override {
        form->SetClientSize(792, 534);
        pages->SetAlign(TAlign::alClient);
        water->SetCaption("     Woda     ");
        liquids->SetCaption("   Inne Ciecze   ");
        hidden->SetTabVisible(false);
        pages->OnChange = [this](TObject*) { ++changes; };
        form->Show();
    }
};

TEST_F(Pages, TheFirstPageOpensAndPagesFillTheirControl) {
    EXPECT_EQ(pages->ActivePage(), water);
    EXPECT_EQ(pages->TabIndex(), 0);
    EXPECT_EQ(pages->Width(), form->ClientWidth());
    EXPECT_EQ(water->Width(), pages->ClientWidth());
    EXPECT_TRUE(waterEdit->showing());
    EXPECT_FALSE(liquidEdit->showing());
}

TEST_F(Pages, TabIndexCountsVisibleTabsOnly) {
    pages->SetTabIndex(1);
    EXPECT_EQ(pages->ActivePage(), liquids);
    EXPECT_EQ(pages->TabIndex(), 1);
    EXPECT_EQ(liquids->PageIndex(), 2);
    pages->SetActivePage(hidden);
    EXPECT_EQ(pages->TabIndex(), -1);
    EXPECT_EQ(changes, 0) << "changing the page from code runs nothing";
}

TEST_F(Pages, APersonsTabChoiceRunsOnChangeAndOnlyTheActivePageTakesInput) {
    liquidEdit->typeText("5");
    EXPECT_EQ(liquidEdit->Text(), "");
    pages->pickTab(1);
    EXPECT_EQ(changes, 1);
    liquidEdit->typeText("5");
    waterEdit->typeText("5");
    EXPECT_EQ(liquidEdit->Text(), "5");
    EXPECT_EQ(waterEdit->Text(), "");
    pages->pickTab(1);
    pages->pickTab(7);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace duvo
