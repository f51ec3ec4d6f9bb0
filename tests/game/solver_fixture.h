// Games with boards for the search tests, and a readable record of
// everything a search may change.
#pragma once

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/game_internal.h"
#include "game/generator.h"
#include "game/random.h"
#include "support/grids.h"
#include "support/same_state.h"
#include "support/scripted_ports.h"

namespace quarvelo::testing_support {

struct SolverGame {
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    Game game{random, dialogs};

    // Cell values in cell order 1..36.
    void SetValues(const std::array<int32_t, 36>& values)
    {
        for (int n = 1; n <= kCellCount; ++n)
            StateOf(game).Cells[n].Value = values[static_cast<std::size_t>(n - 1)];
    }
};

}  // namespace quarvelo::testing_support
