/*
 * Builds the window's opening state as plain data: every picture is first parked hidden off
 * screen, then those with a fixed place are positioned, and the labels, undo button and stopped
 * clock follow.
 */
#include "play/window_model.h"

#include "board/board.h"

namespace quarvelo {

MainWindowModel MakeStartWindow()
{
    MainWindowModel w;
    for (auto& p : w.Images) p = Picture{kOffscreen, kOffscreen, false};

    for (int n = 1; n <= kCellCount; ++n) {
        w.Images[n] = Picture{LeftOf(n) - 6, TopOf(n) - 6, true};
        // Shares its tile's spot but starts hidden, so CheckPlacement only has to set Visible to
        // show a collision.
        w.Images[OverlayOf(n)] = Picture{LeftOf(n) - 6, TopOf(n) - 6, false};
    }
    // Palette: runes 1..6, then the neutral element a little apart.
    const int palette[] = {37, 39, 40, 41, 42, 43};
    // Skips 38, the marker, which stays off screen; tops run from 22 to 222.
    for (int i = 0; i < 6; ++i) w.Images[palette[i]] = Picture{342, 22 + 40 * i, true};
    w.Images[44] = Picture{342, 278, true};
    // Legend.
    w.Images[45] = Picture{406, 22, true};
    w.Images[164] = Picture{406, 78, true};
    w.Images[47] = Picture{406, 134, true};
    w.Images[46] = Picture{406, 190, true};

    w.Label1 = Label{"00:00", 144, 336, 14, true, false, true, kBlack};
    w.Label10 = Label{"", 504, 434, 12, false, false, false, kBlack};
    w.Label11 = Label{"'Schritt zurück' verbleibend: ", 448, 304, 8, false, false, false, kBlack};
    w.Panel2 = Label{"", 80, 400, 8, false, false, false, kBlack};
    w.Button3 = Button{"| | | | |", false};
    w.Timer1Enabled = false;
    return w;
}

}  // namespace quarvelo
