#include "qt/ClassicStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include "qt/QtColors.h"

namespace duvo {

namespace {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter && widget) {
            uint c = widget->property(kPasswordCharProperty).toUInt();
            if (c != 0) {
                return static_cast<int>(c);
            }
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPalette classicPalette() {
    QPalette pal;
    auto set = [&](QPalette::ColorRole role, TColor color) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, role, toQColor(color));
        }
    };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    set(QPalette::BrightText, clWhite);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, r, toQColor(clGrayText));
    }
    return pal;
}

}  // namespace

void applyClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(classicFont());
}

QFont classicFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

int captionWidth(const QString& caption) {
    // A title bar's bold font, and its icon, three buttons and edges.
    constexpr int kTitleFontPixels = 13;
    constexpr int kFrameParts = 112;
    QFont title = classicFont();
    title.setPixelSize(kTitleFontPixels);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kFrameParts;
}

}  // namespace duvo
