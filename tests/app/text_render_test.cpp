// The desktop's rendering of the game's texts: German without a catalog,
// and a catalog's words with the arguments filled in when one is loaded.
#include "app/text_render.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "board/board.h"
#include "game/outcome.h"

namespace quarvelo::ui {
namespace {

// A catalog of two entries, as lrelease would build from a .ts file.
class EnglishCatalog : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        if (QByteArray(context) != kTextContext) return {};
        const QByteArray text(source);
        if (text == Template(TextId::ResultWon))
            return n == 1 ? QStringLiteral("You solved it in %n minute and %2 seconds.")
                          : QStringLiteral("You solved it in %n minutes and %2 seconds.");
        if (text == Template(TextId::RuneConvertedClash))
            return QStringLiteral("Rune %1 invalid: neutral element. Same rune at %2.");
        if (text == Template(TextId::ClashPlace)) return QStringLiteral("row %1, column %2");
        return {};
    }
};

TEST(TextRender, GermanWithoutACatalogAndTheCatalogsWordsWithOne)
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
    EXPECT_EQ(Render(ResultText(Ending::Won, 1, 5)), "You solved it in 1 minute and 5 seconds.");
    EXPECT_EQ(Render(ResultText(Ending::Won, 4, 5)), "You solved it in 4 minutes and 5 seconds.");
    // Untranslated pieces stay German inside a translated sentence.
    EXPECT_EQ(Render(clashText),
              "Rune 3 invalid: neutral element. Same rune at row 1, column 5; row 2, column 6.");
    EXPECT_EQ(Render(Text(TextId::UndoneStepsLeft, {NumberArg(2)})), "Schritt zurück, noch 2");
    QCoreApplication::removeTranslator(&english);
}

}  // namespace
}  // namespace quarvelo::ui
