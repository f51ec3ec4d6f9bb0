// The game's inner steps and its writable state, for the game layer's own
// helpers, tools and tests; front ends never include this header.
#pragma once

#include "game/game.h"

namespace quarvelo {

struct GameInternals {
    static GameState& State(Game& game) { return game.state_; }
    static RandomSource& Random(Game& game) { return game.Random(); }
    static Dialogs& UserDialogs(Game& game) { return game.UserDialogs(); }
    static void SelectCell(Game& game, int n) { game.SelectCell(n); }
    static void CollectFreeCells(Game& game) { game.CollectFreeCells(); }
    static void PickNextCell(Game& game) { game.PickNextCell(); }
    static Outcome CheckGameEnd(Game& game)
    {
        Outcome outcome;
        game.CheckGameEnd(outcome);
        return outcome;
    }
    static void CountFixedPattern(Game& game) { game.CountFixedPattern(); }
    static void SetUpPuzzle(Game& game) { game.SetUpPuzzle(); }
};

inline GameState& StateOf(Game& game)
{
    return GameInternals::State(game);
}
inline const GameState& StateOf(const Game& game)
{
    return game.State();
}

}  // namespace quarvelo
