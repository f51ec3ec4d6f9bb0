// The main window at start, its menu, and the mirror from the game's window
// model onto the widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <set>

#include "app/picture_control.h"
#include "app/tform1.h"
#include "game/game_internal.h"
#include "support/main_window_fixture.h"
#include "support/same_state.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::Click;
using testing::TempFolder;
using testing_support::SameState;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;

// Drives the real window with scripted dialogs and draws. Tests write the game's state directly
// and call Mirror() to bring it onto the widgets.
class MainWindowTest : public testing_support::MainWindowFixture {
protected:
    // A child widget does not count as visible while its window is hidden, so the window is shown
    // before each test.
    void SetUp() override { form.show(); }

    // Gives null for a name that does not exist.
    QLabel* Label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }
};

TEST_F(MainWindowTest, StartsIdleWithBoardPaletteAndLegendOnly)
{
    EXPECT_EQ(form.windowTitle(), "Quarvelo");
    QWidget* client = form.centralWidget();
    EXPECT_EQ(client->size(), QSize(670, 366));
    // The menu bar must not cover the top of the playing area.
    EXPECT_GE(client->geometry().top(), form.menuBar()->geometry().bottom());
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window has a fixed size";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);

    std::set<int> shown;
    // A number may have no widget behind it, hence the test for null.
    for (int n = 1; n <= kPictureCount; ++n)
        if (form.Picture(n) != nullptr && form.Picture(n)->isVisible()) shown.insert(n);
    // The palette, the legend and nothing else beside the tiles. Image38, the marker, is missing
    // because no cell is current yet.
    std::set<int> expected = {37, 39, 40, 41, 42, 43, 44, 45, 46, 47, 164};
    for (int cell = 1; cell <= 36; ++cell) expected.insert(cell);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(form.Picture(1)->geometry(), QRect(8, 8, 52, 52));
    EXPECT_EQ(form.Picture(36)->geometry(), QRect(278, 278, 52, 52));
    EXPECT_EQ(form.Picture(44)->geometry(), QRect(342, 278, 40, 40));

    QLabel* clock = Label("Label1");
    EXPECT_EQ(clock->text(), "00:00");
    EXPECT_TRUE(clock->font().bold());
    EXPECT_EQ(clock->font().pixelSize(), 19);
    auto* start = form.findChild<QPushButton*>("Button1");
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->text(), "Das Quarvelo starten");
    EXPECT_EQ(start->toolTip(), "Startet ein neues Spiel");
    EXPECT_EQ(start->geometry(), QRect(408, 256, 233, 41));
    // Undo and its step count belong to a running game.
    EXPECT_FALSE(form.findChild<QPushButton*>("Button3")->isVisible());
    EXPECT_FALSE(Label("Label11")->isVisible());
}

TEST_F(MainWindowTest, LegendTextsFitTheWindow)
{
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        QLabel* label = Label(name);
        ASSERT_NE(label, nullptr) << name;
        // A label narrower than its size hint would cut its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        // The client area is 670 wide, so 669 is its last pixel column, and right() names the last
        // column a label covers.
        EXPECT_LE(label->geometry().right(), 669) << name << " runs past the window's edge";
    }
    EXPECT_EQ(Label("Label5")->pos(), QPoint(455, 152));
    EXPECT_EQ(Label("Label8")->text(), "Gruppe es zuzuordnen ist)");
}

TEST_F(MainWindowTest, ClicksBeforeAGameChangeNothing)
{
    // A full copy of the state, so that a change in any part SameState compares is noticed and not
    // just one in the cells.
    const GameState before = StateOf(form.game());
    // Cells from the start, middle and end of the board, then pieces from the palette.
    for (int n : {1, 17, 36, 37, 39, 43, 44}) Click(form.Picture(n));
    EXPECT_TRUE(SameState(before, StateOf(form.game())));
    for (int cell = 1; cell <= 36; ++cell) EXPECT_EQ(StateOf(form.game()).Cells[cell].Value, Empty);
    EXPECT_FALSE(form.Picture(kMarker)->isVisible());
}

TEST_F(MainWindowTest, MenuHasTheStartSubmenuAndThreeCommandsOnTheBar)
{
    // Each caption with its keyboard accelerator; the & is not shown.
    QStringList bar;
    for (QAction* action : form.menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, QStringList({"&Start", "&Bestenliste", "&Regeln", "&Info"}));

    auto* start = form.findChild<QMenu*>("STart1");
    ASSERT_NE(start, nullptr);
    QStringList items;
    // Name and caption are joined so that one comparison covers both, and their order too.
    for (QAction* action : start->actions()) items << action->objectName() + "=" + action->text();
    EXPECT_EQ(items, QStringList({"NeuesSpiel1=&Neues Spiel", "Spielspeichern1=Spiel &speichern",
                                  "Spielladen1=Spiel &laden", "Ende1=&Ende"}));
    for (const char* name : {"Bestenliste1", "Hilfe1", "Info1"}) {
        auto* action = form.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        // An action with a menu would open a list instead of running its command.
        EXPECT_EQ(action->menu(), nullptr) << name << " acts directly on the menu bar";
        EXPECT_TRUE(form.menuBar()->actions().contains(action)) << name;
    }
}

TEST_F(MainWindowTest, MirrorFollowsTheModel)
{
    Game& game = form.game();
    // A picture that starts hidden gets a place and is shown, while tile 7 goes the other way.
    StateOf(game).Window.Pictures.Images[48] = {LeftOf(5), TopOf(5), true};
    StateOf(game).Window.Pictures.Images[7].Visible = false;
    // After the caption come left, top, font size, bold, italic, visible and colour.
    StateOf(game).Window.Label1 = {
        "Schade...leider nicht erfolgreich gelöst!", 52, 336, 10, false, true, true, kBlack};
    StateOf(game).Window.Button3 = {"<<<<<", true};
    // This label stays hidden, and its colour must still arrive, as checked below.
    StateOf(game).Window.Label10 = {"unmöglich", 504, 434, 12, false, false, false, kRed};
    StateOf(game).Window.Timer1Enabled = true;
    form.Mirror();

    EXPECT_TRUE(form.Picture(48)->isVisible());
    EXPECT_EQ(form.Picture(48)->geometry(), QRect(LeftOf(5), TopOf(5), 40, 40));
    EXPECT_FALSE(form.Picture(7)->isVisible());
    QLabel* result = Label("Label1");
    EXPECT_EQ(result->text(), "Schade...leider nicht erfolgreich gelöst!");
    EXPECT_EQ(result->pos(), QPoint(52, 336));
    EXPECT_TRUE(result->font().italic());
    EXPECT_FALSE(result->font().bold());
    // Size 10 in the model arrives as 13 pixels, which is 10 * 96 / 72 = 13.3 rounded.
    EXPECT_EQ(result->font().pixelSize(), 13);
    EXPECT_GE(result->width(), result->sizeHint().width()) << "the label grows with its caption";
    auto* undo = form.findChild<QPushButton*>("Button3");
    EXPECT_TRUE(undo->isVisible());
    EXPECT_EQ(undo->text(), "<<<<<");
    EXPECT_EQ(Label("Label10")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* timer = form.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // One tick a second, for a clock that counts in seconds.
    EXPECT_EQ(timer->interval(), 1000);

    // Mirror() has to stop the timer as well as start it.
    StateOf(game).Window.Timer1Enabled = false;
    form.Mirror();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainWindowTest, TheUndoButtonCoversTheClockAfterALostGameAndALoad)
{
    // A full board with two neutral elements: the game is lost, and the
    // result stands in the clock label, small and further left.
    Game& game = form.game();
    for (int cell = 1; cell <= 36; ++cell) {
        // Cells 1 and 2 become neutral and the others repeat 1 to 6, so cell 3 holds rune 3 and
        // cell 7 rune 1. Runes 1 and 2 occur five times, the others six times.
        const int kind = cell <= 2 ? Neutral : (cell - 1) % 6 + 1;
        StateOf(game).Cells[cell].Value = kind;
        // Each piece also takes a picture, so the pictures agree with the values.
        StateOf(game).Window.Pictures.Take(kind, cell);
    }
    StateOf(game).GameActive = true;
    StateOf(game).UndoRemaining = 3;
    // No placement filled the last cell, so the check for the end is called by hand.
    GameInternals::CheckGameEnd(game);
    form.Mirror();
    ASSERT_EQ(Label("Label1")->text(), "Schade...leider nicht erfolgreich gelöst!");

    // A load shows the undo button again, and the clock runs on in that label.
    dialogs.openName = (folder.path() / "spiel.ini").string();
    // Saved at 5 seconds and 0 minutes, with the mystery element on cell 1.
    testing::WriteSavedGame(*dialogs.openName, {1, 2, 3, 4, 5, 6, 8, 3}, 5, 0, 1);
    form.findChild<QAction*>("Spielladen1")->trigger();
    // The tick writes the time into the label; after this first one it still shows the 5 seconds
    // that were loaded.
    game.Tick();
    form.Mirror();

    QLabel* clock = Label("Label1");
    auto* undo = form.findChild<QPushButton*>("Button3");
    ASSERT_EQ(clock->text(), "00:05");
    ASSERT_TRUE(undo->isVisible());
    // The rest of the test means something only if the two really overlap, so that is made sure
    // first.
    const QRect overlap = clock->geometry() & undo->geometry();
    ASSERT_FALSE(overlap.isEmpty()) << "the label reaches under the button";
    QWidget* client = form.centralWidget();
    // childAt() finds the topmost child, the one that would receive a click there.
    EXPECT_EQ(client->childAt(overlap.center()), undo) << "the button takes the click";
    // The same area is painted twice, once with everything in the window and once as the button
    // alone. One pixel format for both keeps the comparison to the colours.
    const QImage painted = client->grab(undo->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(painted == undo->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "nothing is painted over the button";
}

TEST_F(MainWindowTest, ClicksReachTheGameThroughTilesOverlaysAndPalette)
{
    Game& game = form.game();
    StateOf(game).GameActive = true;
    GameInternals::SelectCell(game, 10);
    // Overlays lie above their tiles and would swallow the click if they did not pass it on.
    StateOf(game).Window.Pictures.Images[OverlayOf(5)].Visible = true;
    form.Mirror();

    Click(form.Picture(OverlayOf(5)));  // a shown overlay acts as its tile
    EXPECT_EQ(StateOf(game).CurrentCell, 5);
    EXPECT_EQ(form.Picture(kMarker)->pos(), QPoint(LeftOf(5), TopOf(5)));

    Click(form.Picture(3));
    EXPECT_EQ(StateOf(game).CurrentCell, 3);

    // The draw is fixed so that the placement has a known outcome: the piece stays rune 2.
    random.draws = {0};
    Click(form.Picture(39));  // rune 2 into cell 3
    EXPECT_EQ(StateOf(game).Cells[3].Value, 2);
    // The piece on the board is a picture of its own; Image39 stays in the palette.
    EXPECT_TRUE(form.Picture(54)->isVisible());
    EXPECT_EQ(form.Picture(54)->pos(), QPoint(LeftOf(3), TopOf(3)));
    EXPECT_TRUE(form.findChild<QPushButton*>("Button3")->text() == "<<<<<");
}

TEST_F(MainWindowTest, ClosingAsksTheGameAndStaysOpenWhenItRefuses)
{
    // A game worth saving whose automatic save cannot be written.
    Game& game = form.game();
    // Eight filled cells, runes 1 to 6 and then 1 and 2 again, each with its picture.
    for (int cell = 1; cell <= 8; ++cell) {
        StateOf(game).Cells[cell].Value = (cell - 1) % 6 + 1;
        StateOf(game).Window.Pictures.Take((cell - 1) % 6 + 1, cell);
    }
    StateOf(game).GameActive = true;
    StateOf(game).UnsavedChanges = true;
    // The folder does not exist, so the save that follows the answer yes must fail.
    game.ProgramDirectory = folder.path() / "missing";
    dialogs.answerYes = true;

    form.findChild<QAction*>("Ende1")->trigger();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    // Closing here would lose a game the player asked to keep.
    EXPECT_TRUE(form.isVisible()) << "a failed save keeps the game open";

    dialogs.answerYes = false;
    // Closing the window asks again just as the menu command did; with the answer no nothing is
    // saved and the window goes.
    form.close();
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace quarvelo::ui
