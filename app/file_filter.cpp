/*
 * Reads the filter as pairs of description and patterns and rewrites each pair as one Qt entry.
 */
#include "app/file_filter.h"

#include <QStringList>

namespace quarvelo::ui {

namespace {

QString EitherCase(const QString& pattern)
{
    QString result;
    for (const QChar c : pattern) {
        // Characters without case pass unchanged: "*.ini" becomes "*.[iI][nN][iI]".
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

}  // namespace

QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Stops before a last description that has no patterns; an empty filter thus gives an empty
    // string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << EitherCase(pattern.trimmed());
        entries << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace quarvelo::ui
