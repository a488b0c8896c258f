#include "qt/StaticBindings.h"

#include "qt/QtText.h"

namespace duvo {

QString labelText(const std::string& caption) {
    QString in = toQLines(caption);
    QString out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QChar('&') && i + 1 < in.size()) {
            ++i;
        }
        out += in[i];
    }
    return out;
}

namespace {

Qt::Alignment alignment(TAlignment a) {
    switch (a) {
        case TAlignment::taRightJustify:
            return Qt::AlignRight;
        case TAlignment::taCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace

CaptionBinding::CaptionBinding(QtFront& front, TControl& control, QWidget* parent)
    : ControlBinding(front, control, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setMargin(0);
    label_->setIndent(0);
    takeClicks(label_);
}

void CaptionBinding::showCaption(const std::string& caption, TAlignment a) {
    label_->setText(labelText(caption));
    label_->setAlignment(alignment(a) | Qt::AlignTop);
}

bool LabelBinding::fillsBackground() const {
    return !static_cast<TLabel*>(control_)->Transparent();
}

void LabelBinding::syncContent(Change) {
    auto* l = static_cast<TLabel*>(control_);
    showCaption(l->Caption(), l->Alignment());
    label_->setWordWrap(l->WordWrap());
    label_->setAutoFillBackground(fillsBackground());
}

void StaticTextBinding::syncContent(Change) {
    auto* t = static_cast<TStaticText*>(control_);
    showCaption(t->Caption(), t->Alignment());
}

ImageBinding::ImageBinding(QtFront& front, TImage& image, QWidget* parent)
    : ControlBinding(front, image, new ImageWidget(parent)), image_(static_cast<ImageWidget*>(widget())) {
    takeClicks(image_);
}

void ImageBinding::syncContent(Change) {
    auto* i = static_cast<TImage*>(control_);
    image_->setLook({i->Picture(), i->Stretch(), i->Proportional(), i->Center(), i->Transparent()});
}

BevelBinding::BevelBinding(QtFront& front, TBevel& bevel, QWidget* parent)
    : ControlBinding(front, bevel, new BevelWidget(parent)), bevel_(static_cast<BevelWidget*>(widget())) {
    bevel_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelBinding::syncContent(Change) {
    auto* b = static_cast<TBevel*>(control_);
    bevel_->setLook(b->Shape(), b->Style());
}

ProgressBarBinding::ProgressBarBinding(QtFront& front, TProgressBar& bar, QWidget* parent)
    : ControlBinding(front, bar, new QProgressBar(parent)), bar_(static_cast<QProgressBar*>(widget())) {
    bar_->setTextVisible(false);
    bar_->setFocusPolicy(Qt::NoFocus);
}

void ProgressBarBinding::syncContent(Change) {
    auto* b = static_cast<TProgressBar*>(control_);
    bar_->setRange(b->Min(), b->Max());
    bar_->setValue(b->Position());
}

StatusBarBinding::StatusBarBinding(QtFront& front, TStatusBar& bar, QWidget* parent)
    : ControlBinding(front, bar, new QStatusBar(parent)),
      bar_(static_cast<QStatusBar*>(widget())),
      text_(new QLabel(bar_)) {
    bar_->setSizeGripEnabled(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    text_->setTextFormat(Qt::PlainText);
    bar_->addWidget(text_, 1);
}

void StatusBarBinding::syncContent(Change) {
    text_->setText(toQString(static_cast<TStatusBar*>(control_)->SimpleText()));
}

}  // namespace duvo
