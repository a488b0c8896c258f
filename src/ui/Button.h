#pragma once
// Push buttons. Click() runs OnClick at once whatever the button's visible and
// enabled state (hidden buttons are the windows' named routines); a button
// with a ModalResult first sets it on its form, which ends a modal showing.

#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Picture.h"

namespace duvo {

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    // Enter anywhere in the form clicks the default button.
    bool Default() const { return default_; }
    void SetDefault(bool on);

    void Click() override;

protected:
    bool defaultButton() const override { return default_; }
    void keyDownDefault(std::uint16_t& key, TShiftState shift) override;
    void keyPressDefault(char32_t key) override;

private:
    std::string caption_;
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
};

// A button with a picture beside its caption.
class TBitBtn : public TButton {
public:
    TBitBtn(TComponent* owner, TWinControl* parent, std::string name);

    const TPicture& Glyph() const { return glyph_; }
    void SetGlyph(TPicture glyph);

private:
    TPicture glyph_;
};

// A toolbar button: drawn on its parent, never focused.
class TSpeedButton : public TControl {
public:
    TSpeedButton(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const TPicture& Glyph() const { return glyph_; }
    void SetGlyph(TPicture glyph);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);

private:
    std::string caption_;
    TPicture glyph_;
    bool flat_ = false;
};

}  // namespace duvo
