#include "search/free_cell_search.h"

#include <bit>

namespace quarvelo {

namespace {

constexpr uint32_t kRuneBits = 0x7E;  // bit v for rune v = 1..6

constexpr bool IsListed(int32_t value)
{
    return value == Empty || value == Current;
}

// Runes standing in each row, column and box: indexes 0..5 rows, 6..11
// columns, 12..17 boxes. A rune is only placed where none of its three units
// holds it, so clearing its bit again never loses a given cell's rune.
class UnitMasks {
public:
    UnitMasks(const Board& board, const SearchList& list)
    {
        for (int n = 1; n <= kCellCount; ++n) {
            const int32_t v = board[n].Value;
            if (v < 1 || v > 6) continue;
            // Given runes may repeat in a unit (a damaged saved game): set, not toggle.
            const Slots u = Units(n);
            masks_[u.row] |= uint32_t{1} << v;
            masks_[u.column] |= uint32_t{1} << v;
            masks_[u.box] |= uint32_t{1} << v;
        }
        for (int p = 0; p < list.N; ++p)
            units_[static_cast<std::size_t>(p)] = Units(list.CellNo[static_cast<std::size_t>(p)]);
        for (int p = 0; p < list.N; ++p) {
            const Slots& a = units_[static_cast<std::size_t>(p)];
            for (int q = p + 1; q < list.N; ++q) {
                const Slots& b = units_[static_cast<std::size_t>(q)];
                if (a.row == b.row || a.column == b.column || a.box == b.box)
                    laterPeers_[static_cast<std::size_t>(p)][laterPeerCount_[static_cast<std::size_t>(p)]++] =
                        static_cast<uint8_t>(q);
            }
        }
    }

    // Whether every later entry that shares a unit with `pos` still has a
    // rune left. A placement can only take runes from those entries, so when
    // one runs dry no completion lies below it and the branch can be skipped
    // without changing which completions come, or in what order.
    bool LaterPeersKeepARune(int pos) const
    {
        const auto& peers = laterPeers_[static_cast<std::size_t>(pos)];
        for (int i = 0; i < laterPeerCount_[static_cast<std::size_t>(pos)]; ++i)
            if (Free(peers[static_cast<std::size_t>(i)]) == 0) return false;
        return true;
    }

    uint32_t Free(int pos) const { return ~Used(pos) & kRuneBits; }
    uint32_t Used(int pos) const
    {
        const Slots& u = units_[static_cast<std::size_t>(pos)];
        return masks_[u.row] | masks_[u.column] | masks_[u.box];
    }
    // Placing and removing are the same toggle.
    void Toggle(int pos, uint32_t bit) { Toggle(units_[static_cast<std::size_t>(pos)], bit); }

private:
    struct Slots {
        uint8_t row, column, box;
    };
    static Slots Units(int n)
    {
        return {static_cast<uint8_t>(RowOf(n) - 1), static_cast<uint8_t>(6 + ColumnOf(n) - 1),
                static_cast<uint8_t>(12 + BoxOf(n) - 1)};
    }
    void Toggle(const Slots& u, uint32_t bit)
    {
        masks_[u.row] ^= bit;
        masks_[u.column] ^= bit;
        masks_[u.box] ^= bit;
    }

    std::array<uint32_t, 18> masks_{};
    std::array<Slots, kCellCount> units_{};
    // A cell shares a unit with at most 20 others.
    std::array<std::array<uint8_t, 20>, kCellCount> laterPeers_{};
    std::array<uint8_t, kCellCount> laterPeerCount_{};
};

// Whether a cell other than `cell` in its row, box or column holds `value`
// and is not listed for the search (listed cells hold runes at a completion).
bool UnitsHold(const Board& board, int cell, int64_t value)
{
    for (int k = 1; k <= 6; ++k) {
        for (const int m :
             {RowCell(RowOf(cell), k), BoxCell(BoxOf(cell), k), ColumnCell(ColumnOf(cell), k)}) {
            const int32_t v = board[m].Value;
            if (m != cell && !IsListed(v) && v == value) return true;
        }
    }
    return false;
}

// After a completion with rune 6 in the last listed cell the counter writes
// 7, 8, 9, ... into that cell, one per pass; each value that no other cell of
// its units holds is one more completion. Returns the verdict of the check
// after the completion that reaches the cap.
int32_t FlagAfterRunOut(const Board& board, int cell, int32_t count)
{
    if (count == kSolutionCap) return UnitsHold(board, cell, 7) ? 1 : 0;
    int64_t highest = 6;
    for (int k = 1; k <= 6; ++k) {
        for (const int m :
             {RowCell(RowOf(cell), k), BoxCell(BoxOf(cell), k), ColumnCell(ColumnOf(cell), k)}) {
            const int32_t v = board[m].Value;
            if (m != cell && !IsListed(v) && v > highest) highest = v;
        }
    }
    int32_t remaining = kSolutionCap - count;
    for (int64_t k = 7; k <= highest; ++k) {
        if (!UnitsHold(board, cell, k) && --remaining == 0) return UnitsHold(board, cell, k + 1) ? 1 : 0;
    }
    return 0;  // beyond the highest value on the board nothing conflicts
}

}  // namespace

SearchList BuildSearchList(const Board& board)
{
    SearchList list;
    for (int n = 1; n <= kCellCount; ++n) {
        if (!IsListed(board[n].Value)) continue;
        list.CellNo[static_cast<std::size_t>(list.N++)] = n;
        if (board[n].Value == Current) list.RememberedCurrent = n;
    }
    return list;
}

CounterResult CountCompletions(const Board& board, int32_t enough)
{
    return CountCompletions(board, BuildSearchList(board), enough);
}

CounterResult CountCompletions(const Board& board, const SearchList& list, int32_t enough)
{
    CounterResult result;
    // A full board is its own one completion; nothing is written or checked.
    if (list.N == 0) {
        result.Count = 1;
        return result;
    }

    UnitMasks masks(board, list);
    const int last = list.N - 1;
    std::array<uint32_t, kCellCount> untried{};  // runes still to try per entry
    std::array<uint32_t, kCellCount> placed{};   // the rune bit standing per entry
    int32_t count = 0;
    int pos = 0;
    if (last > 0) untried[0] = masks.Free(0);
    result.Checked = true;
    for (int p = 0; p <= last; ++p) {
        if (masks.Free(p) == 0) {
            result.ConflictFlag = 1;  // exhaustion, as below
            return result;
        }
    }

    for (;;) {
        if (pos == last) {
            // Every rune that fits the last cell is a completion of its own.
            const uint32_t used = masks.Used(last);
            for (uint32_t fits = ~used & kRuneBits; fits != 0; fits &= fits - 1) {
                const int rune = std::countr_zero(fits);
                ++count;
                if (rune == 6) {
                    result.Count = kSolutionCap;
                    result.ConflictFlag =
                        FlagAfterRunOut(board, list.CellNo[static_cast<std::size_t>(last)], count);
                    return result;
                }
                if (count == kSolutionCap) {
                    // The counter stops right after trying the next rune there.
                    result.Count = count;
                    result.ConflictFlag = (used >> (rune + 1)) & 1;
                    return result;
                }
                if (count >= enough) {
                    result.Count = count;
                    result.CutShort = true;
                    return result;
                }
            }
            if (--pos < 0) break;
            masks.Toggle(pos, placed[static_cast<std::size_t>(pos)]);
        }
        const uint32_t options = untried[static_cast<std::size_t>(pos)];
        if (options == 0) {
            if (--pos < 0) break;
            masks.Toggle(pos, placed[static_cast<std::size_t>(pos)]);
            continue;
        }
        const uint32_t bit = options & (~options + 1);
        untried[static_cast<std::size_t>(pos)] = options & (options - 1);
        placed[static_cast<std::size_t>(pos)] = bit;
        masks.Toggle(pos, bit);
        if (!masks.LaterPeersKeepARune(pos)) {
            masks.Toggle(pos, bit);
            continue;
        }
        if (++pos != last) untried[static_cast<std::size_t>(pos)] = masks.Free(pos);
    }

    // Exhausted: the step back past the first entry follows a conflict.
    result.Count = count;
    result.ConflictFlag = 1;
    return result;
}

FirstCompletion FindFirstCompletion(Board& board, const SearchList& list)
{
    FirstCompletion result;
    if (list.N == 0) {
        result.Found = true;
        return result;
    }

    UnitMasks masks(board, list);
    const int last = list.N - 1;
    std::array<uint32_t, kCellCount> untried{};
    std::array<uint32_t, kCellCount> placed{};
    int pos = 0;
    untried[0] = masks.Free(0);
    result.Reached = 1;

    for (;;) {
        if (pos == last && masks.Free(last) != 0) {
            const uint32_t fits = masks.Free(last);
            placed[static_cast<std::size_t>(last)] = fits & (~fits + 1);
            for (int p = 0; p <= last; ++p)
                board[list.CellNo[static_cast<std::size_t>(p)]].Value =
                    std::countr_zero(placed[static_cast<std::size_t>(p)]);
            result.Found = true;
            return result;
        }
        const uint32_t options = pos == last ? 0 : untried[static_cast<std::size_t>(pos)];
        if (options == 0) {
            if (--pos < 0) return result;
            masks.Toggle(pos, placed[static_cast<std::size_t>(pos)]);
            continue;
        }
        const uint32_t bit = options & (~options + 1);
        untried[static_cast<std::size_t>(pos)] = options & (options - 1);
        placed[static_cast<std::size_t>(pos)] = bit;
        masks.Toggle(pos, bit);
        ++pos;
        untried[static_cast<std::size_t>(pos)] = masks.Free(pos);
        if (pos + 1 > result.Reached) result.Reached = pos + 1;
    }
}

}  // namespace quarvelo
