// Saving and loading a game in progress (the handlers live in Game).
#pragma once

#include <string>

#include "play/ports.h"

namespace quarvelo {

inline constexpr char kSavedGameFilter[] = "ini files (*.ini)|*.INI";

// "Spielstand 7.01.2024 - 09.05.03.ini": the name of the save offered when
// the window closes.
std::string AutomaticSaveName(const LocalDateTime& now);

}  // namespace quarvelo
