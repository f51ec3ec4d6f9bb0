// The language of the program's texts: German, the source of every
// catalog, unless the user prefers another language the program has a
// catalog for.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace quarvelo::ui {

inline constexpr char kSourceLanguage[] = "de";

// The first of the user's preferred languages among `catalogs`, read from
// the environment as gettext reads it: the locale is the first set of
// LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a colon-separated list, replaces
// it as the list of preferences unless that locale is C or POSIX (also
// C.UTF-8) or unset. "en_GB.UTF-8@euro" tries "en_GB", then "en". German
// when nothing matches.
QString PreferredLanguage(const std::function<QString(const char*)>& variable, const QStringList& catalogs);

// The languages the program carries a catalog for.
QStringList CatalogLanguages();

// Installs the program's catalog and Qt's own for `language` (replacing any
// installed before) and sets the matching default locale. Windows made
// afterwards speak it.
void UseLanguage(const QString& language);

}  // namespace quarvelo::ui
