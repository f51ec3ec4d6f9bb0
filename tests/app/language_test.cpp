// Which catalog the program speaks, from the environment as gettext reads it.
#include "app/language.h"

#include <gtest/gtest.h>

#include <QHash>

namespace quarvelo::ui {
namespace {

// One environment and the language it must lead to. Variables that are not listed count as not
// set, and the reason is printed when the case fails.
struct Case {
    const char* why;
    QHash<QString, QString> environment;
    const char* expected;
};

TEST(PreferredLanguageTest, FollowsGettextOrderAndFallsBackToGerman)
{
    // The catalogs are passed in, so the cases do not depend on which ones the program carries.
    const QStringList catalogs{QStringLiteral("de"), QStringLiteral("en")};
    // The cases build on each other: first no locale or C, then the parts of a locale name, then
    // which variable wins, then the LANGUAGE list. In "fr:de_CH:en" French has no catalog, de_CH
    // is cut down to de and matches, and en is no longer reached.
    const Case cases[] = {
        {"nothing set is the C locale", {}, "de"},
        {"C", {{"LANG", "C"}}, "de"},
        {"C.UTF-8 counts as C", {{"LANG", "C.UTF-8"}}, "de"},
        {"POSIX", {{"LC_ALL", "POSIX"}}, "de"},
        {"LANGUAGE is ignored under C", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "de"},
        {"LANGUAGE is ignored without a locale", {{"LANGUAGE", "en"}}, "de"},
        {"LANG with territory and encoding", {{"LANG", "en_GB.UTF-8"}}, "en"},
        {"modifier dropped", {{"LANG", "en_IE@euro"}}, "en"},
        {"German locale", {{"LANG", "de_AT.UTF-8"}}, "de"},
        {"no catalog for French", {{"LANG", "fr_FR.UTF-8"}}, "de"},
        {"LC_MESSAGES before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "de"},
        {"LC_ALL=C wins over LC_MESSAGES", {{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "de"},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {"first of LANGUAGE with a catalog", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de_CH:en"}}, "de"},
        {"LANGUAGE skips empty entries", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::fr::en_GB"}}, "en"},
        {"LANGUAGE replaces the locale's language", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, "de"},
        {"empty LANGUAGE leaves the locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, "en"},
    };
    for (const Case& c : cases) {
        // Answers from the case's table instead of the process environment, so the machine's own
        // locale has no influence. A missing name gives a null string.
        const auto variable = [&c](const char* name) {
            return c.environment.value(QString::fromLatin1(name));
        };
        EXPECT_EQ(PreferredLanguage(variable, catalogs), QString::fromLatin1(c.expected)) << c.why;
    }
}

TEST(PreferredLanguageTest, ProgramCarriesGermanAndEnglish)
{
    // The comparison includes the order, German before English.
    EXPECT_EQ(CatalogLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
}

}  // namespace
}  // namespace quarvelo::ui
