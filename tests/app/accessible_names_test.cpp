// What screen readers hear for the pictures of the main window.
#include <gtest/gtest.h>

#include "app/picture_control.h"
#include "app/tform1.h"
#include "support/main_window_fixture.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::Click;
using testing::TempFolder;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;

class AccessibleNamesTest : public testing_support::MainWindowFixture {
protected:
    std::string Name(int picture) const { return form.Picture(picture)->accessibleName().toStdString(); }
};

TEST_F(AccessibleNamesTest, PaletteAndLegendNameTheirPieces)
{
    EXPECT_EQ(Name(37), "Rune 1");
    EXPECT_EQ(Name(41), "Rune 4");
    EXPECT_EQ(Name(43), "Rune 6");
    EXPECT_EQ(Name(44), "Neutrales Element");
    EXPECT_EQ(form.Picture(44)->accessibleDescription(), "Taste 7");
    EXPECT_EQ(Name(46), "Geheimnisvolles Element");
    EXPECT_EQ(Name(1), "Feld 1, Reihe 1, Spalte 1: leer");
    EXPECT_EQ(Name(kMarker), "Aktuelle Position") << "no game, no place";
}

// Cell 3 is row 2, column 1 of box 1; cell 20 row 4, column 4 of box 4;
// cell 8 row 4, column 2 of box 2.
TEST_F(AccessibleNamesTest, TilesAndPiecesSayWhatStandsWhereAndFollowTheGame)
{
    Game& game = form.game();
    game.state.GameActive = true;
    game.state.board[3].Value = 4;
    game.state.Window.Pictures.Take(4, 3);  // Image66
    game.state.board[20].Value = 2;
    game.state.Window.Pictures.Place(kMystery, 20);
    game.SelectCell(8);
    form.Mirror();

    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4");
    EXPECT_EQ(Name(FirstRunePicture(4)), "Feld 1, Reihe 2, Spalte 1: Rune 4");
    EXPECT_EQ(Name(20), "Feld 4, Reihe 4, Spalte 4: Geheimnisvolles Element") << "the rune stays hidden";
    EXPECT_EQ(Name(kMystery), Name(20));
    EXPECT_EQ(Name(8), "Feld 2, Reihe 4, Spalte 2: Aktuelle Position");
    EXPECT_EQ(Name(kMarker), "Aktuelle Position: Feld 2, Reihe 4, Spalte 2");
    EXPECT_EQ(Name(FirstRunePicture(4) + 1), "Rune 4") << "a waiting piece stands nowhere";

    Click(form.Picture(1));
    EXPECT_EQ(Name(8), "Feld 2, Reihe 4, Spalte 2: leer");
    EXPECT_EQ(Name(1), "Feld 1, Reihe 1, Spalte 1: Aktuelle Position");
    EXPECT_EQ(Name(kMarker), "Aktuelle Position: Feld 1, Reihe 1, Spalte 1");

    // A conflict: the unit lights up and the pieces get their red marks.
    game.state.Window.Pictures.Images[OverlayOf(3)].Visible = true;
    ++game.state.Window.Pictures.OverlayPoolNext;
    game.state.Window.Pictures.Place(kFirstMark, 3);
    form.Mirror();
    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4, markiert, hervorgehoben");
    EXPECT_EQ(Name(OverlayOf(3)), Name(3)) << "the overlay stands in for its tile";
    EXPECT_EQ(Name(kFirstMark), "Markierung: Feld 1, Reihe 2, Spalte 1");
    game.state.Window.Pictures.ClearMarks();
    form.Mirror();
    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4");
}

}  // namespace
}  // namespace quarvelo::ui
