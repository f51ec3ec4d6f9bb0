// The 36 cells, their numbering, screen places and the unit tables.
#pragma once

#include <array>
#include <cstdint>

namespace quarvelo {

// Cell contents. 1..6 are the runes.
enum CellValue : int32_t {
    Empty = 0,
    Neutral = 7,
    Current = 8,
};

constexpr int kCellCount = 36;

// A table counted from 1, like the cells, the units and the pools: it takes
// an int index as it comes. Slot 0 is never used.
template <typename T, std::size_t N>
struct OneBasedArray : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](int i) { return std::array<T, N>::operator[](static_cast<std::size_t>(i)); }
    constexpr const T& operator[](int i) const
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
};

// A cell's place on screen is LeftOf/TopOf of its number.
struct Cell {
    int32_t Value = Empty;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Indexed 1..36 like the cells themselves; slot 0 is never used.
struct Board {
    std::array<Cell, kCellCount + 1> Cells{};

    Cell& operator[](int n) { return Cells[static_cast<std::size_t>(n)]; }
    const Cell& operator[](int n) const { return Cells[static_cast<std::size_t>(n)]; }
    friend bool operator==(const Board&, const Board&) = default;
};

// Cells are numbered box by box; boxes are 2 columns by 3 rows and fill the
// board one column pair after the other, upper half first.
constexpr int BoxOf(int n)
{
    return (n - 1) / 6 + 1;
}
constexpr int RowOf(int n)
{
    return ((n - 1) % 12) / 2 + 1;
}
constexpr int ColumnOf(int n)
{
    return 2 * ((n - 1) / 12) + ((n - 1) % 2) + 1;
}
constexpr int CellAt(int row, int column)
{
    return 12 * ((column - 1) / 2) + 2 * (row - 1) + ((column - 1) % 2) + 1;
}
constexpr int BoxCell(int box, int k)
{
    return 6 * (box - 1) + k;
}

constexpr int32_t LeftOf(int n)
{
    return 14 + 54 * (ColumnOf(n) - 1);
}
constexpr int32_t TopOf(int n)
{
    return 14 + 54 * (RowOf(n) - 1);
}

namespace detail {
constexpr OneBasedArray<int32_t, 37> MakeRowCells()
{
    OneBasedArray<int32_t, 37> t{};
    for (int r = 1; r <= 6; ++r)
        for (int k = 1; k <= 6; ++k) t[6 * (r - 1) + k] = CellAt(r, k);
    return t;
}
constexpr OneBasedArray<int32_t, 37> MakeColumnCells()
{
    OneBasedArray<int32_t, 37> t{};
    for (int c = 1; c <= 6; ++c)
        for (int k = 1; k <= 6; ++k) t[6 * (c - 1) + k] = CellAt(k, c);
    return t;
}
}  // namespace detail

// Index 6 * (unit - 1) + k, counted from 1 as in the tables; slot 0 unused.
inline constexpr OneBasedArray<int32_t, 37> RowCells = detail::MakeRowCells();
inline constexpr OneBasedArray<int32_t, 37> ColumnCells = detail::MakeColumnCells();

constexpr int RowCell(int row, int k)
{
    return RowCells[6 * (row - 1) + k];
}
constexpr int ColumnCell(int column, int k)
{
    return ColumnCells[6 * (column - 1) + k];
}

// Start state of the board: every cell empty, Left and Top set.
Board MakeStartBoard();

// Sets conflictFlag to 1 when the value of `cell` (if not Empty) stands again
// in the cell's row, box or column, else 0. Reads the board only.
void CheckCell(const Board& board, int cell, int32_t& conflictFlag);

// Occupied cells hold a rune or a neutral element (1..7).
constexpr bool IsOccupied(int32_t value)
{
    return value >= 1 && value <= 7;
}
int CountOccupied(const Board& board);

}  // namespace quarvelo
