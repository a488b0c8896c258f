// The parameter-check window on screen, in the real fonts: every control lies
// inside its group and over no other but its raised "3", every caption fits its
// button, and the longest condition and verdict texts fit their memos whole.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QWidget>
#include <set>
#include <utility>

#include "common/InstallFolder.h"
#include "parameter_check/Kontrola.h"
#include "qt/ControlBinding.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "shell/WindowRegistry.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/TempFolder.h"
#include "ui/Application.h"

namespace duvo {
namespace {

class ParameterCheckLayout : public ::testing::Test {
protected:
    test::TempFolder folder;
    QtPlatform platform{folder.path()};
    TApplication app{platform};
    TForm* mainForm = nullptr;

    void SetUp() override {
        forgetWindows();
        setCurrentInstallFolder(folder.path());
        app.CreateForm(mainForm);
        app.CreateForm(Form4);
        app.CreateForm(Form39);
        Form39->Label15->Show();
        Form39->Label16->Show();
        Form39->Show();
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }

    static QWidget* widgetOf(const TControl* c) {
        ControlBinding* b = QtFront::bindingOf(c);
        return b ? b->widget() : nullptr;
    }
};

bool overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(ParameterCheckLayout, NoControlLiesOverAnotherButARaisedThreeInItsUnit) {
    TForm39& k = *Form39;
    std::set<std::pair<std::string, std::string>> twins = {{"Label218", "Label19"},
                                                           {"LabelKvsJedn", "LabelKvsJedn3"}};
    for (const TWinControl* parent :
         {static_cast<const TWinControl*>(k.Panel1), static_cast<const TWinControl*>(k.GroupBox1),
          static_cast<const TWinControl*>(k.GroupBox2)}) {
        const auto& children = parent->controls();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const TControl* a = children[i];
            EXPECT_TRUE(a->Left() >= 0 && a->Top() >= 0 && a->Left() + a->Width() <= parent->Width() &&
                        a->Top() + a->Height() <= parent->Height())
                << a->Name() << " leaves " << parent->Name();
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const TControl* b = children[j];
                if (!twins.count({a->Name(), b->Name()}) && !twins.count({b->Name(), a->Name()})) {
                    EXPECT_FALSE(overlap(a->BoundsRect(), b->BoundsRect()))
                        << a->Name() << " and " << b->Name();
                }
            }
        }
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
