/*
 * Turns keys into the verbs a click would call. An arrow searches the board for the best free cell
 * and hands it to ClickCell; the undo key goes on to Undo. The search reads only its arguments and
 * keeps no state.
 */
#include "game/keyboard.h"

#include <cstdlib>
#include <tuple>

#include "game/game.h"

namespace quarvelo {

Outcome Game::MoveByKey(Direction direction)
{
    const int cell = CellInDirection(state_.Cells, state_.CurrentCell, direction);
    if (cell == 0) return {};
    return ClickCell(cell);
}

Outcome Game::UndoByKey()
{
    // A hidden undo button cannot be clicked.
    if (!state_.Window.Button3.Visible) return {};
    return Undo();
}

int CellInDirection(const Board& board, int from, Direction direction)
{
    const int row = RowOf(from);
    const int column = ColumnOf(from);
    int best = 0;
    std::tuple<int, int, int, int> bestKey{};
    for (int n = 1; n <= kCellCount; ++n) {
        if (board[n].Value != Empty) continue;
        const int down = RowOf(n) - row;
        const int right = ColumnOf(n) - column;
        int ahead = 0;
        int aside = 0;
        switch (direction) {
            case Direction::Up:
                ahead = -down, aside = std::abs(right);
                break;
            case Direction::Down:
                ahead = down, aside = std::abs(right);
                break;
            case Direction::Left:
                ahead = -right, aside = std::abs(down);
                break;
            case Direction::Right:
                ahead = right, aside = std::abs(down);
                break;
        }
        // Also drops `from` itself, which is 0 ahead.
        if (ahead <= 0) continue;
        // Tuples compare from the left, lowest first. Going right from row 3, column 1, row 4,
        // column 2 scores 1 + 2 = 3 and beats column 6 of row 3 with 5; column 4 also scores 3 and
        // wins on the smaller aside.
        const std::tuple<int, int, int, int> key{ahead + 2 * aside, aside, RowOf(n), ColumnOf(n)};
        if (best == 0 || key < bestKey) {
            best = n;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace quarvelo
