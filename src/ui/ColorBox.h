#pragma once
// A colour box with the standard, extended and system colours. Setting the
// selected colour from code runs nothing and keeps the value exactly, listed
// or not; a person's pick runs OnClick, then OnChange.

#include <string>
#include <vector>

#include "ui/Colors.h"
#include "ui/Control.h"

namespace duvo {

struct NamedColor {
    TColor color;
    std::string name;
};

class TColorBox : public TWinControl {
public:
    TColorBox(TComponent* owner, TWinControl* parent, std::string name);

    TColor Selected() const { return selected_; }
    void SetSelected(TColor color);
    // The index of the selected colour in the list, or -1 when it is not listed.
    int ItemIndex() const;
    const std::vector<NamedColor>& colors() const;

    TNotifyEvent OnChange;

    // User action: the person picks the colour at this index of the list.
    void pick(int index);

private:
    TColor selected_ = clBlack;
};

}  // namespace duvo
