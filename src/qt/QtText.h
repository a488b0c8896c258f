#pragma once
// The model keeps UTF-8 texts with "\r\n" line breaks; Qt keeps QString.

#include <QString>
#include <string>

namespace duvo {

inline QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
