// The names screen readers read for the pictures, which carry no text of
// their own. German, like every text of the game.
#pragma once

#include <QString>

namespace quarvelo::ui {

// What stands on a cell: the board's values 0 (empty) to 8 (current
// position), and one more for the mysterious element, which must not give
// away the rune behind it.
constexpr int kMysteryContent = 9;
QString ContentName(int content);

// "Feld 1, Reihe 2, Spalte 1". Feld is the box, as in the rules window: a
// screen reader user needs the units a rune must not repeat in, not the
// cell's internal number.
QString PlaceName(int cell);

// A tile: the place and all that lies on it.
QString TileName(int cell, int content, bool marked, bool highlighted);

}  // namespace quarvelo::ui
