// The desktop's rendering of the game's texts: German without a catalog, a
// catalog's words with the arguments filled in when one is loaded, and the
// English catalog complete, keeping every template's placeholders.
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

// Checks rendered texts against three sources of words: the English catalog from the resources,
// the German templates themselves, and a small translator written here. The first test asks the
// loaded catalog directly without installing it, while the others go through Render and whatever
// language is active. That language is shared by the whole process, so each test that changes it
// goes back to German at its end, and the last test counts on finding German when it starts.
QSet<QString> Placeholders(const QString& text)
{
    // A set, because a translation may reorder or repeat placeholders; "%n minute and %2" gives %n
    // and %2.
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
    // Relies on the ids being consecutive from 0 and on an empty template after the last one. An
    // empty template in the middle would cut the list short.
    for (int k = 0; *Template(static_cast<TextId>(k)) != '\0'; ++k) ids.push_back(static_cast<TextId>(k));
    return ids;
}

TEST(EnglishCatalogTest, EveryTemplateIsTranslatedWithItsPlaceholders)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("quarvelo_en"), QStringLiteral(":/i18n")));
    const std::vector<TextId> ids = AllTextIds();
    // Guards against a list cut short: a size above the number of ResultSeconds means that id and
    // all before it were collected.
    ASSERT_GT(ids.size(), static_cast<std::size_t>(TextId::ResultSeconds));
    for (const TextId id : ids) {
        const QString source = QString::fromUtf8(Template(id));
        // Both plural forms where the template counts.
        for (const int count : source.contains(QLatin1String("%n")) ? std::vector{1, 2} : std::vector{-1}) {
            // The translator picks the plural form for the count but leaves %n in the text, since
            // QCoreApplication fills it in later. That is why the placeholders can still be
            // compared; -1 stands for no count.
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
    // The German wording has two forms for minutes but not for seconds, hence "1 Sekunden", while
    // English has both. Cell 20 lies in row 4, column 4, so cells are not numbered row by row;
    // that would put it in column 2.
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
        // Without a catalog, Render and the core's own German function must agree on every case.
        EXPECT_EQ(Render(c.text).toStdString(), German(c.text));
    }
}

// A catalog of a few entries, as lrelease would build from a .ts file.
class EnglishCatalog : public QTranslator {
public:
    // No file is loaded into this translator, so the base class would report it as empty and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        // QByteArray compares the characters, not the pointers.
        if (QByteArray(context) != kTextContext) return {};
        const QByteArray text(source);
        // Picks the form by the count and leaves %n in place for Qt to replace.
        if (text == Template(TextId::ResultWon))
            return n == 1 ? QStringLiteral("You solved it in %n minute and %2.")
                          : QStringLiteral("You solved it in %n minutes and %2.");
        if (text == Template(TextId::ResultSeconds)) return QStringLiteral("%n s");
        if (text == Template(TextId::RuneConvertedClash))
            return QStringLiteral("Rune %1 invalid: neutral element. Same rune at %2.");
        if (text == Template(TextId::ClashPlace)) return QStringLiteral("row %1, column %2");
        // A null string means no translation here, so Qt falls back to the source text.
        return {};
    }
};

TEST(TextRenderTest, GermanWithoutACatalogAndTheCatalogsWordsWithOne)
{
    Outcome clash;
    clash.Kind = OutcomeKind::Converted;
    clash.Piece = 3;
    clash.Clashes = {CellAt(1, 5), CellAt(2, 6)};
    const Text clashText = *SpokenText(clash);

    EXPECT_EQ(Render(ResultText(Ending::Won, 1, 5)), "Du löst das Quarvelo in 1 Minute und 5 Sekunden.");
    EXPECT_EQ(Render(ResultText(Ending::Won, 4, 5)), "Du löst das Quarvelo in 4 Minuten und 5 Sekunden.");
    EXPECT_EQ(Render(clashText),
              "Rune 3 ungültig: Neutrales Element. Gleiche Rune in Reihe 1, Spalte 5; Reihe 2, Spalte 6.");

    EnglishCatalog english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    // The seconds are a text of their own, translated first to "5 s" and then put in place of %2.
    EXPECT_EQ(Render(ResultText(Ending::Won, 1, 5)), "You solved it in 1 minute and 5 s.");
    EXPECT_EQ(Render(ResultText(Ending::Won, 4, 5)), "You solved it in 4 minutes and 5 s.");
    // Untranslated pieces stay German inside a translated sentence.
    EXPECT_EQ(Render(clashText),
              "Rune 3 invalid: neutral element. Same rune at row 1, column 5; row 2, column 6.");
    // This template has no entry in the small catalog, so it comes out in German although a
    // translator is installed.
    EXPECT_EQ(Render(Text(TextId::UndoneStepsLeft, {NumberArg(2)})), "Schritt zurück, noch 2");
    // The translator is a local object; removing it also gives later tests German again.
    QCoreApplication::removeTranslator(&english);
}

}  // namespace
}  // namespace quarvelo::ui
