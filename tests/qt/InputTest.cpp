// A person's keys, clicks, picks and the mouse reach the model only as its
// user actions: key filters, MaxLength, shortcuts, key preview, covers and
// focus order stay the model's.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "QtFixture.h"
#include "qt/FormBinding.h"

namespace duvo::test {
namespace {

class Input : public QtApp {
protected:
    // Types text as key presses with their characters (Polish letters too).
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : 0, Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
    static void click(QWidget* w, QPoint at = {}) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    }
};

TEST_F(Input, TypingReachesOnChangeThroughTheKeyFilterAndMaxLength) {
    QLineEdit* p1 = as<QLineEdit>(window->Edit1);
    click(p1);
    EXPECT_EQ(window->ActiveControl(), window->Edit1) << "a click focuses the edit";
    QTest::keyClicks(p1, "2a5,x");
    EXPECT_EQ(window->Edit1->Text(), "25,");
    EXPECT_EQ(p1->text(), "25,") << "the widget shows what the model holds";
    EXPECT_EQ(window->changes, 3);
    EXPECT_EQ(window->routineRuns, 3) << "each change ran the hidden button's routine";
    QTest::keyClicks(p1, "123456789");
    EXPECT_EQ(window->Edit1->Text(), "25,12345") << "MaxLength 8";
    QTest::keyClick(p1, Qt::Key_Backspace);
    EXPECT_EQ(p1->text(), "25,1234");
}

TEST_F(Input, PolishLettersCaretKeysAndDeleteGoThroughTheModel) {
    QLineEdit* kind = as<QLineEdit>(window->Edit26);
    window->Edit26->SetReadOnly(false);
    window->Edit26->SetTabStop(true);
    window->Edit26->SetText("");
    click(kind);
    type(kind, QString::fromUtf8("żółw"));
    EXPECT_EQ(window->Edit26->Text(), "żółw");
    QTest::keyClick(kind, Qt::Key_Home);
    EXPECT_EQ(window->Edit26->SelStart(), 0) << "the caret move reached the model";
    QTest::keyClick(kind, Qt::Key_Right);
    QTest::keyClick(kind, Qt::Key_Delete);
    EXPECT_EQ(window->Edit26->Text(), "żłw");
    type(kind, QString::fromUtf8("ą"));
    EXPECT_EQ(kind->text(), QString::fromUtf8("żąłw"));
    EXPECT_EQ(kind->cursorPosition(), 2);
}

TEST_F(Input, AnEditableComboTakesTypedTextThroughTheModel) {
    int changes = 0;
    window->CB4->OnChange = [&](TObject*) { ++changes; };
    auto* combo = as<QComboBox>(window->CB4);
    ASSERT_NE(combo->lineEdit(), nullptr);
    click(combo->lineEdit());
    EXPECT_EQ(window->ActiveControl(), window->CB4);
    window->CB4->SetText("");
    QTest::keyClick(combo->lineEdit(), 'K');
    EXPECT_EQ(window->CB4->Text(), "K");
    EXPECT_EQ(window->CB4->ItemIndex(), 0) << "the typed text matches an item";
    EXPECT_EQ(combo->currentText(), "K");
    EXPECT_EQ(changes, 1);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(window->CB4->ItemIndex(), 0) << "the key preview turned Down into a focus move";
}

TEST_F(Input, ClipboardKeysReachTheKeyFilterButAContextPasteIsNotFiltered) {
    QLineEdit* p1 = as<QLineEdit>(window->Edit1);
    click(p1);
    QApplication::clipboard()->setText("7x");
    QTest::keyClick(p1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit1->Text(), "") << "the filter dropped Ctrl+V (22)";
    whenModal([] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (a->text() == "Wklej") {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        }
    });
    emit p1->customContextMenuRequested(p1->rect().center());
    EXPECT_EQ(window->Edit1->Text(), "7x");
    EXPECT_EQ(p1->text(), "7x");
    window->Edit26->SetTabStop(true);
    click(as<QLineEdit>(window->Edit26));
    window->Edit26->SelectAll();
    QTest::keyClick(widgetOf(window->Edit26), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12,5") << "an unfiltered box copies";
}

TEST_F(Input, MenuShortcutsGoFirstThenTheKeyPreviewThenTheControl) {
    QLineEdit* p1 = as<QLineEdit>(window->Edit1);
    click(p1);
    QTest::keyClick(p1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window->opened, 1);
    EXPECT_EQ(window->Edit1->Text(), "");
    QTest::keyClick(p1, Qt::Key_Down);
    EXPECT_EQ(window->previewDowns, 1);
    EXPECT_EQ(window->ActiveControl(), window->Edit2) << "the key preview moved the focus";
    EXPECT_EQ(widgetOf(window)->focusWidget(), widgetOf(window->Edit2)) << "and the keyboard followed";
    QTest::keyClick(widgetOf(window->Edit2), Qt::Key_Tab);
    EXPECT_EQ(window->ActiveControl(), window->CB1) << "Tab walks the model's focus order";
    QTest::keyClick(widgetOf(window->CB1), Qt::Key_Up);
    EXPECT_EQ(window->CB1->ItemIndex(), 0) << "Up reached the list; the preview left it alone";
}

TEST_F(Input, PicksTicksAndTabsAreTheModelsUserActions) {
    auto* kinds = as<QComboBox>(window->ComboBox2);
    window->ComboBox2->SetEnabled(true);
    emit kinds->activated(2);
    EXPECT_EQ(window->ComboBox2->ItemIndex(), 2);
    EXPECT_EQ(window->kindChanges, 1);
    auto* tick = as<QCheckBox>(window->TCB1);
    click(tick);
    EXPECT_TRUE(window->TCB1->Checked());
    EXPECT_TRUE(window->Edit14->Enabled()) << "the click reaction opened the column";
    EXPECT_TRUE(widgetOf(window->Edit14)->isEnabled());
    window->TCB1->SetEnabled(false);
    click(tick);
    EXPECT_TRUE(window->TCB1->Checked()) << "a disabled box takes no click";
    EXPECT_TRUE(tick->isChecked());

    auto* tabs = as<QTabWidget>(window->PageControl1);
    int changes = 0;
    window->PageControl1->OnChange = [&](TObject*) { ++changes; };
    QTabBar* bar = tabs->tabBar();
    click(bar, bar->tabRect(1).center());
    EXPECT_EQ(window->PageControl1->ActivePage(), window->TabSheet3);
    EXPECT_EQ(changes, 1);
    auto* list = as<QListWidget>(window->ListBox1);
    int listClicks = 0;
    window->ListBox1->OnClick = [&](TObject*) { ++listClicks; };
    click(list->viewport(), list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(window->ListBox1->ItemIndex(), 3);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(listClicks, 1);
    auto* checks = as<QListWidget>(window->CheckListBox1);
    QRect first = checks->visualItemRect(checks->item(0));
    click(checks->viewport(), QPoint(first.left() + 4, first.center().y()));
    EXPECT_TRUE(window->CheckListBox1->Checked(0));
    EXPECT_EQ(checks->item(0)->checkState(), Qt::Checked);
}

TEST_F(Input, TheStatusTextFollowsTheHintOfTheControlOrMenuItemUnderTheMouse) {
    app.OnHint = [&](TObject*) { window->StatusBar1->SetSimpleText(app.Hint()); };
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widgetOf(window->Edit20), &enter);
    EXPECT_EQ(window->StatusBar1->SimpleText(), "Parametry wejściowe stanu maksymalnego");
    QApplication::sendEvent(widgetOf(window->Label1), &enter);
    EXPECT_EQ(app.Hint(), "Parametry wejściowe stanu maksymalnego") << "the nearest parent's hint";
    auto* b = dynamic_cast<FormBinding*>(window->view());
    QAction* open = b->window()->menuBar()->actions()[0]->menu()->actions()[0];
    emit open->hovered();
    EXPECT_EQ(window->StatusBar1->SimpleText(), "Otwarcie zapisanego doboru");
}

TEST_F(Input, TheCloseBoxRunsTheModelsClose) {
    dialog->Show();
    int closes = 0;
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        if (closes == 1) {
            action = TCloseAction::caNone;
        }
    };
    QWidget* w = widgetOf(dialog);
    w->close();
    EXPECT_TRUE(dialog->Visible()) << "OnClose kept it open";
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Input, AWindowShownFromAModalWindowTakesTypingBesideIt) {
    // Keys through the windows, as the desktop delivers them, so that the
    // windows' modality has its say.
    auto typeInto = [](QWidget* w, const char* text) {
        click(w);
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(w->window()->windowHandle(), *c);
        }
    };
    TSampleDialog* beside = nullptr;
    app.CreateForm(beside);
    whenModal([this, beside, typeInto] {
        beside->Show();
        QTest::qWait(50);
        typeInto(widgetOf(beside->Edit1), "obok");
        typeInto(widgetOf(window->Edit1), "pod");
        click(widgetOf(dialog->OK));
    });
    window->Edit1->SetText("");
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(beside->Edit1->Text(), "obok");
    EXPECT_EQ(window->Edit1->Text(), "") << "the window under the modal one takes nothing";
    beside->Hide();
}

TEST_F(Input, AModalWindowRunsItsOwnLoopAndReturnsItsResult) {
    whenModal([this] {
        EXPECT_EQ(QApplication::activeModalWidget(), widgetOf(dialog));
        click(widgetOf(dialog->Edit1));
        QTest::keyClicks(widgetOf(dialog->Edit1), "Kulowy");
        click(widgetOf(dialog->OK));
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->Edit1->Text(), "Kulowy");
    EXPECT_FALSE(widgetOf(dialog)->isVisible());
    whenModal([this] { QTest::keyClick(widgetOf(dialog->Edit1), Qt::Key_Return); });
    EXPECT_EQ(dialog->ShowModal(), mrOk) << "Enter clicks the default button";
    whenModal([this] { widgetOf(dialog)->close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(widgetOf(dialog)->windowModality(), Qt::NonModal);
}

}  // namespace
}  // namespace duvo::test
