// Games with boards for the search tests, and a readable record of
// everything a search may change.
#pragma once

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "play/game.h"
#include "play/random.h"
#include "solver/generator.h"
#include "support/scripted_ports.h"

namespace quarvelo::testing_support {

struct SolverGame {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game{random, dialogs};

    // Cell values in cell order 1..36.
    void SetValues(const std::array<int32_t, 36>& values)
    {
        for (int n = 1; n <= kCellCount; ++n) game.board[n].Value = values[static_cast<std::size_t>(n - 1)];
    }
};

// A complete valid grid for this board's rows, columns and boxes: row 1 reads
// 1..6, and the rune in each cell follows from its row and column.
inline int32_t GridValue(int n)
{
    const int r = RowOf(n) - 1;
    const int c = ColumnOf(n) - 1;
    return (r * 2 + (r / 3) + c) % 6 + 1;
}

inline std::string ColorText(const Rgb& c)
{
    return std::to_string(c.Red) + "/" + std::to_string(c.Green) + "/" + std::to_string(c.Blue);
}

// Everything the three searches and the generator may touch.
inline std::string Observe(const Game& g)
{
    std::ostringstream s;
    s << "values";
    for (int n = 1; n <= kCellCount; ++n) s << ' ' << g.board[n].Value;
    s << "\nflag " << g.ConflictFlag << " count " << g.SolutionCount << " current " << g.CurrentCell
      << " mystery " << g.MysteryCell << " attempts " << g.GeneratorAttempts;
    s << "\nLabel10 [" << g.Window.Label10.Caption << "] " << ColorText(g.Window.Label10.Color);
    s << "\nPanel2 [" << g.Window.Panel2.Caption << "] " << ColorText(g.Window.Panel2.Color);
    s << "\ncursors";
    for (int r = 1; r <= 6; ++r) s << ' ' << g.RunePoolNext[static_cast<std::size_t>(r)];
    s << ' ' << g.NeutralPoolNext << ' ' << g.MarkPoolNext << ' ' << g.OverlayPoolNext;
    s << "\npictures";
    for (std::size_t p = 1; p < g.Window.Images.size(); ++p) {
        const Picture& i = g.Window.Images[p];
        if (i.Visible) s << ' ' << p << '@' << i.Left << ',' << i.Top;
    }
    s << "\nplay " << g.GameOver << ' ' << g.GameActive << ' ' << g.Window.Timer1Enabled << ' '
      << g.ClockMinutes << ':' << g.ClockSeconds << " [" << g.Window.Label1.Caption << "]";
    return s.str();
}

}  // namespace quarvelo::testing_support
