#pragma once
// Static captions: TLabel draws on its parent (it never covers a windowed
// control and takes no focus); TStaticText is a window of its own. Both size
// themselves to their text while AutoSize is on. A caption may hold "\r\n".

#include <string>

#include "ui/Control.h"

namespace duvo {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    TLabel(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

protected:
    void fontChanged() override { adjustSize(); }

private:
    void adjustSize();

    std::string caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TStaticText : public TWinControl {
public:
    TStaticText(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

protected:
    void fontChanged() override { adjustSize(); }

private:
    void adjustSize();

    std::string caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// The size of a caption in a font, by the platform's measure (none without an application).
bool measureCaption(const std::string& caption, const TFont& font, int& width, int& height);

}  // namespace duvo
