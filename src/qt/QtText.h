#pragma once
// The model keeps UTF-8 texts with "\r\n" line breaks; Qt keeps QString.

#include <QString>
#include <string>

#include "common/Utf8.h"

namespace duvo {

// Through the program's decoder, so that a widget shows the characters the
// model counts.
inline QString toQString(const std::string& text) {
    std::u32string chars = decodeUtf8(text);
    return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
}

inline std::string toStd(const QString& text) {
    return text.toStdString();
}

// A caption with its "\r\n" breaks as Qt shows lines.
inline QString toQLines(const std::string& text) {
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace duvo
