// Playing and commanding with the keyboard: every key goes the way of the
// click it stands for.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "app/picture_control.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "game/game_internal.h"
#include "support/main_window_fixture.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::TempFolder;
using testing::WhenModalOpens;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedRandom;

// Keys reach a program only while one of its windows is active.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Activation is a request that the window system answers later, so the wait is needed before
    // keys are sent. A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Sends real key events to a shown, active window and reads the outcome from the game's state and
// the widgets.
class KeyboardTest : public testing_support::MainWindowFixture {
protected:
    void SetUp() override
    {
        // Stands in for a player who confirms the new-game dialog with the choice already
        // selected, so F2 starts a game without a modal window.
        dialogs.onNewGameDialog = [this] {
            form.game().ConfirmNewGame(StateOf(form.game()).Form4.SelectedRadio);
        };
        ShowActive(form);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&form, key, modifiers);
    }
    // The caption with the number of steps left, as the player sees it.
    std::string UndoSteps() const { return form.findChild<QLabel*>("Label11")->text().toStdString(); }
};

TEST_F(KeyboardTest, MenuCommandsAnswerTheirKeysAndShowThem)
{
    // shortcut() gives the main key of an action; F2 as a second key for a new game is tried
    // further down.
    const std::pair<const char*, QKeySequence> shown[] = {
        {"NeuesSpiel1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Spielspeichern1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Spielladen1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Ende1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Hilfe1", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, keys] : shown)
        EXPECT_EQ(form.findChild<QAction*>(name)->shortcut(), keys) << name;

    Press(Qt::Key_F1);
    EXPECT_TRUE(form.Form2()->isVisible());
    // The keys go on working while the rules window has the focus.
    ShowActive(*form.Form2());
    // The key goes to the rules window, yet the command of the main window has to answer.
    QTest::keyClick(form.Form2(), Qt::Key_S, Qt::ControlModifier);  // no game yet: the save refuses
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Speichern zur Zeit nicht möglich.");
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.filters.size(), 1u) << "the open dialog was asked for a name";
    Press(Qt::Key_F2);
    EXPECT_EQ(dialogs.newGameDialogs, 1);
    // The scripted dialog confirmed the game at F2 already, so this second request comes while a
    // game is running.
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.newGameDialogs, 2);
    dialogs.answerYes = false;  // leave the unsaved game without saving
    Press(Qt::Key_Q, Qt::ControlModifier);
    // Quitting with a game in progress asks once; the answer no lets the window close.
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(KeyboardTest, PalettePicturesNameTheirKeysWhereThePointerRests)
{
    // The numbers jump from 37 to 39 because Image38 is the marker, not a piece of the palette.
    const std::pair<int, const char*> tips[] = {
        {37, "Rune 1 (Taste 1)"},
        {39, "Rune 2 (Taste 2)"},
        {40, "Rune 3 (Taste 3)"},
        {41, "Rune 4 (Taste 4)"},
        {42, "Rune 5 (Taste 5)"},
        {43, "Rune 6 (Taste 6)"},
        {44, "Neutrales Element (Taste 7)"},
    };
    for (const auto& [number, tip] : tips) {
        PictureControl* picture = form.Picture(number);
        const QPoint middle = picture->rect().center();
        // The event is sent straight to the picture, which spares the test the delay before a tip
        // appears.
        QHelpEvent hover(QEvent::ToolTip, middle, picture->mapToGlobal(middle));
        QApplication::sendEvent(picture, &hover);
        EXPECT_EQ(QToolTip::text().toStdString(), tip) << "Image" << number;
        QToolTip::hideText();
    }
}

TEST_F(KeyboardTest, ArrowsDigitsAndUndoGoThroughTheClicks)
{
    Game& game = form.game();
    Press(Qt::Key_Right);
    EXPECT_FALSE(form.Picture(kMarker)->isVisible()) << "no game, no current position";

    Press(Qt::Key_F2);  // "Klassisch": three steps back
    ASSERT_TRUE(StateOf(game).GameActive);
    // A free cell to the right of a free cell, with no free cell between.
    int from = 0;
    int to = 0;
    // Stops at the first pair found. The two cells are direct neighbours, so the arrow has nothing
    // to skip between them.
    for (int cell = 1; cell <= kCellCount && to == 0; ++cell) {
        // Neighbours are found by row and column because cell numbers run box by box: cell 8 at
        // row 4, column 2 has cell 19 on its right, not cell 9. Column 6 has no right neighbour
        // and gives 0.
        const int right = ColumnOf(cell) < 6 ? CellAt(RowOf(cell), ColumnOf(cell) + 1) : 0;
        if (StateOf(game).Cells[cell].Value != Empty && StateOf(game).Cells[cell].Value != Current) continue;
        if (right != 0 && StateOf(game).Cells[right].Value == Empty) from = cell, to = right;
    }
    ASSERT_NE(to, 0);
    // The new game chose its own current cell, so the walk is put at a known start.
    GameInternals::SelectCell(game, from);
    Press(Qt::Key_Right);
    EXPECT_EQ(StateOf(game).CurrentCell, to);
    EXPECT_EQ(form.Picture(kMarker)->pos(), QPoint(LeftOf(to), TopOf(to)));
    Press(Qt::Key_Left);
    EXPECT_EQ(StateOf(game).CurrentCell, from);

    // Key 4 places rune 4 (or the neutral element it turns into).
    Press(Qt::Key_4);
    EXPECT_TRUE(StateOf(game).Cells[from].Value == 4 || StateOf(game).Cells[from].Value == Neutral);
    // The placement is remembered as the one that can be taken back.
    EXPECT_EQ(StateOf(game).UndoCell, from);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(StateOf(game).Cells[from].Value, Current);
    EXPECT_EQ(UndoSteps(), "\"Schritt zurück\" verbleibend: 2");
    // One placement can be taken back at a time: the second press finds none and must not use up a
    // step, so the count stays at 2.
    Press(Qt::Key_Backspace);  // nothing left to take back
    EXPECT_EQ(UndoSteps(), "\"Schritt zurück\" verbleibend: 2");

    // Two more rounds use up the remaining steps, 2 to 1 with Ctrl+Z and 1 to 0 with Backspace.
    for (Qt::Key undo : {Qt::Key_Z, Qt::Key_Backspace}) {
        Press(Qt::Key_7);
        EXPECT_EQ(StateOf(game).Cells[from].Value, Neutral);
        Press(undo, undo == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(StateOf(game).Cells[from].Value, Current);
    }
    EXPECT_FALSE(form.findChild<QPushButton*>("Button3")->isVisible()) << "all three steps are used";
    // The button is gone, so the key takes nothing back either.
    Press(Qt::Key_7);
    // A placement is there to take back, but no step is left, so the neutral element stays.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(StateOf(game).Cells[from].Value, Neutral);
    EXPECT_EQ(UndoSteps(), "\"Schritt zurück\" verbleibend: 0");
}

TEST_F(KeyboardTest, AnOpenMenuKeepsItsKeys)
{
    Press(Qt::Key_F2);
    const int current = StateOf(form.game()).CurrentCell;
    auto* start = form.findChild<QMenu*>("STart1");
    // popup() returns at once, where exec() would block the test until the menu closes.
    start->popup(form.mapToGlobal(QPoint(0, 0)));
    ASSERT_EQ(QApplication::activePopupWidget(), start);
    // The keys go to the menu itself, which has the keyboard while it is open.
    QTest::keyClick(start, Qt::Key_1);
    QTest::keyClick(start, Qt::Key_Right);
    EXPECT_EQ(StateOf(form.game()).Cells[current].Value, Current) << "no rune placed from an open menu";
    start->close();
    Press(Qt::Key_1);
    // The same key places a piece once the menu is closed, which shows that it was the menu that
    // held it back.
    EXPECT_NE(StateOf(form.game()).Cells[current].Value, Current);
}

// The real new-game dialog, confirmed with Enter, then digits and arrows
// until the board is full.
TEST(KeyboardGameTest, PlaysAWholeGameWithoutTheMouse)
{
    TempFolder folder;
    ScriptedRandom random;
    // Without scripted dialogs the window opens its own.
    TForm1 form{{&random, nullptr, folder.path()}};
    ShowActive(form);
    // Has to be arranged before F2, because that key press does not return until the modal dialog
    // is closed.
    WhenModalOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    QTest::keyClick(&form, Qt::Key_F2);
    ASSERT_TRUE(StateOf(form.game()).GameActive);
    ASSERT_TRUE(form.Picture(kMystery)->isVisible());
    // The window manager hands the keys back to the main window; the
    // offscreen platform has none.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    const Qt::Key moves[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
    // Each turn is one arrow and one digit. With as many turns as free cells, a single key that
    // places nothing would leave the board unfinished. The digits run from 1 to 7 and start over,
    // so turn 7 presses 1 again.
    for (int turn = 0; turn < 29 && !StateOf(form.game()).GameOver; ++turn) {
        QTest::keyClick(&form, moves[turn % 4]);
        QTest::keyClick(&form, static_cast<Qt::Key>(Qt::Key_1 + turn % 7));
    }
    EXPECT_TRUE(StateOf(form.game()).GameOver) << "29 free cells, 29 placements";
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const int32_t value = StateOf(form.game()).Cells[cell].Value;
        // Neither an empty cell nor the current position may be left over.
        EXPECT_TRUE(value >= 1 && value <= Neutral) << "cell " << cell;
    }
    // The digits follow no plan, so the full board counts as lost.
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Schade...leider nicht erfolgreich gelöst!");
}

}  // namespace
}  // namespace quarvelo::ui
