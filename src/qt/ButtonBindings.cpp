#include "qt/ButtonBindings.h"

#include "qt/Pictures.h"
#include "qt/QtText.h"

namespace duvo {

namespace {

// Shows a glyph as the button's icon at its own size; false without one.
bool showGlyph(QAbstractButton* button, const TPicture& picture) {
    QPixmap glyph = loadPicture(picture);
    button->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    button->setIconSize(glyph.isNull() ? QSize() : glyph.size());
    return !glyph.isNull();
}

}  // namespace

ButtonBinding::ButtonBinding(QtFront& front, TButton& button, QWidget* parent)
    : ControlBinding(front, button, new QPushButton(parent)), button_(static_cast<QPushButton*>(widget())) {
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] {
        TControl* c = control_;
        act([c] { c->clickByUser(); });
    });
}

void ButtonBinding::syncContent(Change) {
    auto* b = static_cast<TButton*>(control_);
    button_->setText(toQString(b->Caption()));
    button_->setDefault(b->Default());
    if (auto* bit = dynamic_cast<TBitBtn*>(b)) {
        showGlyph(button_, bit->Glyph());
    }
}

SpeedButtonBinding::SpeedButtonBinding(QtFront& front, TSpeedButton& button, QWidget* parent)
    : ControlBinding(front, button, new QToolButton(parent)), button_(static_cast<QToolButton*>(widget())) {
    connect(button_, &QToolButton::clicked, this, [this] {
        TControl* c = control_;
        act([c] { c->clickByUser(); });
    });
}

void SpeedButtonBinding::syncContent(Change) {
    auto* b = static_cast<TSpeedButton*>(control_);
    button_->setText(toQString(b->Caption()));
    bool glyph = showGlyph(button_, b->Glyph());
    button_->setToolButtonStyle(!glyph                 ? Qt::ToolButtonTextOnly
                                : b->Caption().empty() ? Qt::ToolButtonIconOnly
                                                       : Qt::ToolButtonTextBesideIcon);
    button_->setAutoRaise(b->Flat());
}

CheckBoxBinding::CheckBoxBinding(QtFront& front, TCheckBox& box, QWidget* parent)
    : ControlBinding(front, box, new QCheckBox(parent)), box_(static_cast<QCheckBox*>(widget())) {
    connect(box_, &QCheckBox::clicked, this, [this] {
        auto* c = static_cast<TCheckBox*>(control_);
        act([c] { c->toggle(); });
    });
}

void CheckBoxBinding::syncContent(Change) {
    auto* c = static_cast<TCheckBox*>(control_);
    box_->setText(toQString(c->Caption()));
    box_->setChecked(c->Checked());
}

}  // namespace duvo
