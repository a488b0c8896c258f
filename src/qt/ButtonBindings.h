#pragma once
// Buttons and check boxes: a person's click is the control's clickByUser (a
// check box's toggle); the caption, glyph and check mark come from the model.

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "qt/ControlBinding.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

namespace duvo {

class ButtonBinding : public ControlBinding {
    Q_OBJECT
public:
    ButtonBinding(QtFront& front, TButton& button, QWidget* parent);

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }
    bool fillsBackground() const override { return false; }

private:
    QPushButton* button_;
};

class SpeedButtonBinding : public ControlBinding {
    Q_OBJECT
public:
    SpeedButtonBinding(QtFront& front, TSpeedButton& button, QWidget* parent);

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }
    bool fillsBackground() const override { return false; }

private:
    QToolButton* button_;
};

class CheckBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    CheckBoxBinding(QtFront& front, TCheckBox& box, QWidget* parent);

protected:
    void syncContent(Change what) override;

private:
    QCheckBox* box_;
};

}  // namespace duvo
