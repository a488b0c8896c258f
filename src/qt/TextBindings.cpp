#include "qt/TextBindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "qt/ClassicStyle.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"

namespace duvo {

bool isCaretKey(const QKeyEvent& event) {
    if (event.modifiers().testFlag(Qt::AltModifier)) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

namespace {

// The caret and selection of a line, in characters from its start.
std::pair<int, int> lineSelection(const QLineEdit& line) {
    if (line.hasSelectedText()) {
        return {line.selectionStart(), static_cast<int>(line.selectedText().size())};
    }
    return {line.cursorPosition(), 0};
}

void showSelection(QLineEdit& line, int start, int length) {
    if (lineSelection(line) == std::pair<int, int>(start, length)) {
        return;
    }
    if (length > 0) {
        line.setSelection(start, length);
    } else {
        line.setCursorPosition(start);
    }
}

// The caret and selection of a one-line field of the model (an edit box, an
// editable combo box) go back to it from its line.
template <class Model>
void caretToModel(QtFront& front, const QLineEdit& line, Model& model) {
    auto [start, length] = lineSelection(line);
    if (start != model.SelStart() || length != model.SelLength()) {
        front.run([&] { model.selectByUser(start, length); });
    }
}

// The context menu of a one-line field of the model.
template <class Model>
ControlBinding::EditMenuActions lineMenu(Model* model) {
    ControlBinding::EditMenuActions a;
    a.hasSelection = model->SelLength() > 0;
    a.selected = [model] { return model->SelText(); };
    a.paste = [model](const std::string& text) { model->pasteText(text); };
    a.removeSelection = [model] { model->pasteText({}); };
    a.selectAll = [model] { model->selectByUser(0, static_cast<int>(toQString(model->Text()).size())); };
    return a;
}

// A line of the model's text: no input method, the model's context menu,
// and its caret moves go back to the model.
void prepareLine(QLineEdit* line, ControlBinding* binding) {
    line->setAttribute(Qt::WA_InputMethodEnabled, false);
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(line, &QLineEdit::cursorPositionChanged, binding,
                     [binding] { binding->afterNativeKey(); });
    QObject::connect(line, &QLineEdit::selectionChanged, binding, [binding] { binding->afterNativeKey(); });
}

}  // namespace

EditBinding::EditBinding(QtFront& front, TEdit& model, QWidget* parent)
    : ControlBinding(front, model, new QLineEdit(parent)), line_(static_cast<QLineEdit*>(widget())) {
    prepareLine(line_, this);
    line_->setFrame(true);
    clickOnPress(line_);
    connect(line_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TEdit* e = edit();
        if (!e) {
            return;
        }
        EditMenuActions a = lineMenu(e);
        a.readOnly = e->ReadOnly();
        a.hasSelection = a.hasSelection && e->PasswordChar() == 0;
        showEditMenu(line_->mapToGlobal(at), a);
    });
}

bool EditBinding::takesNativeKey(const QKeyEvent& event) const {
    return isCaretKey(event);
}

void EditBinding::afterNativeKey() {
    if (TEdit* e = edit(); e && !syncing()) {
        caretToModel(front_, *line_, *e);
    }
}

void EditBinding::syncContent(Change) {
    TEdit* e = edit();
    SyncScope scope(*this);
    QString text = toQString(e->Text());
    if (line_->text() != text) {
        line_->setText(text);
    }
    line_->setEchoMode(e->PasswordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
    auto mask = static_cast<uint>(e->PasswordChar());
    if (line_->property(kPasswordCharProperty).toUInt() != mask) {
        line_->setProperty(kPasswordCharProperty, mask);
        // The edit asks the style for its mask character only when the style changes.
        QEvent restyle(QEvent::StyleChange);
        QCoreApplication::sendEvent(line_, &restyle);
    }
    line_->setReadOnly(e->ReadOnly());
    showSelection(*line_, e->SelStart(), e->SelLength());
}

ComboBoxBinding::ComboBoxBinding(QtFront& front, TComboBox& model, QWidget* parent)
    : ControlBinding(front, model, new QComboBox(parent)), box_(static_cast<QComboBox*>(widget())) {
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumContentsLength(1);
    focusOnPress(box_);
    connect(box_, &QComboBox::activated, this, [this](int index) {
        TComboBox* c = combo();
        act([c, index] { c->pick(index); });
    });
}

bool ComboBoxBinding::takesNativeKey(const QKeyEvent& event) const {
    bool alt = event.modifiers().testFlag(Qt::AltModifier);
    bool popup = (alt && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up)) ||
                 (event.key() == Qt::Key_F4 && event.modifiers() == Qt::NoModifier);
    return popup || (box_->lineEdit() && isCaretKey(event));
}

QWidget* ComboBoxBinding::nativeKeyReceiver(const QKeyEvent& event) const {
    return box_->lineEdit() && isCaretKey(event) ? static_cast<QWidget*>(box_->lineEdit()) : box_;
}

void ComboBoxBinding::afterNativeKey() {
    TComboBox* c = combo();
    QLineEdit* line = box_->lineEdit();
    if (c && line && !syncing()) {
        caretToModel(front_, *line, *c);
    }
}

void ComboBoxBinding::syncStyle() {
    bool editable = combo()->Style() != TComboBoxStyle::csDropDownList;
    if (box_->isEditable() != editable) {
        box_->setEditable(editable);
        if (QLineEdit* line = box_->lineEdit()) {
            prepareLine(line, this);
            focusOnPress(line);
            connect(line, &QWidget::customContextMenuRequested, this, [this, line](const QPoint& at) {
                TComboBox* c = combo();
                if (!c) {
                    return;
                }
                showEditMenu(line->mapToGlobal(at), lineMenu(c));
            });
        }
    }
    box_->setMaxVisibleItems(std::max(1, combo()->DropDownCount()));
}

void ComboBoxBinding::syncItems() {
    const TStrings& items = combo()->Items();
    QStringList texts;
    for (int i = 0; i < items.Count(); ++i) {
        texts.push_back(toQString(items[i]));
    }
    QStringList shown;
    for (int i = 0; i < box_->count(); ++i) {
        shown.push_back(box_->itemText(i));
    }
    if (shown != texts) {
        box_->clear();
        box_->addItems(texts);
    }
}

void ComboBoxBinding::syncSelection() {
    if (box_->currentIndex() != combo()->ItemIndex()) {
        box_->setCurrentIndex(combo()->ItemIndex());
    }
}

void ComboBoxBinding::syncText() {
    QLineEdit* line = box_->lineEdit();
    if (!line) {
        return;
    }
    QString text = toQString(combo()->Text());
    if (line->text() != text) {
        line->setText(text);
    }
    showSelection(*line, combo()->SelStart(), combo()->SelLength());
}

void ComboBoxBinding::syncContent(Change what) {
    SyncScope scope(*this, {box_->lineEdit()});
    switch (what) {
        case Change::Items:
            syncItems();
            syncSelection();
            syncText();
            break;
        case Change::ItemIndex:
            syncSelection();
            syncText();
            break;
        case Change::Text:
            syncText();
            break;
        default: {
            syncStyle();
            SyncScope lineScope(*this, {box_->lineEdit()});
            syncItems();
            syncSelection();
            syncText();
            break;
        }
    }
}

MemoBinding::MemoBinding(QtFront& front, TMemo& model, QWidget* parent)
    : ControlBinding(front, model, new QPlainTextEdit(parent)),
      text_(static_cast<QPlainTextEdit*>(widget())) {
    text_->setAttribute(Qt::WA_InputMethodEnabled, false);
    text_->viewport()->setAttribute(Qt::WA_InputMethodEnabled, false);
    text_->setContextMenuPolicy(Qt::CustomContextMenu);
    text_->setTabChangesFocus(true);
    // No scroll bars and a thin margin, as the classic memo: a memo one line
    // high shows its line whole.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->document()->setDocumentMargin(1);
    clickOnPress(text_->viewport());
    connect(text_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TMemo* m = memo();
        if (!m) {
            return;
        }
        EditMenuActions a;
        a.readOnly = m->ReadOnly();
        a.hasSelection = text_->textCursor().hasSelection();
        a.selected = [this] {
            return toStd(text_->textCursor().selectedText().replace(QChar(0x2029), "\r\n"));
        };
        a.paste = [m](const std::string& text) { m->pasteText(text); };
        a.selectAll = [this] { text_->selectAll(); };
        showEditMenu(text_->mapToGlobal(at), a);
    });
}

bool MemoBinding::takesNativeKey(const QKeyEvent& event) const {
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return !event.modifiers().testFlag(Qt::AltModifier);
        default:
            return isCaretKey(event);
    }
}

void MemoBinding::syncContent(Change) {
    TMemo* m = memo();
    SyncScope scope(*this);
    QString text = toQLines(m->Text());
    if (text_->toPlainText() != text) {
        text_->setPlainText(text);
        // Typing adds at the end of the text: the caret stays there.
        text_->moveCursor(QTextCursor::End);
    }
    text_->setReadOnly(m->ReadOnly());
    text_->setFrameShape(m->BorderStyle() == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    text_->setLineWrapMode(m->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

}  // namespace duvo
