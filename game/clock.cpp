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

// A loaded game may bring any counters; at the largest time the clock stops
// instead of wrapping into a negative one that would show and top the list.
void Game::Tick()
{
    GameState& s = state_;
    SetCaption(s.Window.Label1, FormatClock(s.ClockMinutes, s.ClockSeconds));
    if (s.ClockSeconds == INT32_MAX) return;
    ++s.ClockSeconds;
    if (s.ClockSeconds == 60) {
        if (s.ClockMinutes == INT32_MAX) {
            s.ClockSeconds = 59;
            return;
        }
        s.ClockSeconds = 0;
        ++s.ClockMinutes;
    }
}

}  // namespace quarvelo
