// The parameter-check window on screen, in the real fonts: every control lies
// inside its group and over no other but its raised "3", every caption fits its
// button, and the longest condition and verdict texts fit their memos whole.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QWidget>
#include <set>
#include <utility>

#include "parameter_check/Kontrola.h"
#include "qt/ProgramWindows.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {
namespace {

using test::widgetOf;

class ParameterCheckLayout : public test::ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        app.CreateForm(Form4);
        app.CreateForm(Form39);
        Form39->Label15->Show();
        Form39->Label16->Show();
        Form39->Show();
    }
};

TEST_F(ParameterCheckLayout, NoControlLiesOverAnotherButARaisedThreeInItsUnit) {
    TForm39& k = *Form39;
    std::set<std::pair<std::string, std::string>> twins = {{"Label218", "Label19"},
                                                           {"LabelKvsJedn", "LabelKvsJedn3"}};
    for (const TWinControl* parent :
         {static_cast<const TWinControl*>(k.Panel1), static_cast<const TWinControl*>(k.GroupBox1),
          static_cast<const TWinControl*>(k.GroupBox2)}) {
        test::expectChildrenInsideAndApart(parent, [&](const TControl* a, const TControl* b) {
            return twins.count({a->Name(), b->Name()}) > 0;
        });
    }
}

TEST_F(ParameterCheckLayout, EveryButtonCaptionAndEveryVerdictFits) {
    TForm39& k = *Form39;
    for (const TButton* b : {k.LMDButton1, k.LMDButton2, k.LMDButton3}) {
        EXPECT_LE(widgetOf(b)->sizeHint().width(), b->Width()) << b->Name();
    }
    const std::pair<TMemo*, const char*> texts[] = {
        {k.E13, "Warunek regulacji charakterystyki zaworu nie jest spełniony"},
        {k.E15, "Spełniony jest warunek regulacji charakterystyki zaworu"},
        {k.E16, "Autorytet zaworu nie miesci sie w granicach 0,25-0,7"},
    };
    for (const auto& [memo, text] : texts) {
        auto* edit = qobject_cast<QPlainTextEdit*>(widgetOf(memo));
        ASSERT_NE(edit, nullptr);
        QFontMetrics fm(edit->font());
        QRect area = edit->viewport()->rect().adjusted(1, 1, -1, -1);
        QRect needed =
            fm.boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, QString::fromUtf8(text));
        EXPECT_LE(needed.height(), area.height()) << memo->Name();
        EXPECT_LE(needed.width(), area.width()) << memo->Name();
    }
}

}  // namespace
}  // namespace duvo
