// Where an arrow key moves the current position.
#pragma once

#include "board/board.h"

namespace quarvelo {

enum class Direction { Up, Down, Left, Right };

// The free (Empty) cell nearest to `from` among the cells lying further in
// `direction`: a step sideways counts as two steps ahead, so a free cell
// straight ahead wins over one just off the line, yet a cell one row aside
// wins over one at the far end of the line. Ties go to the upper row, then
// the left column. 0 when no free cell lies that way.
int CellInDirection(const Board& board, int from, Direction direction);

}  // namespace quarvelo
