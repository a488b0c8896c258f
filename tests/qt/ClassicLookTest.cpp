// The classic look on any desktop: password boxes mask with the model's
// character, the menu bar keeps the menu colour and font across the window,
// a message box is wide enough for its caption, and a memo one line high
// shows its line.
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "QtFixture.h"
#include "qt/ClassicStyle.h"
#include "qt/FormBinding.h"

namespace duvo::test {
namespace {

class ClassicLook : public QtApp {};

TEST_F(ClassicLook, APasswordBoxMasksEachCharacterWithTheModelsCharacter) {
    dialog->Show();
    auto* line = as<QLineEdit>(dialog->Edit1);
    line->setFocus();
    QTest::keyClicks(line, "kuna");
    ASSERT_EQ(dialog->Edit1->Text(), "kuna");
    struct Case {
        char32_t mask;
        const char* shown;
    };
    for (Case c : {Case{U'*', "****"}, Case{U'#', "####"}, Case{0, "kuna"}}) {
        dialog->Edit1->SetPasswordChar(c.mask);
        EXPECT_EQ(line->displayText(), QString::fromUtf8(c.shown)) << static_cast<int>(c.mask);
    }
}

TEST_F(ClassicLook, TheMenuBarSpansTheWindowInTheMenuColourAndFontWhateverTheForms) {
    window->SetColor(clGrayText);
    FormWindow* w = dynamic_cast<FormBinding*>(window->view())->window();
    QMenuBar* bar = w->menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), w->width());
    EXPECT_FALSE(bar->font().bold()) << "the window's font is bold";
    QImage painted = bar->grab().toImage();
    QRect items = bar->actionGeometry(bar->actions().back());
    for (int x : {items.right() + 10, painted.width() - 2}) {
        EXPECT_EQ(painted.pixelColor(x, painted.height() / 2), QColor(0xD4, 0xD0, 0xC8)) << "at " << x;
    }
}

TEST_F(ClassicLook, AMessageBoxIsWideEnoughForItsCaption) {
    for (const char* caption : {"DUVO 2010", "DUVO 2010-Dobór zaworu regulacyjnego"}) {
        int width = 0;
        whenModal([&] {
            QWidget* box = QApplication::activeModalWidget();
            width = box->width();
            box->close();
        });
        platform.messageBox(caption, "OK", MsgButtons::Ok, MsgIcon::None);
        EXPECT_GE(width, captionWidth(QString::fromUtf8(caption))) << caption;
    }
}

TEST_F(ClassicLook, AMemoOneLineHighShowsItsLineWholeAndNoScrollBars) {
    window->E13->SetBounds(12, 90, 170, 21);
    window->E13->SetText("Przepływ turbulentny\r\nBrak kawitacji");
    auto* memo = as<QPlainTextEdit>(window->E13);
    QRect line = memo->cursorRect(QTextCursor(memo->document()));
    EXPECT_GE(line.top(), 0);
    EXPECT_LE(line.bottom(), memo->viewport()->height());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
}  // namespace duvo::test
