#include "qt/QtFonts.h"

#include <QStringList>

#include "qt/QtText.h"

namespace duvo {

QString screenFamily(const std::string& name) {
    struct Substitute {
        const char* windows;
        const char* installed;
    };
    static const Substitute substitutes[] = {
        {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},
        {"verdana", "DejaVu Sans"},
        {"segoe ui", "Liberation Sans"},
        {"arial narrow", "Liberation Sans Narrow"},
        {"times new roman", "Liberation Serif"},
        {"ms serif", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"comic sans ms", "DejaVu Sans"},
    };
    QString key = toQString(name).trimmed().toLower();
    for (const Substitute& s : substitutes) {
        if (key == QLatin1String(s.windows)) {
            return QString::fromLatin1(s.installed);
        }
    }
    return key.isEmpty() ? QStringLiteral("Liberation Sans") : toQString(name);
}

int fontPixels(int points) {
    return (points * 96 + 36) / 72;
}

QFont toQFont(const TFont& font) {
    QFont f;
    f.setFamilies(QStringList{screenFamily(font.Name), QStringLiteral("Liberation Sans")});
    f.setPixelSize(std::max(1, fontPixels(font.Size)));
    f.setBold(font.Style.Bold);
    f.setItalic(font.Style.Italic);
    f.setUnderline(font.Style.Underline);
    f.setStrikeOut(font.Style.StrikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

}  // namespace duvo
