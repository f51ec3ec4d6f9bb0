// The end of a game: result message, frozen play, and the name entry on a win.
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

constexpr int kLastCell = 36;

// Cell 36 is filled last, by the action.
struct EndCase {
    const char* name;
    bool neutralBefore;  // cell 1 already holds a neutral element
    std::function<void(Game&)> fill;
    int32_t minutes;
    int32_t seconds;
    const char* caption;
    bool won;
};

void RuneThatFits(Game& g)
{
    g.PlaceRune(SolvedValue(kLastCell));
}
// Cell 35 already holds this rune and conflicts with cell 36, so the game turns the placed rune
// into a neutral element.
void RuneThatCollides(Game& g)
{
    g.PlaceRune(SolvedValue(35));
}
void NeutralButton(Game& g)
{
    g.PlaceNeutral();
}

// One neutral element still wins and the second one loses, whether it comes from the button or
// from a conversion. The captions also fix the grammar: "1 Minute" is singular, while the seconds
// stay "Sekunden" even for 1.
const EndCase kEndings[] = {
    {"NoNeutral", false, RuneThatFits, 0, 37, "Du löst das Quarvelo in 0 Minuten und 37 Sekunden.", true},
    {"ConvertedRuneIsTheOnlyNeutral", false, RuneThatCollides, 1, 5,
     "Du löst das Quarvelo in 1 Minute und 5 Sekunden.", true},
    {"NeutralButtonGivesTheOnlyNeutral", false, NeutralButton, 12, 1,
     "Du löst das Quarvelo in 12 Minuten und 1 Sekunden.", true},
    {"OneNeutralEarlier", true, RuneThatFits, 2, 0, "Du löst das Quarvelo in 2 Minuten und 0 Sekunden.",
     true},
    {"TwoNeutralsByButton", true, NeutralButton, 3, 3, "Schade...leider nicht erfolgreich gelöst!", false},
    {"TwoNeutralsByConversion", true, RuneThatCollides, 0, 9, "Schade...leider nicht erfolgreich gelöst!",
     false},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameEndTable : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEndTable, FullBoardEndsTheGame)
{
    const EndCase& c = GetParam();
    PlayBoard t(c.neutralBefore ? SolvedBoard({kLastCell}, {1}) : SolvedBoard({kLastCell}), kLastCell);
    Game& g = t.game;
    StateOf(g).ClockMinutes = c.minutes;
    StateOf(g).ClockSeconds = c.seconds;
    const std::string label11 = StateOf(g).Window.Label11.Caption;
    // Stays empty if the name entry never opens, which is what a lost game must show below.
    std::string captionDuringEntry;
    // Runs inside the modal call, while the fill is still in progress. By then the timer must be
    // off and the result message in place, because the player sees both behind the dialog.
    t.dialogs.onHighScoreModal = [&] {
        EXPECT_TRUE(StateOf(g).Form3.EntryVisible);
        EXPECT_FALSE(StateOf(g).Window.Timer1Enabled);
        captionDuringEntry = StateOf(g).Window.Label1.Caption;
    };

    c.fill(g);

    EXPECT_TRUE(StateOf(g).GameOver);
    // Ending the game sets GameOver but does not clear GameActive.
    EXPECT_TRUE(StateOf(g).GameActive);
    EXPECT_FALSE(StateOf(g).UndoArmed);
    EXPECT_EQ(StateOf(g).Window.Button3.Caption, "| | | | |");
    EXPECT_FALSE(StateOf(g).Window.Button3.Visible);
    EXPECT_FALSE(StateOf(g).Window.Timer1Enabled);
    // Label11 must keep the text it had before the last cell was filled.
    EXPECT_EQ(StateOf(g).Window.Label11.Caption, label11);
    EXPECT_TRUE(StateOf(g).Window.Label11.Visible);

    const Label& l = StateOf(g).Window.Label1;
    EXPECT_EQ(l.Caption, c.caption);
    EXPECT_EQ(l.Left, c.won ? 8 : 52);
    EXPECT_EQ(l.Top, 336);
    EXPECT_TRUE(l.Italic);
    EXPECT_FALSE(l.Bold);
    EXPECT_EQ(l.PointSize, 10);

    EXPECT_EQ(t.dialogs.highScoreModals, c.won ? 1 : 0);
    EXPECT_EQ(StateOf(g).Form3.EntryVisible, c.won);
    EXPECT_EQ(captionDuringEntry, c.won ? c.caption : "");

    // No free cell is left to become current: no draw, the filled cell stays named.
    EXPECT_TRUE(t.random.bounds.empty());
    EXPECT_EQ(StateOf(g).CurrentCell, kLastCell);
    // The message is made from the counters as they stand; ending the game does not advance them.
    EXPECT_EQ(StateOf(g).ClockMinutes, c.minutes);
    EXPECT_EQ(StateOf(g).ClockSeconds, c.seconds);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Endings, GameEndTable, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// With 35 cells filled and the last one Current, the check must change nothing at all, hence the
// comparison of the whole state.
TEST(GameEnd, OnlyTheCurrentPositionLeftIsNotAFullBoard)
{
    PlayBoard t(SolvedBoard({kLastCell}), kLastCell);
    const GameState before = StateOf(t.game);

    GameInternals::CheckGameEnd(t.game);

    EXPECT_TRUE(SameState(before, StateOf(t.game)));
    EXPECT_EQ(t.dialogs.highScoreModals, 0);
}

}  // namespace
}  // namespace quarvelo
