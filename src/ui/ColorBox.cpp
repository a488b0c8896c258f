#include "ui/ColorBox.h"

namespace duvo {

const std::vector<NamedColor>& TColorBox::colors() const {
    static const std::vector<NamedColor> list = {
        {clBlack, "Black"},
        {clMaroon, "Maroon"},
        {clGreen, "Green"},
        {clOlive, "Olive"},
        {clNavy, "Navy"},
        {clPurple, "Purple"},
        {clTeal, "Teal"},
        {clGray, "Gray"},
        {clSilver, "Silver"},
        {clRed, "Red"},
        {clLime, "Lime"},
        {clYellow, "Yellow"},
        {clBlue, "Blue"},
        {clFuchsia, "Fuchsia"},
        {clAqua, "Aqua"},
        {clWhite, "White"},
        {clMoneyGreen, "Money Green"},
        {clSkyBlue, "Sky Blue"},
        {clCream, "Cream"},
        {clMedGray, "Medium Gray"},
        {clActiveBorder, "Active Border"},
        {clActiveCaption, "Active Caption"},
        {clAppWorkSpace, "Application Workspace"},
        {clBackground, "Background"},
        {clBtnFace, "Button Face"},
        {clBtnHighlight, "Button Highlight"},
        {clBtnShadow, "Button Shadow"},
        {clBtnText, "Button Text"},
        {clCaptionText, "Caption Text"},
        {clGradientActiveCaption, "Gradient Active Caption"},
        {clGradientInactiveCaption, "Gradient Inactive Caption"},
        {clGrayText, "Gray Text"},
        {clHighlight, "Highlight Background"},
        {clHighlightText, "Highlight Text"},
        {clHotLight, "Hot Light"},
        {clInactiveBorder, "Inactive Border"},
        {clInactiveCaption, "Inactive Caption"},
        {clInactiveCaptionText, "Inactive Caption Text"},
        {clInfoBk, "Info Background"},
        {clInfoText, "Info Text"},
        {clMenu, "Menu Background"},
        {clMenuBar, "Menu Bar"},
        {clMenuHighlight, "Menu Highlight"},
        {clMenuText, "Menu Text"},
        {clScrollBar, "Scroll Bar"},
        {cl3DDkShadow, "3D Dark Shadow"},
        {cl3DLight, "3D Light"},
        {clWindow, "Window Background"},
        {clWindowFrame, "Window Frame"},
        {clWindowText, "Window Text"},
    };
    return list;
}

TColorBox::TColorBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 145, 22);
}

void TColorBox::SetSelected(TColor color) {
    update(selected_, color, Change::ItemIndex);
}

int TColorBox::ItemIndex() const {
    const auto& list = colors();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].color == selected_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TColorBox::pick(int index) {
    userAction([this, index] {
        if (index < 0 || index >= static_cast<int>(colors().size())) {
            return;
        }
        SetSelected(colors()[static_cast<std::size_t>(index)].color);
        Click();
        if (OnChange) {
            OnChange(this);
        }
    });
}

}  // namespace duvo
