#include "qt/FileFilters.h"

#include "qt/QtText.h"

namespace duvo {

QStringList nameFilters(const std::string& filter) {
    QStringList parts = toQString(filter).split(QChar('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
        }
        QString list = QStringLiteral("(") + patterns.join(QChar(' ')) + QStringLiteral(")");
        // Qt reads the patterns from the last parentheses of the name.
        out.push_back(text.endsWith(list) ? text : (text.isEmpty() ? list : text + QChar(' ') + list));
    }
    return out;
}

}  // namespace duvo
