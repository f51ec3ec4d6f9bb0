// Picture pools: clearing the highlights, and requests beyond a pool's end,
// which only a damaged saved game can make.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "game/game_internal.h"
#include "game/play_board.h"

namespace quarvelo {
namespace {

using testing_support::PlayBoard;
using testing_support::SameState;

TEST(ClearMarks, HidesOverlaysOnlyWhenSomeWereCounted)
{
    for (const int32_t counted : {114, 115}) {
        PlayBoard t({}, 1);
        StateOf(t.game).Window.Pictures.Place(kFirstMark + 2, 5);
        StateOf(t.game).Window.Pictures.MarkPoolNext = kFirstMark + 3;
        StateOf(t.game).Window.Pictures.Images[OverlayOf(7)].Visible = true;
        StateOf(t.game).Window.Pictures.OverlayPoolNext = counted;

        StateOf(t.game).Window.Pictures.ClearMarks();

        for (int p = kFirstMark; p <= kLastMark; ++p) EXPECT_FALSE(t.Image(p).Visible);
        EXPECT_EQ(StateOf(t.game).Window.Pictures.MarkPoolNext, kFirstMark);
        EXPECT_EQ(t.Image(OverlayOf(7)).Visible, counted == 114);
        EXPECT_EQ(StateOf(t.game).Window.Pictures.OverlayPoolNext, kFirstOverlay);
    }
}

// Each picture once, in layers: whatever can share a cell lies above what
// it must cover.
TEST(DrawingOrder, LayersEveryPictureOnceFromTilesToRedMarks)
{
    std::array<int, kPictureCount + 1> layer{};
    int position = 0;
    for (const int number : DrawingOrder()) {
        ASSERT_GE(number, 1);
        ASSERT_LE(number, kPictureCount);
        EXPECT_EQ(layer[static_cast<std::size_t>(number)], 0) << "picture " << number << " twice";
        layer[static_cast<std::size_t>(number)] = ++position;
    }
    const auto at = [&](int number) { return layer[static_cast<std::size_t>(number)]; };
    for (int number = 150; number <= 155; ++number) EXPECT_EQ(at(number), 0) << "unused picture " << number;
    EXPECT_EQ(position, kPictureCount - 6);
    // Bottom to top; each group's pictures lie above every picture of the group before.
    const std::vector<std::pair<int, int>> groups = {{1, kCellCount},
                                                     {OverlayOf(1), OverlayOf(kCellCount)},
                                                     {kMarker, kMarker},
                                                     {FirstRunePicture(1), LastRunePicture(6)},
                                                     {kFirstNeutral, kLastNeutral},
                                                     {kMystery, kMystery},
                                                     {kFirstMark, kLastMark}};
    for (std::size_t g = 1; g < groups.size(); ++g)
        for (int below = groups[g - 1].first; below <= groups[g - 1].second; ++below)
            for (int above = groups[g].first; above <= groups[g].second; ++above)
                EXPECT_LT(at(below), at(above)) << below << " must lie below " << above;
}

// Puts the previous placement's highlights on screen: rune 3 into cell 1
// collides with cell 14; the current position then moves to cell 2.
void ShowHighlights(PlayBoard& t)
{
    t.random.draws = {0};
    t.game.PlaceRune(3);
    ASSERT_EQ(StateOf(t.game).CurrentCell, 2);
    ASSERT_TRUE(t.Image(OverlayOf(1)).Visible);
}

TEST(PoolOverflow, RuneThatWouldStandWithItsPoolUsedUpIsIgnored)
{
    PlayBoard t({{14, 3}}, 1);
    ShowHighlights(t);
    StateOf(t.game).Window.Pictures.RunePoolNext[5] = LastRunePicture(5) + 1;
    const GameState before = StateOf(t.game);

    t.game.PlaceRune(5);  // fits in cell 2

    EXPECT_TRUE(SameState(before, StateOf(t.game)));
    EXPECT_EQ(t.random.bounds.size(), 1u);
}

TEST(PoolOverflow, RuneThatCollidesNeedsOnlyTheNeutralPool)
{
    PlayBoard t({{14, 3}}, 2);
    StateOf(t.game).Window.Pictures.RunePoolNext[3] = LastRunePicture(3) + 1;

    t.game.PlaceRune(3);  // repeats cell 14 in row 1

    EXPECT_EQ(StateOf(t.game).Cells[2].Value, Neutral);
    EXPECT_TRUE(t.Shows(kFirstNeutral, 2));
    EXPECT_EQ(StateOf(t.game).Window.Pictures.RunePoolNext[3], LastRunePicture(3) + 1);
}

TEST(PoolOverflow, NeutralPoolUsedUpStopsConversionsAndTheNeutralButtonOnly)
{
    PlayBoard t({{14, 3}}, 1);
    ShowHighlights(t);
    StateOf(t.game).Window.Pictures.NeutralPoolNext = kLastNeutral + 1;
    const GameState before = StateOf(t.game);

    t.game.PlaceRune(3);  // would collide with cell 14 again
    t.game.PlaceNeutral();
    EXPECT_TRUE(SameState(before, StateOf(t.game)));

    t.game.PlaceRune(5);  // fits
    EXPECT_EQ(StateOf(t.game).Cells[2].Value, 5);
    EXPECT_TRUE(t.Shows(FirstRunePicture(5), 2));
}

TEST(PoolOverflow, MarksBeyondTheEighthAreNotShown)
{
    // Rune 3 fills the rest of row 1, box 1 and column 1: fifteen collisions.
    std::vector<testing_support::Placed> cells;
    for (int n : {2, 13, 14, 25, 26, 3, 4, 5, 6, 7, 9, 11}) cells.push_back({n, 3});
    PlayBoard t(cells, 1);
    const Picture legend = t.Image(164);

    t.game.PlaceRune(3);

    // i = 2: row 2, box 2, column 3; i = 3: 13, 3, 5; i = 4: 14, 4 (the eighth).
    const int shown[] = {2, 2, 3, 13, 3, 5, 14, 4};
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(t.Shows(kFirstMark + i, shown[i])) << "mark " << kFirstMark + i;
    EXPECT_EQ(StateOf(t.game).Window.Pictures.MarkPoolNext, kFirstMark + 16);
    EXPECT_EQ(t.Image(164).Left, legend.Left);
    EXPECT_EQ(t.Image(164).Top, legend.Top);
    for (int p = 150; p <= 155; ++p) EXPECT_FALSE(t.Image(p).Visible);

    // Converted once, with fifteen overlay showings.
    EXPECT_EQ(StateOf(t.game).Cells[1].Value, Neutral);
    EXPECT_EQ(StateOf(t.game).NeutralCount, 1);
    EXPECT_EQ(StateOf(t.game).Window.Pictures.NeutralPoolNext, kFirstNeutral + 1);
    EXPECT_EQ(StateOf(t.game).Window.Pictures.OverlayPoolNext, kFirstOverlay + 15 * 6);
}

}  // namespace
}  // namespace quarvelo
