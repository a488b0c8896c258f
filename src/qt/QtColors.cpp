#include "qt/QtColors.h"

#include <array>

namespace duvo {

namespace {

// Indexed by the system colour number. The light 3-D colour is lighter than
// the button face so that a switched-off input stands out from its group.
constexpr std::array<QRgb, 31> kSystemColors = {
    0xD4D0C8,  // clScrollBar
    0x3A6EA5,  // clBackground
    0x0A246A,  // clActiveCaption
    0x808080,  // clInactiveCaption
    0xD4D0C8,  // clMenu
    0xFFFFFF,  // clWindow
    0x000000,  // clWindowFrame
    0x000000,  // clMenuText
    0x000000,  // clWindowText
    0xFFFFFF,  // clCaptionText
    0xD4D0C8,  // clActiveBorder
    0xD4D0C8,  // clInactiveBorder
    0x808080,  // clAppWorkSpace
    0x0A246A,  // clHighlight
    0xFFFFFF,  // clHighlightText
    0xD4D0C8,  // clBtnFace
    0x808080,  // clBtnShadow
    0x808080,  // clGrayText
    0x000000,  // clBtnText
    0xD4D0C8,  // clInactiveCaptionText
    0xFFFFFF,  // clBtnHighlight
    0x404040,  // cl3DDkShadow
    0xE3E3E3,  // cl3DLight
    0x000000,  // clInfoText
    0xFFFFE1,  // clInfoBk
    0xB5B5B5,  // (unused number)
    0x000080,  // clHotLight
    0xA6CAF0,  // clGradientActiveCaption
    0xC0C0C0,  // clGradientInactiveCaption
    0x0A246A,  // clMenuHighlight
    0xD4D0C8,  // clMenuBar
};

}  // namespace

QColor toQColor(TColor color) {
    if (color == clNone) {
        return QColor(Qt::transparent);
    }
    if (color == clDefault) {
        return QColor(kSystemColors[clWindow & 0xFF]);
    }
    if (isSystemColor(color)) {
        std::size_t index = color & 0xFF;
        return QColor(index < kSystemColors.size() ? kSystemColors[index] : kSystemColors[clBtnFace & 0xFF]);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace duvo
