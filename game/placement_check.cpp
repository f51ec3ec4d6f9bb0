// The check after a rune is placed: marks and overlays show where it
// collides, and a colliding rune becomes a neutral element.
#include "game/game.h"

namespace quarvelo {

namespace {

enum class Unit { Row, Box, Column };

int UnitCell(Unit unit, int n, int i)
{
    switch (unit) {
        case Unit::Row:
            return RowCell(RowOf(n), i);
        case Unit::Box:
            return BoxCell(BoxOf(n), i);
        case Unit::Column:
            return ColumnCell(ColumnOf(n), i);
    }
    return n;
}

std::array<int, 6> UnitCells(Unit unit, int n)
{
    std::array<int, 6> cells{};
    for (int j = 1; j <= 6; ++j) cells[static_cast<std::size_t>(j - 1)] = UnitCell(unit, n, j);
    return cells;
}

}  // namespace

void Game::CheckPlacement(int n)
{
    GameState& s = state_;
    PictureTable& pictures = s.Window.Pictures;
    s.UnsavedChanges = true;
    s.ConflictFlag = 0;
    int32_t counters[3] = {0, 0, 0};
    const int32_t value = s.Cells[n].Value;

    for (int i = 1; i <= 6; ++i) {
        for (Unit unit : {Unit::Row, Unit::Box, Unit::Column}) {
            const int m = UnitCell(unit, n, i);
            if (s.Cells[m].Value != value || value == Empty) continue;
            if (m != n) pictures.Mark(m);
            int32_t& counter = counters[static_cast<int>(unit)];
            if (++counter > 1) {
                ++s.ConflictFlag;
                pictures.HighlightUnit(UnitCells(unit, n));
            }
        }
    }

    if (s.ConflictFlag == 0) return;
    s.ConflictFlag = 1;
    s.Cells[n].Value = Neutral;
    // The placement has made sure beforehand that the neutral pool has a picture.
    pictures.Take(Neutral, n);
    pictures.Mark(n);
    ++s.NeutralCount;
    ArmUndo(s, Neutral, n);
}

}  // namespace quarvelo
