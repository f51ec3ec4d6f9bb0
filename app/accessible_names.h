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

// A tile, or the yellow overlay that stands in for it.
QString TileName(int cell, int content, bool marked, bool highlighted);

// A piece picture on a cell (0: on none): the place, then the piece.
QString PieceName(int cell, int content);

// The marker or a red mark on a cell (0: on none): what it is, then the place.
QString PictureOnCellName(const QString& what, int cell);

}  // namespace quarvelo::ui
