// What screen readers find on the main window: every cell named once, by
// its tile, and the pictures on it silent.
#include <gtest/gtest.h>

#include <QAccessible>

#include "app/picture_control.h"
#include "app/tform1.h"
#include "game/game_internal.h"
#include "support/main_window_fixture.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::Click;
using testing::TempFolder;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;

// Reads the widgets the way a screen reader does, through Qt's accessibility interfaces instead of
// the widgets' own methods.
class AccessibleNamesTest : public testing_support::MainWindowFixture {
protected:
    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    QAccessibleInterface* Accessible(int picture) const
    {
        return QAccessible::queryAccessibleInterface(form.Picture(picture));
    }
    std::string Name(int picture) const { return Accessible(picture)->text(QAccessible::Name).toStdString(); }
};

// The palette pieces can be pressed like cells, while the mystery element in the legend is a plain
// graphic.
TEST_F(AccessibleNamesTest, PaletteAndLegendNameTheirPiecesAndCellsArePressable)
{
    EXPECT_EQ(Name(37), "Rune 1");
    EXPECT_EQ(Name(41), "Rune 4");
    EXPECT_EQ(Name(43), "Rune 6");
    EXPECT_EQ(Name(44), "Neutrales Element");
    // The key is told in the description, so the name stays the bare piece.
    EXPECT_EQ(Accessible(44)->text(QAccessible::Description), "Taste 7");
    EXPECT_EQ(Name(46), "Geheimnisvolles Element");
    EXPECT_EQ(Accessible(46)->role(), QAccessible::Graphic);
    EXPECT_EQ(Name(1), "Feld 1, Reihe 1, Spalte 1: leer");
    // The first and last cell, then the first and last piece of the palette.
    for (int picture : {1, 36, 37, 44}) {
        EXPECT_EQ(Accessible(picture)->role(), QAccessible::Button) << picture;
        ASSERT_NE(Accessible(picture)->actionInterface(), nullptr) << picture;
    }
    EXPECT_EQ(Name(kMarker), "") << "the marker is told by its cell";
}

// Cell 3 is row 2, column 1 of box 1; cell 20 row 4, column 4 of box 4;
// cell 8 row 4, column 2 of box 2.
TEST_F(AccessibleNamesTest, TilesSayWhatStandsWhereAndThePicturesOnThemStaySilent)
{
    Game& game = form.game();
    StateOf(game).GameActive = true;
    // The state is written directly here, not through a placement, so value and picture have to be
    // set one after the other.
    StateOf(game).Cells[3].Value = 4;
    StateOf(game).Window.Pictures.Take(4, 3);  // Image66
    StateOf(game).Cells[20].Value = 2;
    // Cell 20 holds rune 2 under the mystery picture; its name must tell what is seen, not the
    // value.
    StateOf(game).Window.Pictures.Place(kMystery, 20);
    GameInternals::SelectCell(game, 8);
    form.Mirror();

    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4");
    EXPECT_EQ(Name(20), "Feld 4, Reihe 4, Spalte 4: Geheimnisvolles Element") << "the rune stays hidden";
    EXPECT_EQ(Name(8), "Feld 2, Reihe 4, Spalte 2: Aktuelle Position");

    // No Mirror() follows this click: the click itself has to bring the names of both the old and
    // the new cell up to date.
    Click(form.Picture(1));
    EXPECT_EQ(Name(8), "Feld 2, Reihe 4, Spalte 2: leer");
    EXPECT_EQ(Name(1), "Feld 1, Reihe 1, Spalte 1: Aktuelle Position");

    // A conflict: the unit lights up and the pieces get their red marks.
    StateOf(game).Window.Pictures.Images[OverlayOf(3)].Visible = true;
    // The overlay was switched on by hand, so the counter of its pool is moved on by hand as well.
    ++StateOf(game).Window.Pictures.OverlayPoolNext;
    StateOf(game).Window.Pictures.Place(kFirstMark, 3);
    form.Mirror();
    // The red mark and the lit tile each add a word behind the piece, and ClearMarks() below has
    // to take both away.
    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4, markiert, hervorgehoben");
    StateOf(game).Window.Pictures.ClearMarks();
    form.Mirror();
    EXPECT_EQ(Name(3), "Feld 1, Reihe 2, Spalte 1: Rune 4");

    // One picture of each kind that can lie on a tile; a name here would make a cell be read out
    // twice.
    for (int picture : {FirstRunePicture(4), kMystery, kMarker, OverlayOf(3), kFirstMark})
        EXPECT_EQ(Name(picture), "") << picture;
}

TEST_F(AccessibleNamesTest, PressingACellThroughAssistiveTechnologyMovesTheCurrentPosition)
{
    Game& game = form.game();
    StateOf(game).GameActive = true;
    GameInternals::SelectCell(game, 8);
    form.show();
    form.Mirror();

    // The press takes the place of a mouse click and has to move the game's current cell and the
    // keyboard focus together.
    Accessible(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(StateOf(game).CurrentCell, 5);
    EXPECT_EQ(form.focusWidget(), form.Picture(5));
    // The tab stop moves along with the current position: cell 5 gains it and cell 8 loses it.
    EXPECT_EQ(form.Picture(5)->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(form.Picture(8)->focusPolicy(), Qt::NoFocus) << "only the current cell is in the tab order";
}

}  // namespace
}  // namespace quarvelo::ui
