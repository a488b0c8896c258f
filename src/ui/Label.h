#pragma once
// Static captions: TLabel draws on its parent (it never covers a windowed
// control and takes no focus); TStaticText is a window of its own. Both size
// themselves to their text while AutoSize is on. A caption may hold "\r\n".

#include <string>
#include <utility>

#include "ui/Control.h"

namespace duvo {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The size of a caption in a font, by the platform's measure (none without an application).
bool measureCaption(const std::string& caption, const TFont& font, int& width, int& height);

// What both static captions hold: the caption, its alignment, and a size that
// follows the text.
template <class Base>
class StaticCaption : public Base {
public:
    using Base::Base;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        if (this->update(caption_, std::move(caption), Change::Caption)) {
            adjustSize();
        }
    }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) {
        autoSize_ = on;
        adjustSize();
    }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { this->assign(alignment_, a); }

protected:
    void fontChanged() override { adjustSize(); }
    // The size follows the text now.
    virtual bool fitsText() const { return autoSize_; }
    void adjustSize() {
        int w = 0;
        int h = 0;
        if (fitsText() && measureCaption(caption_, this->Font(), w, h)) {
            this->SetBounds(this->Left(), this->Top(), w, h);
        }
    }

private:
    std::string caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TLabel : public StaticCaption<TControl> {
public:
    TLabel(TComponent* owner, TWinControl* parent, std::string name);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    // A wrapped caption keeps the label's width and height.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

protected:
    bool fitsText() const override { return AutoSize() && !wordWrap_; }

private:
    bool transparent_ = false;
    bool wordWrap_ = false;
};

class TStaticText : public StaticCaption<TWinControl> {
public:
    TStaticText(TComponent* owner, TWinControl* parent, std::string name);
};

}  // namespace duvo
