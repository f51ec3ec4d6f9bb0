// The game's texts as the desktop shows and speaks them.
#pragma once

#include <QString>

#include "game/texts.h"

namespace quarvelo::ui {

// Through the translator installed for the context "Quarvelo"; without a
// catalog, the German source.
QString Render(const Text& text);

}  // namespace quarvelo::ui
