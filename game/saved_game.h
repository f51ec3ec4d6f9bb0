// Saving and loading a game in progress (the handlers live in Game).
#pragma once

#include <optional>
#include <string>

#include "formats/saved_game_format.h"
#include "game/ports.h"
#include "game/texts.h"

namespace quarvelo {

inline constexpr char kSavedGameFilter[] = "ini files (*.ini)|*.INI";

// "Spielstand 7.01.2024 - 09.05.03.ini": the name of the save offered when
// the window closes.
std::string AutomaticSaveName(const LocalDateTime& now);

// Why a decoded game cannot be set up on the board (for a message box), or
// nullopt when it can: the mystery cell must name a cell, the clock
// must be a time the clock can show (seconds 0 to 59, minutes not negative),
// at most one cell may be the current position, and no kind of piece may
// stand more often than its pool has pictures.
std::optional<Text> FindSavedGameDefect(const SavedGameRecords& records);

}  // namespace quarvelo
