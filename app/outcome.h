// Short German sentences that tell a screen reader user what an action did,
// read from the game before and after it. Empty when nothing happened.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "board/board.h"

namespace quarvelo {
struct GameState;
}

namespace quarvelo::ui {

// The part of the game an outcome is told from.
struct PlayMoment {
    std::array<int32_t, kCellCount + 1> Values{};
    int CurrentCell = 0;  // 0: no current position on the board
    int UndoRemaining = 0;
    bool GameOver = false;
};
PlayMoment MomentOf(const GameState& game);

// After a rune (1..6) or the neutral element (7) was placed at the current
// position: what stands there now, the cells it clashed with, and the
// result when the board is full.
QString PlacementText(const PlayMoment& before, const GameState& after, int piece);
// After "Schritt zurück".
QString UndoText(const PlayMoment& before, const GameState& after);
// After a new game was set up.
QString NewGameText(const GameState& game);
// The place a new entry took in the list of best times.
QString RankText(const std::array<std::string, 5>& before, const std::array<std::string, 5>& after);

}  // namespace quarvelo::ui
