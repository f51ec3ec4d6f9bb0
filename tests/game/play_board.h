// A small board in play, set up from a list of cell values, for the play tests.
#pragma once

#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "support/grids.h"
#include "support/same_state.h"
#include "support/scripted_ports.h"

namespace quarvelo::testing_support {

struct Placed {
    int cell;
    int32_t value;  // 1..6 a rune, 7 a neutral element
};

// The solved grid without the `open` cells, with the `neutral` cells neutral.
inline std::vector<Placed> SolvedBoard(std::initializer_list<int> open,
                                       std::initializer_list<int> neutral = {})
{
    const std::set<int> openCells(open), neutralCells(neutral);
    std::vector<Placed> cells;
    for (int n = 1; n <= kCellCount; ++n) {
        if (openCells.count(n)) continue;
        cells.push_back({n, neutralCells.count(n) ? int32_t{Neutral} : SolvedValue(n)});
    }
    return cells;
}

// A game under way: each listed cell holds its value with the next picture of
// its pool, `current` is the current position, undo button and label shown.
struct PlayBoard {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game{random, dialogs};

    PlayBoard(const std::vector<Placed>& cells, int current)
    {
        for (const Placed& p : cells) {
            StateOf(game).Cells[p.cell].Value = p.value;
            StateOf(game).Window.Pictures.Take(p.value, p.cell);  // a damaged board may run a pool dry
        }
        StateOf(game).GameActive = true;
        StateOf(game).GameOver = false;
        StateOf(game).CurrentCell = current;
        StateOf(game).Cells[current].Value = Current;
        StateOf(game).Window.Pictures.Place(kMarker, current);
        StateOf(game).UndoRemaining = 3;
        StateOf(game).Window.Button3.Visible = true;
        StateOf(game).Window.Label11 =
            Label{"\"Schritt zurück\" verbleibend: 3", 448, 304, 8, false, false, true, kBlack};
        StateOf(game).Window.Timer1Enabled = true;
    }

    void PutMystery(int cell, int32_t rune)
    {
        StateOf(game).Cells[cell].Value = rune;
        StateOf(game).Window.Pictures.Place(kMystery, cell);
        StateOf(game).MysteryCell = cell;
    }

    const Picture& Image(int picture) const { return StateOf(game).Window.Pictures[picture]; }

    bool Shows(int picture, int cell) const
    {
        const Picture& p = Image(picture);
        return p.Visible && p.Left == LeftOf(cell) && p.Top == TopOf(cell);
    }

    int CountValue(int32_t value) const
    {
        int count = 0;
        for (int n = 1; n <= kCellCount; ++n) count += StateOf(game).Cells[n].Value == value;
        return count;
    }
};

}  // namespace quarvelo::testing_support
