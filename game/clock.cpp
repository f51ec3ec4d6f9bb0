// The game clock: the label shows the counters, then they advance, so the
// counters always stand one second ahead of the label.
#include "game/clock.h"

#include "game/game.h"

namespace quarvelo {

std::string FormatClock(int32_t minutes, int32_t seconds)
{
    std::string text = minutes < 10 ? "0" + std::to_string(minutes) : std::to_string(minutes);
    text += seconds < 10 ? ":0" : ":";
    text += std::to_string(seconds);
    return text;
}

namespace {

// A loaded game may bring any counters; at the end of their range they wrap
// around instead of overflowing.
int32_t NextCount(int32_t count)
{
    return static_cast<int32_t>(static_cast<uint32_t>(count) + 1u);
}

}  // namespace

void Game::Tick()
{
    GameState& s = state_;
    s.Window.Label1.Caption = FormatClock(s.ClockMinutes, s.ClockSeconds);
    s.ClockSeconds = NextCount(s.ClockSeconds);
    if (s.ClockSeconds == 60) {
        s.ClockSeconds = 0;
        s.ClockMinutes = NextCount(s.ClockMinutes);
    }
}

}  // namespace quarvelo
