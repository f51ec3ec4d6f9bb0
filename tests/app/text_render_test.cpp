// The game's texts through the English catalog: every template has a
// translation that keeps its placeholders, and Render fills the plural
// forms and the nested texts.
#include "app/text_render.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include "app/language.h"
#include "board/board.h"
#include "game/outcome.h"

namespace quarvelo::ui {
namespace {

QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9n]"));
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Every id from the first on has a template; the table ends where they do.
std::vector<TextId> AllTextIds()
{
    std::vector<TextId> ids;
    for (int k = 0; *Template(static_cast<TextId>(k)) != '\0'; ++k) ids.push_back(static_cast<TextId>(k));
    return ids;
}

TEST(EnglishCatalogTest, EveryTemplateIsTranslatedWithItsPlaceholders)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("quarvelo_en"), QStringLiteral(":/i18n")));
    const std::vector<TextId> ids = AllTextIds();
    ASSERT_GT(ids.size(), static_cast<std::size_t>(TextId::ResultSeconds));
    for (const TextId id : ids) {
        const QString source = QString::fromUtf8(Template(id));
        // Both plural forms where the template counts.
        for (const int count : source.contains(QLatin1String("%n")) ? std::vector{1, 2} : std::vector{-1}) {
            const QString translation = english.translate(kTextContext, Template(id), nullptr, count);
            EXPECT_FALSE(translation.isEmpty()) << "untranslated: " << source.toStdString();
            EXPECT_EQ(Placeholders(translation), Placeholders(source))
                << source.toStdString() << " -> " << translation.toStdString();
        }
    }
}

TEST(EnglishCatalogTest, RenderPicksPluralFormsAndFillsNestedTexts)
{
    struct Case {
        Text text;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {ResultText(Ending::Won, 1, 1), "You solved the Quarvelo in 1 minute and 1 second.",
         "Du löst das Quarvelo in 1 Minute und 1 Sekunden."},
        {ResultText(Ending::Won, 0, 59), "You solved the Quarvelo in 0 minutes and 59 seconds.",
         "Du löst das Quarvelo in 0 Minuten und 59 Sekunden."},
        {ResultText(Ending::Lost, 3, 4), "Too bad... not solved this time!",
         "Schade...leider nicht erfolgreich gelöst!"},
        {TileText(20, Current, true, false), "Box 4, row 4, column 4: Current position, marked",
         "Feld 4, Reihe 4, Spalte 4: Aktuelle Position, markiert"},
        {Text(TextId::RuneConvertedClash,
              {NumberArg(3), ListArg({Text(TextId::ClashPlace, {NumberArg(1), NumberArg(2)}),
                                      Text(TextId::ClashPlace, {NumberArg(4), NumberArg(5)})})}),
         "Rune 3 invalid: neutral element. Same rune in row 1, column 2; row 4, column 5.",
         "Rune 3 ungültig: Neutrales Element. Gleiche Rune in Reihe 1, Spalte 2; Reihe 4, Spalte 5."},
        // The same template in both languages, with texts inside it.
        {Text(TextId::OutcomeWithResult,
              {TextArgOf(Text(TextId::NeutralPlaced)), TextArgOf(ResultText(Ending::Lost, 0, 0))}),
         "Neutral element placed. Too bad... not solved this time!",
         "Neutrales Element gesetzt. Schade...leider nicht erfolgreich gelöst!"},
        // A file error is the system's own: "%2" in it stays as it is.
        {Text(TextId::SaveFailed, {StringArg("Datei %2 fehlt")}),
         "The game could not be saved.\n\rDatei %2 fehlt",
         "Das Spiel konnte nicht gespeichert werden.\n\rDatei %2 fehlt"},
    };
    UseLanguage(QStringLiteral("en"));
    for (const Case& c : cases) EXPECT_EQ(Render(c.text).toStdString(), c.english);
    // The German catalog gives the core's own wording, byte for byte.
    UseLanguage(QString::fromLatin1(kSourceLanguage));
    for (const Case& c : cases) {
        EXPECT_EQ(Render(c.text).toStdString(), c.german);
        EXPECT_EQ(Render(c.text).toStdString(), German(c.text));
    }
}

}  // namespace
}  // namespace quarvelo::ui
