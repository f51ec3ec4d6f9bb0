// The clock label shows the counters as they stand, then they advance.
#include "game/clock.h"

#include <gtest/gtest.h>

#include "game/game_internal.h"
#include "game/play_board.h"

namespace quarvelo {
namespace {

struct TickCase {
    int32_t minutes;
    int32_t seconds;
    const char* first;   // caption after one tick
    const char* second;  // caption after the next
    int32_t minutesAfter;
    int32_t secondsAfter;  // counters after both ticks
};

TEST(Clock, TicksShowTheCountersThenAdvanceThem)
{
    const TickCase cases[] = {
        {0, 59, "00:59", "01:00", 1, 1},
        {9, 59, "09:59", "10:00", 10, 1},
        {100, 5, "100:05", "100:06", 100, 7},
        {3, 7, "03:07", "03:08", 3, 9},
        // Counters from a loaded file stop at the end of their range, never negative.
        {INT32_MAX, 58, "2147483647:58", "2147483647:59", INT32_MAX, 59},
        {INT32_MAX, 59, "2147483647:59", "2147483647:59", INT32_MAX, 59},
        {5, INT32_MAX, "05:2147483647", "05:2147483647", 5, INT32_MAX},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.first);
        testing_support::ScriptedRandom random;
        testing_support::ScriptedDialogs dialogs;
        Game g(random, dialogs);
        StateOf(g).ClockMinutes = c.minutes;
        StateOf(g).ClockSeconds = c.seconds;

        g.Tick();
        EXPECT_EQ(StateOf(g).Window.Label1.Caption, c.first);
        g.Tick();
        EXPECT_EQ(StateOf(g).Window.Label1.Caption, c.second);
        EXPECT_EQ(StateOf(g).ClockMinutes, c.minutesAfter);
        EXPECT_EQ(StateOf(g).ClockSeconds, c.secondsAfter);
    }
}

TEST(Clock, TwoDigitsStartAtTen)
{
    const struct {
        int32_t minutes, seconds;
        const char* caption;
    } cases[] = {{0, 9, "00:09"}, {0, 10, "00:10"}, {9, 10, "09:10"}, {10, 9, "10:09"}, {10, 10, "10:10"}};
    for (const auto& c : cases) EXPECT_EQ(FormatClock(c.minutes, c.seconds), c.caption);
}

}  // namespace
}  // namespace quarvelo
