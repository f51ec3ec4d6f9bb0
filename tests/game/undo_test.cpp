// Taking back the latest placement.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/game_internal.h"
#include "game/play_board.h"

namespace quarvelo {
namespace {

using testing_support::PlayBoard;
using testing_support::SameState;
using testing_support::SolvedBoard;
using testing_support::SolvedValue;

// Places something, takes it back with Undo and checks that board, picture pools, marks, button
// and label are as they were, apart from the step used up. The table runs one test body over the
// three ways to fill a cell, since each draws on a pool that Undo must wind back. The single tests
// cover a position moved in between, the last step, a second undo in a row and a finished game. An
// undo works only once per placement and not after the end.
struct UndoCase {
    const char* name;
    std::function<void(Game&)> place;  // fills cell 1
    int kind;                          // the pool the placement drew on
    int picture;                       // the picture it took
};

// Cell 14 holds rune 3, so rune 3 in cell 1 is converted.
const UndoCase kUndoCases[] = {
    {"RuneThatStands", [](Game& g) { g.PlaceRune(5); }, 5, 72},
    {"ConvertedRune", [](Game& g) { g.PlaceRune(3); }, Neutral, 84},
    {"NeutralFromPalette", [](Game& g) { g.PlaceNeutral(); }, Neutral, 84},
};

// GoogleTest finds this by its name and argument type and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const UndoCase& c, std::ostream* os)
{
    *os << c.name;
}

class UndoTable : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoTable, TakesBackExactlyThePictureTakenAndRestoresThePosition)
{
    const UndoCase& c = GetParam();
    PlayBoard t({{14, 3}}, 1);
    Game& g = t.game;
    // The placement is made twice in this test, hence two draws.
    t.random.draws = {4, 4};
    c.place(g);
    ASSERT_TRUE(t.Shows(c.picture, 1));
    // Read before the undo, which sets CurrentCell back to 1.
    const int chosen = StateOf(g).CurrentCell;
    // Cleared after the placement, so the check below shows that Undo does not set it again.
    StateOf(g).UnsavedChanges = false;

    g.Undo();

    EXPECT_EQ(StateOf(g).Cells[1].Value, Current);
    EXPECT_EQ(StateOf(g).Cells[chosen].Value, Empty);
    // Guards against a second current position left behind on the drawn cell.
    EXPECT_EQ(t.CountValue(Current), 1);
    EXPECT_EQ(StateOf(g).CurrentCell, 1);
    EXPECT_TRUE(t.Shows(kMarker, 1));
    EXPECT_FALSE(t.Image(c.picture).Visible);
    // Pools start at 42 + 6 * r, so rune 5 starts at picture 72. Rune 3 stands at 61 because cell
    // 14 keeps picture 60.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(StateOf(g).Window.Pictures.RunePoolNext[r], r == 3 ? 61 : 42 + 6 * r);
    EXPECT_EQ(StateOf(g).Window.Pictures.NeutralPoolNext, 84);
    EXPECT_EQ(StateOf(g).NeutralCount, 0);
    // Matters for the converted rune, whose clash with cell 14 had put up marks and overlays.
    for (int p = kFirstMark; p <= kLastMark; ++p) EXPECT_FALSE(t.Image(p).Visible);
    for (int n = 1; n <= kCellCount; ++n) EXPECT_FALSE(t.Image(OverlayOf(n)).Visible);
    EXPECT_EQ(StateOf(g).Window.Pictures.MarkPoolNext, kFirstMark);
    EXPECT_EQ(StateOf(g).Window.Pictures.OverlayPoolNext, kFirstOverlay);
    EXPECT_FALSE(StateOf(g).UndoArmed);
    EXPECT_EQ(StateOf(g).UndoRemaining, 2);
    EXPECT_EQ(StateOf(g).Window.Button3.Caption, "| | | | |");
    EXPECT_TRUE(StateOf(g).Window.Button3.Visible);
    EXPECT_EQ(StateOf(g).Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 2");
    EXPECT_TRUE(StateOf(g).Window.Label11.Visible);
    EXPECT_FALSE(StateOf(g).UnsavedChanges);

    // The same placement again hands out the same picture.
    c.place(g);
    EXPECT_TRUE(t.Shows(c.picture, 1));
    // The cursor to read depends on the pool, not on the rune asked for: a converted 3 draws on
    // the neutral one.
    EXPECT_EQ(c.kind == Neutral ? StateOf(g).Window.Pictures.NeutralPoolNext
                                : StateOf(g).Window.Pictures.RunePoolNext[c.kind],
              c.picture + 1);
}

INSTANTIATE_TEST_SUITE_P(Undo, UndoTable, ::testing::ValuesIn(kUndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, AfterMovingTheCurrentPositionThatCellIsEmptiedAgain)
{
    PlayBoard t({}, 1);
    t.random.draws = {0};
    t.game.PlaceRune(2);  // current position moves to cell 2
    // Undo must now empty cell 30, where the position is, and not cell 2, where the placement had
    // sent it.
    t.game.ClickCell(30);

    t.game.Undo();

    EXPECT_EQ(StateOf(t.game).Cells[30].Value, Empty);
    EXPECT_EQ(StateOf(t.game).Cells[2].Value, Empty);
    EXPECT_EQ(StateOf(t.game).Cells[1].Value, Current);
    EXPECT_EQ(t.CountValue(Current), 1);
    EXPECT_TRUE(t.Shows(kMarker, 1));
}

TEST(Undo, TheLastStepHidesButtonAndLabel)
{
    PlayBoard t({}, 1);
    // The step is used up by the undo and not by the placement, so the count reaches 0 only below.
    StateOf(t.game).UndoRemaining = 1;
    t.game.PlaceRune(2);

    t.game.Undo();

    EXPECT_EQ(StateOf(t.game).UndoRemaining, 0);
    EXPECT_EQ(StateOf(t.game).Window.Label11.Caption, "\"Schritt zurück\" verbleibend: 0");
    EXPECT_FALSE(StateOf(t.game).Window.Label11.Visible);
    EXPECT_FALSE(StateOf(t.game).Window.Button3.Visible);
    EXPECT_FALSE(StateOf(t.game).UndoArmed);
    EXPECT_EQ(StateOf(t.game).Cells[1].Value, Current);
}

TEST(Undo, ASecondClickInARowDoesNothing)
{
    PlayBoard t({}, 1);
    t.game.PlaceRune(2);
    t.game.Undo();
    // Copied after the first undo; the second must leave this whole state as it is.
    const GameState once = StateOf(t.game);

    t.game.Undo();

    EXPECT_TRUE(SameState(once, StateOf(t.game)));
}

TEST(Undo, AfterTheEndNothingCanBeTakenBack)
{
    PlayBoard t(SolvedBoard({36}), 36);
    // Cell 36 is the only open one, so its right rune fills the board and ends the game.
    t.game.PlaceRune(SolvedValue(36));
    ASSERT_TRUE(StateOf(t.game).GameOver);
    const GameState ended = StateOf(t.game);

    t.game.Undo();

    EXPECT_TRUE(SameState(ended, StateOf(t.game)));
}

}  // namespace
}  // namespace quarvelo
