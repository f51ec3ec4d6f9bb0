// Where the arrow keys move the current position.
#include "game/keyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/board.h"

namespace quarvelo {
namespace {

// A board drawn row by row: '@' the current position, '*' the free cell the
// key should reach (none: the key does nothing), '.' other free cells, '#'
// occupied cells.
struct ArrowCase {
    const char* name;
    Direction direction;
    const char* rows[6];
};

const ArrowCase kArrows[] = {
    {"RightToTheNeighbour", Direction::Right, {"......", "..@*..", "......", "......", "......", "......"}},
    {"LeftToTheNeighbour", Direction::Left, {"......", "......", "......", "...*@.", "......", "......"}},
    {"UpToTheNeighbour", Direction::Up, {"......", "....*.", "....@.", "......", "......", "......"}},
    {"DownToTheNeighbour", Direction::Down, {"......", "......", "......", "......", ".@....", ".*...."}},
    // Two steps straight ahead beat one step ahead and one aside...
    {"StraightOverOneAside", Direction::Right, {"......", "......", "..@#*.", "......", "......", "......"}},
    {"StraightOverOneAsideUp", Direction::Up, {"......", "..*...", "..#...", "..@...", "......", "......"}},
    // ...and three steps tie with it and still win; only further along the
    // line does the cell aside win.
    {"StraightOnATie", Direction::Left, {"......", "......", "*##@..", ".###..", "......", "......"}},
    {"AsideOverFarStraight", Direction::Left, {"......", "......", "...#..", ".###@.", "...*..", "......"}},
    {"AsideWhenTheLineIsFull", Direction::Down, {"......", "......", "...@..", "######", "..##*.", "...#.."}},
    // Equal candidates: the upper row, then the left column.
    {"TieGoesUp", Direction::Right, {"......", "###*..", "##@###", "###...", "......", "......"}},
    {"TieGoesLeft", Direction::Down, {"......", "......", "..@...", ".###..", ".*#...", "..#..."}},
    // Cells behind or level with the position never count.
    {"NothingAhead", Direction::Right, {".....#", ".....#", "....@#", ".....#", ".....#", ".....#"}},
    {"EdgeOfTheBoard", Direction::Up, {"..@...", "......", "......", "......", "......", "......"}},
    {"LevelCellsDoNotCount", Direction::Down, {"......", "......", "......", "......", "......", "#.@..."}},
};

void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, ReachesTheMarkedCell)
{
    const ArrowCase& c = GetParam();
    Board board = MakeStartBoard();
    int from = 0;
    int expected = 0;
    for (int row = 1; row <= 6; ++row) {
        const std::string line = c.rows[row - 1];
        ASSERT_EQ(line.size(), 6u) << "row " << row;
        for (int column = 1; column <= 6; ++column) {
            const int cell = CellAt(row, column);
            switch (line[static_cast<std::size_t>(column - 1)]) {
                case '@':
                    from = cell, board[cell].Value = Current;
                    break;
                case '*':
                    expected = cell;
                    break;
                case '#':
                    board[cell].Value = (row + column) % 7 + 1;
                    break;
                default:
                    break;
            }
        }
    }
    ASSERT_NE(from, 0);
    EXPECT_EQ(CellInDirection(board, from, c.direction), expected)
        << "expected row " << RowOf(expected) << " column " << ColumnOf(expected);
}

INSTANTIATE_TEST_SUITE_P(Board, ArrowTest, ::testing::ValuesIn(kArrows),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// Each key moves the position into its half of the board and onto a free
// cell, wherever it stands and however full the board is.
TEST(ArrowTest, LandsOnAFreeCellOnItsSide)
{
    unsigned state = 7;
    for (int trial = 0; trial < 500; ++trial) {
        Board board = MakeStartBoard();
        for (int n = 1; n <= kCellCount; ++n) {
            state = state * 1103515245u + 12345u;
            if ((state >> 16) % 3 == 0) board[n].Value = Neutral;
        }
        const int from = static_cast<int>((state >> 8) % 36) + 1;
        board[from].Value = Current;
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const int to = CellInDirection(board, from, d);
            bool anyFree = false;
            for (int n = 1; n <= kCellCount; ++n) {
                const bool ahead = d == Direction::Up     ? RowOf(n) < RowOf(from)
                                   : d == Direction::Down ? RowOf(n) > RowOf(from)
                                   : d == Direction::Left ? ColumnOf(n) < ColumnOf(from)
                                                          : ColumnOf(n) > ColumnOf(from);
                anyFree = anyFree || (ahead && board[n].Value == Empty);
                if (n == to) {
                    EXPECT_TRUE(ahead) << "cell " << to << " lies the wrong way from " << from;
                }
            }
            EXPECT_EQ(to != 0, anyFree) << "from " << from;
            if (to != 0) {
                EXPECT_EQ(board[to].Value, Empty);
            }
        }
    }
}

}  // namespace
}  // namespace quarvelo
