/*
 * Chooses a language and then switches the running application to it. PreferredLanguage works only
 * on the lookup function and the catalog list it is given, and its result is either an entry of
 * that list or the source language. UseLanguage takes such a result and replaces the translators,
 * which it recognizes by their object name.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarvelo::ui {

namespace {

constexpr char kCatalogFolder[] = ":/i18n";

// An empty locale counts as C, which covers an environment where none of the variables is set.
bool IsCLocale(const QString& locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

// "en_GB.UTF-8@euro" gives "en_GB" and then "en".
QStringList Candidates(QString entry)
{
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    // An entry such as "C" in LANGUAGE gives no candidates, so the search moves on to the next
    // one.
    if (entry.isEmpty() || IsCLocale(entry)) return {};
    QStringList result{entry};
    const QString language = entry.section(QLatin1Char('_'), 0, 0);
    if (language != entry) result.append(language);
    return result;
}

}  // namespace

QString PreferredLanguage(const std::function<QString(const char*)>& variable, const QStringList& catalogs)
{
    QString locale;
    // A variable that is set but empty is passed over like an unset one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) break;
    }
    if (IsCLocale(locale)) return QString::fromLatin1(kSourceLanguage);

    QStringList preferences = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (preferences.isEmpty()) preferences.append(locale);
    // Both forms of one preference are tried before the next: with "fr_CA:en" and catalogs for fr
    // and en, fr wins.
    for (const QString& preference : preferences)
        for (const QString& candidate : Candidates(preference))
            if (catalogs.contains(candidate)) return candidate;
    return QString::fromLatin1(kSourceLanguage);
}

QStringList CatalogLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(QString::fromLatin1(kCatalogFolder)).entryList({QStringLiteral("quarvelo_*.qm")}, QDir::Files);
    // The prefix has 9 characters and the ending 3: of the 14 in "quarvelo_en.qm", 2 are left,
    // "en".
    for (const QString& file : files)
        languages.append(file.mid(9, file.size() - 9 - 3));  // quarvelo_<language>.qm
    return languages;
}

void UseLanguage(const QString& language)
{
    // The application object must exist by now, as it becomes the parent of the translators.
    QCoreApplication* app = QCoreApplication::instance();
    const QString ownName = QStringLiteral("QuarveloCatalog");
    // The catalogs of an earlier language go; the application owns them.
    for (QTranslator* earlier : app->findChildren<QTranslator*>(ownName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    const QLocale locale(language);
    // A plain QLocale() yields this default, so the file dialog's dates and sizes follow it.
    QLocale::setDefault(
        language == QLatin1String(kSourceLanguage) ? QLocale(QLocale::German, QLocale::Germany) : locale);

    // A translator that loads nothing is deleted again, so a missing catalog leaves the source
    // texts in place.
    const auto install = [app, &ownName](const std::function<bool(QTranslator&)>& load) {
        auto* translator = new QTranslator(app);
        translator->setObjectName(ownName);
        if (load(*translator))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    install([&language](QTranslator& t) {
        return t.load(QStringLiteral("quarvelo_") + language, QString::fromLatin1(kCatalogFolder));
    });
    // Yes/No and the file dialogs, where Qt's translations are installed.
    install([&locale](QTranslator& t) {
        // Loading by locale also tries less specific names, so "en_GB" can find a catalog for
        // "en".
        return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

}  // namespace quarvelo::ui
