#pragma once
// Controls that show and take no typing: labels, static texts, pictures,
// bevels, progress bars and status bars. A click on a label or a picture is
// the control's click.

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "qt/ControlBinding.h"
#include "qt/PaintedWidgets.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace duvo {

// A caption as a plain label shows it: "&&" is "&", a single "&" marks the
// next letter and does not show.
QString labelText(const std::string& caption);

// A static caption (a label or a static text) as a plain label widget.
class CaptionBinding : public ControlBinding {
    Q_OBJECT
public:
    CaptionBinding(QtFront& front, TControl& control, QWidget* parent);

protected:
    void showCaption(const std::string& caption, TAlignment alignment);

    QLabel* label_;
};

class LabelBinding : public CaptionBinding {
    Q_OBJECT
public:
    LabelBinding(QtFront& front, TLabel& label, QWidget* parent) : CaptionBinding(front, label, parent) {}

protected:
    void syncContent(Change what) override;
    bool fillsBackground() const override;
};

class StaticTextBinding : public CaptionBinding {
    Q_OBJECT
public:
    StaticTextBinding(QtFront& front, TStaticText& text, QWidget* parent)
        : CaptionBinding(front, text, parent) {}

protected:
    void syncContent(Change what) override;
};

class ImageBinding : public ControlBinding {
    Q_OBJECT
public:
    ImageBinding(QtFront& front, TImage& image, QWidget* parent);

protected:
    void syncContent(Change what) override;
    bool fillsBackground() const override { return false; }

private:
    ImageWidget* image_;
};

class BevelBinding : public ControlBinding {
    Q_OBJECT
public:
    BevelBinding(QtFront& front, TBevel& bevel, QWidget* parent);

protected:
    void syncContent(Change what) override;
    bool fillsBackground() const override { return false; }

private:
    BevelWidget* bevel_;
};

class ProgressBarBinding : public ControlBinding {
    Q_OBJECT
public:
    ProgressBarBinding(QtFront& front, TProgressBar& bar, QWidget* parent);

protected:
    void syncContent(Change what) override;
    bool fillsBackground() const override { return false; }

private:
    QProgressBar* bar_;
};

class StatusBarBinding : public ControlBinding {
    Q_OBJECT
public:
    StatusBarBinding(QtFront& front, TStatusBar& bar, QWidget* parent);
    QLabel* textLabel() const { return text_; }

protected:
    void syncContent(Change what) override;

private:
    QStatusBar* bar_;
    QLabel* text_;
};

}  // namespace duvo
