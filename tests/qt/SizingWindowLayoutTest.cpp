// The sizing window on screen, in the real fonts: no control lies over
// another unless it is its cover, every caption fits its control, and every
// group fits its page.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <set>
#include <utility>

#include "qt/ProgramWindows.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {
namespace {

using test::overlap;
using test::widgetOf;

class SizingWindowLayout : public test::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        app.CreateForm(Form4);
        Form4->Show();
    }

    // Twins laid over each other on purpose: a cover and what it covers.
    std::set<std::pair<const TControl*, const TControl*>> covers() const {
        TForm4& f = *Form4;
        const std::pair<const TControl*, const TControl*> pairs[] = {
            {f.ComboBox5, f.KVS},    {f.ComboBox3, f.KVSMIN},    {f.ComboBox7, f.KVSMAX},
            {f.ComboBox6, f.SRED},   {f.ComboBox4, f.SREDMIN},   {f.ComboBox8, f.SREDMAX},
            {f.ComboBox11, f.KVS1},  {f.ComboBox9, f.KVSMIN1},   {f.ComboBox13, f.KVSMAX1},
            {f.ComboBox12, f.SRED1}, {f.ComboBox10, f.SREDMIN1}, {f.ComboBox14, f.SREDMAX11},
            {f.Edit47, f.ss},        {f.Edit46, f.Edit31},       {f.Edit45, f.Edit32},
            {f.Edit49, f.Edit104},   {f.Edit48, f.Edit36},       {f.Edit50, f.Edit37},
            {f.BitBtn2, f.BitBtn1},  {f.BitBtn5, f.BitBtn3},     {f.Edit62, f.DB111},
        };
        std::set<std::pair<const TControl*, const TControl*>> out;
        for (const auto& [a, b] : pairs) {
            out.insert({a, b});
            out.insert({b, a});
        }
        return out;
    }

    std::vector<TGroupBox*> groups() const {
        TForm4& f = *Form4;
        return {f.GroupBox1, f.GroupBox5, f.GroupBox2, f.GroupBox6, f.GroupBox7, f.GroupBox8};
    }
};

TEST_F(SizingWindowLayout, NoControlLiesOverAnotherButItsCover) {
    auto twins = covers();
    for (TGroupBox* g : groups()) {
        test::expectChildrenInsideAndApart(g, [&](const TControl* a, const TControl* b) {
            return twins.count({a, b}) > 0;
        });
    }
    // The other-liquids reset button stands in a free place of the inputs group.
    TForm4& f = *Form4;
    TRect reset = f.LMDButton2->BoundsRect();
    for (const TControl* c : f.GroupBox6->controls()) {
        TRect r = c->BoundsRect();
        r = {r.Left + f.GroupBox6->Left(), r.Top + f.GroupBox6->Top(), r.Right + f.GroupBox6->Left(),
             r.Bottom + f.GroupBox6->Top()};
        EXPECT_FALSE(overlap(reset, r)) << c->Name();
    }
}

TEST_F(SizingWindowLayout, TheValveTypeListLiesInAFreePlaceOfBothTabs) {
    TForm4& f = *Form4;
    for (TTabSheet* page : {f.TabSheet1, f.TabSheet3}) {
        f.PageControl1->SetActivePage(page);
        TGroupBox* inputs = page == f.TabSheet1 ? f.GroupBox1 : f.GroupBox6;
        QWidget* group = widgetOf(inputs);
        QWidget* list = widgetOf(f.DBLookupComboBox1);
        QWidget* top = group->window();
        QRect inGroup(group->mapFrom(top, list->mapTo(top, QPoint())), list->size());
        for (const TControl* c : inputs->controls()) {
            QWidget* w = widgetOf(c);
            if (w && c->Visible()) {
                EXPECT_FALSE(inGroup.intersects(w->geometry())) << c->Name();
            }
        }
        EXPECT_TRUE(group->rect().contains(inGroup)) << page->Name();
    }
}

TEST_F(SizingWindowLayout, EveryCaptionFitsItsControl) {
    TForm4& f = *Form4;
    for (TGroupBox* g : groups()) {
        for (const TControl* c : g->controls()) {
            QWidget* w = widgetOf(c);
            ASSERT_NE(w, nullptr) << c->Name();
            // Labels size themselves to their captions.
            if (dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TButton*>(c) ||
                dynamic_cast<const TSpeedButton*>(c)) {
                EXPECT_LE(w->sizeHint().width(), c->Width()) << c->Name();
            }
        }
    }
    for (TEdit* characteristic : {f.Edit43, f.Edit44}) {
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(characteristic));
        ASSERT_NE(edit, nullptr);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 8, characteristic->Width());
    }
}

TEST_F(SizingWindowLayout, TheGroupsFitTheirPage) {
    TForm4& f = *Form4;
    for (TTabSheet* page : {f.TabSheet1, f.TabSheet3}) {
        f.PageControl1->SetActivePage(page);
        QWidget* sheet = widgetOf(page);
        for (const TControl* g : page->controls()) {
            if (dynamic_cast<const TGroupBox*>(g)) {
                EXPECT_TRUE(sheet->rect().contains(widgetOf(g)->geometry())) << g->Name();
            }
        }
    }
}

}  // namespace
}  // namespace duvo
