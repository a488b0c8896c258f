#pragma once
// A check box. Setting Checked from code runs OnClick when the state changes,
// also on a disabled box; the failure of that reaction reaches the caller.

#include <string>

#include "ui/Control.h"

namespace duvo {

class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // User action: the person ticks or unticks the box.
    void toggle() { clickByUser(); }

protected:
    void userClick() override { SetChecked(!checked_); }
    void keyPressDefault(char32_t key) override;

private:
    std::string caption_;
    bool checked_ = false;
};

}  // namespace duvo
