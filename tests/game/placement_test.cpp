// Placing runes and neutral elements, and the check that follows a rune.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "game/game_internal.h"
#include "game/play_board.h"

namespace quarvelo {
namespace {

using testing_support::Placed;
using testing_support::PlayBoard;
using testing_support::SolvedBoard;
using testing_support::SolvedValue;

const std::vector<int> kRow1{1, 2, 13, 14, 25, 26};
const std::vector<int> kBox1{1, 2, 3, 4, 5, 6};
const std::vector<int> kColumn1{1, 3, 5, 7, 9, 11};

std::vector<int> Union(std::initializer_list<std::vector<int>> units)
{
    std::vector<int> cells;
    for (const auto& u : units) cells.insert(cells.end(), u.begin(), u.end());
    return cells;
}

// Rune 3 is placed into cell 1, the current position.
struct PlacementCase {
    const char* name;
    std::vector<Placed> board;
    int mysteryCell;  // holds rune 3 behind the mysterious element, 0 for none
    bool converted;
    std::vector<int> marks;  // cells framed by the marks 156, 157, ... in this order
    std::vector<int> overlays;
    int overlayPoolNext;
};

const PlacementCase kPlacements[] = {
    // Other runes, a neutral element and a rune 3 outside the units never collide.
    {"NoConflict", {{2, 4}, {3, Neutral}, {8, 3}, {13, 5}}, 0, false, {1}, {}, 114},
    {"RowOnly", {{14, 3}}, 0, true, {14, 1}, kRow1, 120},
    {"BoxOnly", {{6, 3}}, 0, true, {6, 1}, kBox1, 120},
    {"ColumnOnly", {{9, 3}}, 0, true, {9, 1}, kColumn1, 120},
    // Cell 2 shares row and box: marked once for each unit.
    {"RowAndBox", {{2, 3}}, 0, true, {2, 2, 1}, Union({kRow1, kBox1}), 126},
    // All three found at i = 4, marked in the scan order row, box, column.
    {"AllThree", {{14, 3}, {4, 3}, {7, 3}}, 0, true, {14, 4, 7, 1}, Union({kRow1, kBox1, kColumn1}), 132},
    {"AllThreeOneCellInTwo", {{2, 3}, {9, 3}}, 0, true, {2, 2, 9, 1}, Union({kRow1, kBox1, kColumn1}), 132},
    {"MysteryCollidesLikeItsRune", {}, 14, true, {14, 1}, kRow1, 120},
    // A damaged board with rune 3 twice in row 1 shows the row's overlays twice.
    {"RepeatedShowings", {{13, 3}, {14, 3}}, 0, true, {13, 14, 1}, kRow1, 126},
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTable, MarksOverlaysPiecesAndUndoData)
{
    const PlacementCase& c = GetParam();
    PlayBoard t(c.board, 1);
    if (c.mysteryCell != 0) t.PutMystery(c.mysteryCell, 3);
    Game& g = t.game;
    const int32_t runeNext = StateOf(g).Window.Pictures.RunePoolNext[3];
    const int32_t neutralNext = StateOf(g).Window.Pictures.NeutralPoolNext;
    const int32_t neutralCount = StateOf(g).NeutralCount;
    int firstFree = 2;  // draw 0 picks the lowest free cell as the next current position
    while (StateOf(g).Cells[firstFree].Value != Empty) ++firstFree;
    t.random.draws = {0};

    g.PlaceRune(3);

    EXPECT_EQ(StateOf(g).Cells[1].Value, c.converted ? Neutral : 3);
    EXPECT_TRUE(t.Shows(c.converted ? neutralNext : runeNext, 1));
    EXPECT_EQ(StateOf(g).Window.Pictures.RunePoolNext[3], runeNext + (c.converted ? 0 : 1));
    EXPECT_EQ(StateOf(g).Window.Pictures.NeutralPoolNext, neutralNext + (c.converted ? 1 : 0));
    EXPECT_EQ(StateOf(g).NeutralCount, neutralCount + (c.converted ? 1 : 0));
    EXPECT_EQ(StateOf(g).ConflictFlag, c.converted ? 1 : 0);

    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(::testing::Message() << "mark " << kFirstMark + i);
        if (i < static_cast<int>(c.marks.size()))
            EXPECT_TRUE(t.Shows(kFirstMark + i, c.marks[static_cast<std::size_t>(i)]));
        else
            EXPECT_FALSE(t.Image(kFirstMark + i).Visible);
    }
    // The frame of a rune that stands does not move the mark cursor.
    EXPECT_EQ(StateOf(g).Window.Pictures.MarkPoolNext,
              c.converted ? kFirstMark + static_cast<int>(c.marks.size()) : kFirstMark);

    for (int n = 1; n <= kCellCount; ++n) {
        const bool expected = std::find(c.overlays.begin(), c.overlays.end(), n) != c.overlays.end();
        EXPECT_EQ(t.Image(OverlayOf(n)).Visible, expected) << "overlay of cell " << n;
    }
    EXPECT_EQ(StateOf(g).Window.Pictures.OverlayPoolNext, c.overlayPoolNext);

    EXPECT_EQ(StateOf(g).UndoValue, c.converted ? Neutral : 3);
    EXPECT_EQ(StateOf(g).UndoCell, 1);
    EXPECT_TRUE(StateOf(g).UndoArmed);
    EXPECT_EQ(StateOf(g).Window.Button3.Caption, "<<<<<");
    EXPECT_TRUE(StateOf(g).UnsavedChanges);

    const int freeCells = kCellCount - 1 - static_cast<int>(c.board.size()) - (c.mysteryCell != 0 ? 1 : 0);
    EXPECT_EQ(t.random.bounds, std::vector<int>{freeCells});
    EXPECT_EQ(StateOf(g).CurrentCell, firstFree);
    EXPECT_EQ(t.CountValue(Current), 1);
    EXPECT_TRUE(t.Shows(kMarker, StateOf(g).CurrentCell));
    EXPECT_FALSE(StateOf(g).GameOver);
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacementTable, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, NextPositionIsDrawnAmongTheFreeCellsInAscendingOrder)
{
    for (const auto& [draw, expected] : {std::pair{0, 5}, {1, 20}, {2, 36}}) {
        PlayBoard t(SolvedBoard({1, 5, 20, 36}), 1);
        t.random.draws = {draw};
        t.game.PlaceRune(SolvedValue(1));
        EXPECT_EQ(t.random.bounds, std::vector<int>{3});
        EXPECT_EQ(StateOf(t.game).CurrentCell, expected);
        EXPECT_TRUE(t.Shows(kMarker, expected));
        EXPECT_EQ(t.CountValue(Current), 1);
        EXPECT_EQ(t.CountValue(Empty), 2);
    }
}

TEST(Placement, NeutralFromThePaletteIsNotCheckedAndLeavesUnsavedChangesAlone)
{
    // A neutral element next to one already in the row and box.
    PlayBoard t({{2, Neutral}}, 1);
    Game& g = t.game;
    t.random.draws = {0};

    g.PlaceNeutral();

    EXPECT_EQ(StateOf(g).Cells[1].Value, Neutral);
    EXPECT_TRUE(t.Shows(85, 1));
    EXPECT_TRUE(t.Shows(kFirstMark, 1));
    EXPECT_EQ(StateOf(g).Window.Pictures.MarkPoolNext, kFirstMark);
    EXPECT_EQ(StateOf(g).Window.Pictures.OverlayPoolNext, kFirstOverlay);
    for (int n = 1; n <= kCellCount; ++n) EXPECT_FALSE(t.Image(OverlayOf(n)).Visible);
    EXPECT_EQ(StateOf(g).Window.Pictures.NeutralPoolNext, 86);
    EXPECT_EQ(StateOf(g).NeutralCount, 1);  // the fixture's neutral was not placed by the player
    EXPECT_FALSE(StateOf(g).UnsavedChanges);
    EXPECT_EQ(StateOf(g).UndoValue, Neutral);
    EXPECT_EQ(StateOf(g).UndoCell, 1);
    EXPECT_EQ(StateOf(g).Window.Button3.Caption, "<<<<<");
    EXPECT_EQ(StateOf(g).CurrentCell, 3);
}

TEST(Placement, NextPlacementClearsTheMarksAndOverlaysOfThePreviousOne)
{
    PlayBoard t({{14, 3}}, 1);
    t.random.draws = {0, 0};
    t.game.PlaceRune(3);  // converted, row 1 highlighted; current moves to cell 2
    ASSERT_EQ(StateOf(t.game).CurrentCell, 2);
    t.game.PlaceRune(5);

    EXPECT_TRUE(t.Shows(kFirstMark, 2));
    for (int p = kFirstMark + 1; p <= kLastMark; ++p) EXPECT_FALSE(t.Image(p).Visible);
    for (int n = 1; n <= kCellCount; ++n) EXPECT_FALSE(t.Image(OverlayOf(n)).Visible);
    EXPECT_EQ(StateOf(t.game).Window.Pictures.OverlayPoolNext, kFirstOverlay);
}

TEST(Placement, MovingTheCurrentPositionKeepsMarksAndOverlays)
{
    PlayBoard t({{14, 3}}, 1);
    t.random.draws = {0};
    t.game.PlaceRune(3);

    t.game.ClickCell(15);  // a free cell under no overlay
    t.game.ClickCell(2);   // a free cell under an overlay of row 1

    EXPECT_EQ(StateOf(t.game).CurrentCell, 2);
    EXPECT_EQ(t.CountValue(Current), 1);
    EXPECT_EQ(StateOf(t.game).Cells[15].Value, Empty);
    EXPECT_TRUE(t.Image(OverlayOf(2)).Visible);
    EXPECT_TRUE(t.Shows(kFirstMark, 14));
    EXPECT_TRUE(t.Shows(kFirstMark + 1, 1));
    EXPECT_EQ(StateOf(t.game).Window.Pictures.OverlayPoolNext, 120);
    EXPECT_EQ(StateOf(t.game).UndoCell, 1);
}

// Clicks that do not apply leave every part of the state as it was.
TEST(PlacementGuards, BeforeAnyGameEveryClickIsIgnored)
{
    testing_support::ScriptedRandom random;
    testing_support::ScriptedDialogs dialogs;
    Game g(random, dialogs);
    const GameState before = StateOf(g);

    g.PlaceRune(1);
    g.PlaceNeutral();
    g.ClickCell(5);
    g.Undo();

    EXPECT_TRUE(testing_support::SameState(before, StateOf(g)));
    EXPECT_TRUE(random.bounds.empty());
}

TEST(PlacementGuards, OccupiedCellsCannotBeChosen)
{
    PlayBoard t({{2, 4}, {3, Neutral}}, 1);
    t.PutMystery(14, 2);
    const GameState before = StateOf(t.game);

    for (int cell : {1, 2, 3, 14}) t.game.ClickCell(cell);

    EXPECT_TRUE(testing_support::SameState(before, StateOf(t.game)));
}

TEST(PlacementGuards, AfterTheEndThePaletteIsIgnored)
{
    PlayBoard t(SolvedBoard({36}), 36);
    t.game.PlaceRune(SolvedValue(36));
    ASSERT_TRUE(StateOf(t.game).GameOver);
    ASSERT_EQ(t.dialogs.highScoreModals, 1);
    const GameState before = StateOf(t.game);

    for (int k = 1; k <= 6; ++k) t.game.PlaceRune(k);
    t.game.PlaceNeutral();
    for (int n = 1; n <= kCellCount; ++n) t.game.ClickCell(n);

    EXPECT_TRUE(testing_support::SameState(before, StateOf(t.game)));
    EXPECT_EQ(t.dialogs.highScoreModals, 1);
}

// The start button clears GameOver before its dialog; dismissing the dialog
// leaves the finished board in play with the last-filled cell as current.
// A palette click must not paint over that piece and score the game again.
TEST(PlacementGuards, FinishedBoardRevivedByADismissedStartDialogTakesNoPiece)
{
    PlayBoard t(SolvedBoard({36}), 36);
    t.game.PlaceRune(SolvedValue(36));
    ASSERT_EQ(t.dialogs.highScoreModals, 1);
    StateOf(t.game).GameOver = false;
    StateOf(t.game).GameActive = true;
    const GameState before = StateOf(t.game);

    t.game.PlaceRune(SolvedValue(35));
    t.game.PlaceNeutral();

    EXPECT_TRUE(testing_support::SameState(before, StateOf(t.game)));
    EXPECT_EQ(t.dialogs.highScoreModals, 1);
}

}  // namespace
}  // namespace quarvelo

namespace quarvelo {
namespace {

// A saved game without a current position leaves CurrentCell naming a cell
// that may hold a piece; moving the position must not empty that cell.
TEST(Selection, MovingAwayNeverEmptiesACellThatHoldsAPiece)
{
    testing_support::PlayBoard t(testing_support::SolvedBoard({5, 9}), 5);
    StateOf(t.game).Cells[5].Value = Empty;  // no cell holds Current any more
    StateOf(t.game).CurrentCell = 1;         // ... but CurrentCell still names a rune
    const int32_t rune = StateOf(t.game).Cells[1].Value;
    t.game.ClickCell(9);
    EXPECT_EQ(StateOf(t.game).Cells[1].Value, rune);
    EXPECT_EQ(StateOf(t.game).Cells[9].Value, Current);
    EXPECT_EQ(StateOf(t.game).CurrentCell, 9);
    t.game.ClickCell(5);  // the ordinary move still gives up the old position
    EXPECT_EQ(StateOf(t.game).Cells[9].Value, Empty);
    EXPECT_EQ(StateOf(t.game).Cells[5].Value, Current);
}

}  // namespace
}  // namespace quarvelo
