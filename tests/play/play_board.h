// A small board in play, set up from a list of cell values, for the play tests.
#pragma once

#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "play/game.h"
#include "support/scripted_ports.h"

namespace quarvelo::testing_support {

struct Placed {
    int cell;
    int32_t value;  // 1..6 a rune, 7 a neutral element
};

// A complete valid grid for this board's rows, columns and boxes.
inline int32_t SolvedValue(int n)
{
    const int r = RowOf(n) - 1;
    const int c = ColumnOf(n) - 1;
    return (r + 3 * (c % 2) + c / 2) % 6 + 1;
}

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
            game.board[p.cell].Value = p.value;
            game.TakePiecePicture(p.value, p.cell);  // a damaged board may run a pool dry
        }
        game.GameActive = true;
        game.GameOver = false;
        game.CurrentCell = current;
        game.board[current].Value = Current;
        game.MoveMarker(current);
        game.UndoRemaining = 3;
        game.Window.Button3.Visible = true;
        game.Window.Label11 =
            Label{"\"Schritt zurück\" verbleibend: 3", 448, 304, 8, false, false, true, kBlack};
        game.Window.Timer1Enabled = true;
    }

    void PutMystery(int cell, int32_t rune)
    {
        game.board[cell].Value = rune;
        game.PlacePicture(kMystery, cell);
        game.MysteryCell = cell;
    }

    const Picture& Image(int picture) const { return game.Window.Images[static_cast<std::size_t>(picture)]; }

    bool Shows(int picture, int cell) const
    {
        const Picture& p = Image(picture);
        return p.Visible && p.Left == game.board[cell].Left && p.Top == game.board[cell].Top;
    }

    int CountValue(int32_t value) const
    {
        int count = 0;
        for (int n = 1; n <= kCellCount; ++n) count += game.board[n].Value == value;
        return count;
    }
};

// Everything a click could change, as text, to show that a click changed nothing.
inline std::string Snapshot(const Game& g)
{
    std::ostringstream s;
    s << "values";
    for (int n = 1; n <= kCellCount; ++n) s << ' ' << g.board[n].Value;
    s << "\ncursors";
    for (int r = 1; r <= 6; ++r) s << ' ' << g.RunePoolNext[static_cast<std::size_t>(r)];
    s << ' ' << g.NeutralPoolNext << ' ' << g.MarkPoolNext << ' ' << g.OverlayPoolNext;
    s << "\nplay " << g.CurrentCell << ' ' << g.NeutralCount << ' ' << g.GameActive << ' ' << g.GameOver
      << ' ' << g.UnsavedChanges << ' ' << g.ClockMinutes << ':' << g.ClockSeconds;
    s << "\nundo " << g.UndoValue << ' ' << g.UndoCell << ' ' << g.UndoArmed << ' ' << g.UndoRemaining;
    s << "\npictures";
    for (std::size_t p = 1; p < g.Window.Images.size(); ++p) {
        const Picture& i = g.Window.Images[p];
        if (i.Visible) s << ' ' << p << '@' << i.Left << ',' << i.Top;
    }
    s << "\nwindow [" << g.Window.Label1.Caption << "] " << g.Window.Label1.Left << ' '
      << g.Window.Label1.Italic << " [" << g.Window.Label11.Caption << "] " << g.Window.Label11.Visible
      << " [" << g.Window.Button3.Caption << "] " << g.Window.Button3.Visible << ' ' << g.Window.Timer1Enabled
      << ' ' << g.Form3.EntryVisible;
    return s.str();
}

}  // namespace quarvelo::testing_support
