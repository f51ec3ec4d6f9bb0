// What must hold between a board in play and the pictures that show it.
// Each check returns a description of the first fault, or "" when all holds,
// so that a GoogleTest and a fuzz target can both use it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "board/board.h"
#include "game/game.h"
#include "game/game_internal.h"

namespace quarvelo::testing_support {

inline const Picture& ImageOf(const Game& game, int picture)
{
    return StateOf(game).Window.Pictures[picture];
}

inline bool StandsOn(const Game& game, int picture, int cell)
{
    const Picture& p = ImageOf(game, picture);
    return p.Visible && p.Left == LeftOf(cell) && p.Top == TopOf(cell);
}

// The cell whose piece position the picture occupies, 0 for none.
inline int CellUnder(const Game& game, int picture)
{
    for (int n = 1; n <= kCellCount; ++n)
        if (StandsOn(game, picture, n)) return n;
    return 0;
}

inline int CountCells(const Game& game, int32_t value)
{
    int count = 0;
    for (int n = 1; n <= kCellCount; ++n) count += StateOf(game).Cells[n].Value == value;
    return count;
}

// The pictures below each pool's cursor stand, visible, one on each cell that
// holds that piece, and the pictures from the cursor on are hidden. A puzzle
// shows its mystery cell by the mysterious element alone, while a loaded game
// also puts its rune's picture beneath it: `bareMysteryAllowed` accepts the
// former.
inline std::string FindPoolFault(const Game& game, bool bareMysteryAllowed)
{
    for (int kind = 1; kind <= Neutral; ++kind) {
        const int first = kind == Neutral ? kFirstNeutral : FirstRunePicture(kind);
        const int last = kind == Neutral ? kLastNeutral : LastRunePicture(kind);
        const int32_t cursor = kind == Neutral ? StateOf(game).Window.Pictures.NeutralPoolNext
                                               : StateOf(game).Window.Pictures.RunePoolNext[kind];
        const std::string pool = "pool " + std::to_string(kind) + ": ";
        if (cursor < first || cursor > last + 1)
            return pool + "cursor " + std::to_string(cursor) + " out of range";

        OneBasedArray<bool, kCellCount + 1> shown{};
        for (int p = first; p <= last; ++p) {
            if (p >= cursor) {
                if (ImageOf(game, p).Visible)
                    return pool + "picture " + std::to_string(p) + " beyond the cursor shows";
                continue;
            }
            const int cell = CellUnder(game, p);
            if (cell == 0)
                return pool + "picture " + std::to_string(p) + " below the cursor is not on a cell";
            if (StateOf(game).Cells[cell].Value != kind)
                return pool + "picture " + std::to_string(p) + " on cell " + std::to_string(cell) +
                       " holding " + std::to_string(StateOf(game).Cells[cell].Value);
            if (shown[cell]) return pool + "two pictures on cell " + std::to_string(cell);
            shown[cell] = true;
        }
        for (int n = 1; n <= kCellCount; ++n) {
            if (StateOf(game).Cells[n].Value != kind || shown[n]) continue;
            if (bareMysteryAllowed && kind != Neutral && n == StateOf(game).MysteryCell) continue;
            return pool + "cell " + std::to_string(n) + " holds the piece but shows no picture of it";
        }
    }
    // Said on its own because the end of a game judges by this cursor.
    if (StateOf(game).Window.Pictures.NeutralPoolNext - kFirstNeutral != CountCells(game, Neutral))
        return "NeutralPoolNext " + std::to_string(StateOf(game).Window.Pictures.NeutralPoolNext) + " but " +
               std::to_string(CountCells(game, Neutral)) + " neutral elements";
    if (StateOf(game).MysteryCell >= 1 && StateOf(game).MysteryCell <= kCellCount &&
        !StandsOn(game, kMystery, StateOf(game).MysteryCell))
        return "the mysterious element is not on cell " + std::to_string(StateOf(game).MysteryCell);
    return "";
}

// At most one cell holds Current, CurrentCell names it and the marker stands
// on it. A full board keeps CurrentCell on the cell filled last.
inline std::string FindCurrentFault(const Game& game)
{
    const int currents = CountCells(game, Current);
    if (currents > 1) return std::to_string(currents) + " cells hold Current";
    if (currents == 1) {
        if (StateOf(game).CurrentCell < 1 || StateOf(game).CurrentCell > kCellCount ||
            StateOf(game).Cells[StateOf(game).CurrentCell].Value != Current)
            return "CurrentCell " + std::to_string(StateOf(game).CurrentCell) + " does not hold Current";
        if (!StandsOn(game, kMarker, StateOf(game).CurrentCell))
            return "the marker is not on the current cell";
    } else if (CountOccupied(StateOf(game).Cells) != kCellCount) {
        return "no current position on a board that is not full";
    }
    return "";
}

// No rune stands twice in a row, column or box.
inline std::string FindDuplicateRune(const Game& game)
{
    for (int a = 1; a <= kCellCount; ++a) {
        const int32_t v = StateOf(game).Cells[a].Value;
        if (v < 1 || v > 6) continue;
        for (int b = a + 1; b <= kCellCount; ++b) {
            const bool shareUnit = RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b);
            if (shareUnit && StateOf(game).Cells[b].Value == v)
                return "rune " + std::to_string(v) + " on cells " + std::to_string(a) + " and " +
                       std::to_string(b);
        }
    }
    return "";
}

}  // namespace quarvelo::testing_support
