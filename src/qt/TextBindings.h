#pragma once
// Text fields: the edit box, the combo box and the memo. Every key and paste
// reaches the model; the widget moves only its caret by itself, and tells the
// model where the caret and the selection are.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt/ControlBinding.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

namespace duvo {

class EditBinding : public ControlBinding {
    Q_OBJECT
public:
    EditBinding(QtFront& front, TEdit& edit, QWidget* parent);

    bool takesNativeKey(const QKeyEvent& event) const override;
    void afterNativeKey() override;

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    TEdit* edit() const { return static_cast<TEdit*>(control_); }
    QLineEdit* line_;
};

class ComboBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    ComboBoxBinding(QtFront& front, TComboBox& combo, QWidget* parent);

    bool takesNativeKey(const QKeyEvent& event) const override;
    QWidget* nativeKeyReceiver(const QKeyEvent& event) const override;
    void afterNativeKey() override;

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    TComboBox* combo() const { return static_cast<TComboBox*>(control_); }
    void syncItems();
    void syncSelection();
    void syncText();
    void syncStyle();
    QComboBox* box_;
};

class MemoBinding : public ControlBinding {
    Q_OBJECT
public:
    MemoBinding(QtFront& front, TMemo& memo, QWidget* parent);

    bool takesNativeKey(const QKeyEvent& event) const override;

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    TMemo* memo() const { return static_cast<TMemo*>(control_); }
    QPlainTextEdit* text_;
};

// The keys a one-line text field moves its caret with.
bool isCaretKey(const QKeyEvent& event);

}  // namespace duvo
