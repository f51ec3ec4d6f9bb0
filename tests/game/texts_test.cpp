// The words the game makes for a player: each German rendering byte for
// byte, and the outcome each verb reports, told as a screen reader hears it.
#include "game/texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/game_internal.h"
#include "game/outcome.h"
#include "play_board.h"
#include "support/temp_folder.h"

namespace quarvelo {
namespace {

using testing_support::Placed;
using testing_support::PlayBoard;
using testing_support::SolvedValue;

// Checks the game's wording on two levels: German turns a Text into the final string, and
// SpokenText first picks the Text for an Outcome, or none if there is nothing to say. The tables
// feed both with values built by hand. The later tests get their outcomes from the game's own
// verbs on a small board, so they also show that a verb fills in what the sentence needs. Spoken
// joins the two steps and writes <silent> for no text, which keeps silence apart from an empty
// sentence.
std::string Spoken(const Outcome& outcome)
{
    const std::optional<Text> text = SpokenText(outcome);
    return text ? German(*text) : std::string("<silent>");
}

// Fills only the fields these sentences use and leaves Cell at its default. Without the last
// arguments it is a placement with no clash in a game that goes on.
Outcome Placement(OutcomeKind kind, int piece, std::vector<int> clashes = {}, Ending end = Ending::None,
                  int minutes = 0, int seconds = 0)
{
    Outcome outcome;
    outcome.Kind = kind;
    outcome.Piece = piece;
    outcome.Clashes = std::move(clashes);
    outcome.End = end;
    outcome.Minutes = minutes;
    outcome.Seconds = seconds;
    return outcome;
}

TEST(Texts, GermanRenderingIsTheGamesOwnWording)
{
    struct Case {
        Text text;
        const char* german;
    };
    // In TileText the first flag adds "markiert" and the second "hervorgehoben", in that order if
    // both are set. The minute is singular only at 1, while the second stays plural even at 1, as
    // the row with 12 and 1 shows. An argument may be a text itself: ClockInvalid is rendered
    // first and then put into the LoadFailed sentence.
    const Case cases[] = {
        {ContentText(Empty), "leer"},
        {ContentText(4), "Rune 4"},
        {ContentText(Neutral), "Neutrales Element"},
        {ContentText(Current), "Aktuelle Position"},
        {ContentText(kMysteryContent), "Geheimnisvolles Element"},
        // Cell 3 is row 2, column 1 of box 1; cell 20 row 4, column 4 of box 4.
        {TileText(3, Empty, false, false), "Feld 1, Reihe 2, Spalte 1: leer"},
        {TileText(20, Current, false, false), "Feld 4, Reihe 4, Spalte 4: Aktuelle Position"},
        {TileText(20, 2, true, false), "Feld 4, Reihe 4, Spalte 4: Rune 2, markiert"},
        {TileText(20, Neutral, false, true), "Feld 4, Reihe 4, Spalte 4: Neutrales Element, hervorgehoben"},
        {TileText(20, 2, true, true), "Feld 4, Reihe 4, Spalte 4: Rune 2, markiert, hervorgehoben"},
        {ResultText(Ending::Won, 1, 5), "Du löst das Quarvelo in 1 Minute und 5 Sekunden."},
        {ResultText(Ending::Won, 0, 59), "Du löst das Quarvelo in 0 Minuten und 59 Sekunden."},
        {ResultText(Ending::Won, 12, 1), "Du löst das Quarvelo in 12 Minuten und 1 Sekunden."},
        {ResultText(Ending::Lost, 3, 4), "Schade...leider nicht erfolgreich gelöst!"},
        {Text(TextId::UndoStepsBeforeGame), "'Schritt zurück' verbleibend: "},
        {Text(TextId::UndoStepsLeft, {NumberArg(0)}), "\"Schritt zurück\" verbleibend: 0"},
        {Text(TextId::Possible), "möglich"},
        {Text(TextId::Impossible), "unmöglich"},
        {Text(TextId::SolutionsOpen, {NumberArg(0)}), "0 Lösungswege offen"},
        {Text(TextId::SolutionsOpenCapped, {NumberArg(10000)}), "10000< Lösungswege offen"},
        {Text(TextId::SaveFailed, {StringArg("Kein Platz.")}),
         "Das Spiel konnte nicht gespeichert werden.\n\rKein Platz."},
        {Text(TextId::LoadFailed, {TextArgOf(TextId::ClockInvalid)}),
         "Der Spielstand konnte nicht geladen werden.\n\rDie Spielzeit ist ungültig."},
        // An argument's own per cent signs stay as they are.
        {Text(TextId::LoadFailed, {StringArg("%1 %n")}),
         "Der Spielstand konnte nicht geladen werden.\n\r%1 %n"},
    };
    for (const Case& c : cases) EXPECT_EQ(German(c.text), c.german);
}

TEST(Texts, OutcomesAreToldInOneSentenceEach)
{
    struct Case {
        Outcome outcome;
        const char* spoken;
    };
    // Only the 2, the steps left, is spoken; the 8 does not appear in the sentence.
    Outcome undone = UndoneTo(8, 2);
    // Clashes follow the placement as one more sentence, with several cells joined by semicolons
    // after a single "Gleiche Rune in". The result of an ended game comes last. Level 0 has no
    // name to add, and place 0 means that the entry missed the list.
    const Case cases[] = {
        {Placement(OutcomeKind::Placed, 3), "Rune 3 gesetzt."},
        {Placement(OutcomeKind::Placed, Neutral), "Neutrales Element gesetzt."},
        {Placement(OutcomeKind::Converted, 4), "Rune 4 ungültig: Neutrales Element."},
        {Placement(OutcomeKind::Converted, 3, {CellAt(2, 6)}),
         "Rune 3 ungültig: Neutrales Element. Gleiche Rune in Reihe 2, Spalte 6."},
        {Placement(OutcomeKind::Converted, 5, {CellAt(1, 5), CellAt(3, 2)}),
         "Rune 5 ungültig: Neutrales Element. Gleiche Rune in Reihe 1, Spalte 5; Reihe 3, Spalte 2."},
        {Placement(OutcomeKind::Placed, 1, {}, Ending::Lost),
         "Rune 1 gesetzt. Schade...leider nicht erfolgreich gelöst!"},
        {Placement(OutcomeKind::Placed, 2, {}, Ending::Won, 1, 5),
         "Rune 2 gesetzt. Du löst das Quarvelo in 1 Minute und 5 Sekunden."},
        {undone, "Schritt zurück, noch 2"},
        {StartedAt(1), "Neues Spiel, Einfach"},
        {StartedAt(2), "Neues Spiel, Klassisch"},
        {StartedAt(3), "Neues Spiel, Schwer"},
        {StartedAt(0), "Neues Spiel"},
        {LoadedFrom("a.ini"), "Spiel geladen"},
        {EnteredAt(3), "Eingetragen auf Platz 3"},
        {EnteredAt(0), "Nicht unter den besten fünf"},
        {MovedTo(5), "<silent>"},
        {SavedTo("a.ini"), "<silent>"},
        {RefusedWith(TextId::CannotSaveNow), "<silent>"},
        {Outcome{}, "<silent>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Spoken(c.outcome), c.spoken);
}

// The player's own cell is framed too, but never named among the clashes.
TEST(Texts, AClashNamesTheOtherRuneOnly)
{
    // Both cells are in row 1, so a 3 in column 2 clashes with the 3 in column 5.
    PlayBoard t({{CellAt(1, 5), 3}}, CellAt(1, 2));
    const Outcome outcome = t.game.PlaceRune(3);
    // Stops the test here if the rune was allowed to stand, since the sentence below exists only
    // for a conversion.
    ASSERT_EQ(outcome.Kind, OutcomeKind::Converted);
    // The outcome carries the player's cell separately, which is why the clash list can leave it
    // out.
    EXPECT_EQ(outcome.Cell, CellAt(1, 2));
    EXPECT_EQ(Spoken(outcome), "Rune 3 ungültig: Neutrales Element. Gleiche Rune in Reihe 1, Spalte 5.");
}

TEST(Texts, ACellIsNamedAsTheWindowShowsIt)
{
    PlayBoard t({{CellAt(1, 5), 3}, {CellAt(4, 4), 5}}, CellAt(1, 2));
    // The rune behind the mysterious element stays unsaid.
    StateOf(t.game).Window.Pictures.Place(kMystery, CellAt(4, 4));
    // The cell's value is still 5, but the picture lying over it decides the name. Boxes are
    // counted down the board first and then across: row 4, column 4 is in box 4, while row 1,
    // column 5 is in box 5.
    EXPECT_EQ(German(t.game.CellName(CellAt(4, 4))), "Feld 4, Reihe 4, Spalte 4: Geheimnisvolles Element");
    EXPECT_EQ(German(t.game.CellName(CellAt(1, 2))), "Feld 1, Reihe 1, Spalte 2: Aktuelle Position");
    EXPECT_EQ(German(t.game.CellName(CellAt(1, 5))), "Feld 5, Reihe 1, Spalte 5: Rune 3");

    t.game.PlaceRune(3);  // clashes with the rune in its row
    // The rune that was there first keeps its name and gains both notes; only the newly placed one
    // is converted.
    EXPECT_EQ(German(t.game.CellName(CellAt(1, 5))),
              "Feld 5, Reihe 1, Spalte 5: Rune 3, markiert, hervorgehoben");
}

TEST(Texts, VerbsReportWhatHappened)
{
    // A fitting rune, then undo, then a click on an occupied cell.
    PlayBoard t({{CellAt(1, 5), 3}}, CellAt(1, 2));
    // A 4 does not clash with the 3 in the same row, so it stands.
    const Outcome placed = t.game.PlaceRune(4);
    EXPECT_EQ(placed.Kind, OutcomeKind::Placed);
    EXPECT_EQ(Spoken(placed), "Rune 4 gesetzt.");
    EXPECT_EQ(Spoken(t.game.Undo()), "Schritt zurück, noch 2");
    // Two steps are still left, but an undo also needs a placement made since the last one.
    EXPECT_EQ(t.game.Undo().Kind, OutcomeKind::Nothing) << "nothing left to take back";
    EXPECT_EQ(t.game.ClickCell(CellAt(1, 5)).Kind, OutcomeKind::Nothing);
    // The free cell in the far corner takes the current position, unlike the occupied one before
    // it.
    EXPECT_EQ(t.game.ClickCell(CellAt(6, 6)).Kind, OutcomeKind::Moved);

    // The last free cell filled with neutral elements: lost, told last.
    PlayBoard full(testing_support::SolvedBoard({36}, {1, 2}), 36);
    // Cells 1 and 2 are neutral already, so this third neutral element fills the board and loses
    // the game.
    const Outcome lost = full.game.PlaceNeutral();
    EXPECT_EQ(lost.End, Ending::Lost);
    EXPECT_EQ(Spoken(lost), "Neutrales Element gesetzt. Schade...leider nicht erfolgreich gelöst!");
}

TEST(Texts, AWinIsToldBeforeTheListOpensAndTheEntryTellsItsPlace)
{
    testing_support::TempFolder folder;
    PlayBoard t(testing_support::SolvedBoard({36}), 36);
    // Points the game at the temporary folder before the win and the high score entry, so the test
    // does not work in the real program folder.
    t.game.ProgramDirectory = folder.path();
    // The clock must be set before the placement, because the winning move puts its time into the
    // outcome: 2 and 7 become "2 Minuten und 7 Sekunden".
    StateOf(t.game).ClockMinutes = 2;
    StateOf(t.game).ClockSeconds = 7;
    const Outcome won = t.game.PlaceRune(SolvedValue(36));
    EXPECT_EQ(won.End, Ending::Won);
    // Guards the access to wins[0] below and shows that the dialog was opened exactly once.
    ASSERT_EQ(t.dialogs.wins.size(), 1u);
    // The dialog is handed an outcome that reads the same as the one the verb returns, so both
    // ways of telling the win agree.
    EXPECT_EQ(Spoken(t.dialogs.wins[0]), Spoken(won));
    EXPECT_EQ(Spoken(won), "Rune " + std::to_string(SolvedValue(36)) +
                               " gesetzt. Du löst das Quarvelo in 2 Minuten und 7 Sekunden.");
    // The label shows the result sentence alone, without the part about the rune.
    EXPECT_EQ(t.game.State().Window.Label1.Caption, "Du löst das Quarvelo in 2 Minuten und 7 Sekunden.");

    // Entering a name comes after the win and gives an outcome of its own, which tells the place
    // reached.
    EXPECT_EQ(Spoken(t.game.EnterHighScore("Anna")), "Eingetragen auf Platz 1");
}

}  // namespace
}  // namespace quarvelo
