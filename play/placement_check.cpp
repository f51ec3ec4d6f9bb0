// The check after a rune is placed: marks and overlays show where it
// collides, and a colliding rune becomes a neutral element.
#include "play/game.h"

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

}  // namespace

void Game::CheckPlacement(int n)
{
    // Only a damaged saved game can ask for more than the eight marks; the
    // cursor keeps counting, but nothing beyond the last mark is shown.
    auto mark = [this](int cell) {
        if (MarkPoolNext <= kLastMark) PlacePicture(MarkPoolNext, cell);
        ++MarkPoolNext;
    };

    UnsavedChanges = true;
    ConflictFlag = 0;
    int32_t counters[3] = {0, 0, 0};
    const int32_t value = board[n].Value;

    for (int i = 1; i <= 6; ++i) {
        for (Unit unit : {Unit::Row, Unit::Box, Unit::Column}) {
            const int m = UnitCell(unit, n, i);
            if (board[m].Value != value || value == Empty) continue;
            if (m != n) mark(m);
            int32_t& counter = counters[static_cast<int>(unit)];
            if (++counter > 1) {
                ++ConflictFlag;
                // Shown again for every further match; the counter tells
                // ClearMarks that there is something to hide.
                for (int j = 1; j <= 6; ++j) {
                    Window.Images[static_cast<std::size_t>(OverlayOf(UnitCell(unit, n, j)))].Visible = true;
                    ++OverlayPoolNext;
                }
            }
        }
    }

    if (ConflictFlag == 0) return;
    ConflictFlag = 1;
    board[n].Value = Neutral;
    // The placement has made sure beforehand that the neutral pool has a picture.
    TakePiecePicture(Neutral, n);
    mark(n);
    ++NeutralCount;
    ArmUndo(Neutral, n);
}

}  // namespace quarvelo
