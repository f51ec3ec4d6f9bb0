// What a screen reader user gets: the focus on the current cell, a spoken
// outcome for every action, nothing reachable that a player must not use,
// and dialogs that start where the choice is.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "app/announcer.h"
#include "app/picture_control.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::TempFolder;
using testing::WhenModalOpens;
using testing_support::ScriptedRandom;

// Drives the real main window by key presses and menu actions, answers its modal dialogs from
// callbacks, and checks where the focus landed and what the Announcer says. WhenModalOpens is
// armed before the action that opens a dialog, because that action returns only once the dialog is
// closed. The fixture activates the window before each test, and tests that go on to look at the
// application's focus activate it again after a dialog. Steps within a test build on the board the
// previous step left, so their order matters.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Activation arrives through the event loop, so it has to be waited for. A failed ASSERT
    // leaves only this helper; called from SetUp, it also keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Every name in the accessibility tree below `object`.
void CollectNames(QAccessibleInterface* object, QStringList& names)
{
    // An accessible object may report a child it has no interface for, so the recursion has to end
    // on null.
    if (object == nullptr) return;
    // An invisible object adds no name, yet its children are still visited.
    if (!object->state().invisible) names.append(object->text(QAccessible::Name));
    for (int i = 0; i < object->childCount(); ++i) CollectNames(object->child(i), names);
}

// Answers a file dialog with `path`, as the player's typing and Return would.
void Choose(QWidget* dialog, const QString& path)
{
    // The cast is unchecked: the modal dialog that opened must really be a QFileDialog.
    static_cast<QFileDialog*>(dialog)->selectFile(path);
    // accept is protected in QFileDialog but public in QDialog; the virtual call still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept, which reads the choice
}

// The real window with its own dialogs, as the player has it.
class ScreenReaderTest : public ::testing::Test {
protected:
    // The folder and the random source are declared before the form, which receives a pointer and
    // a path from them. Members are destroyed in reverse order, so the window goes first.
    TempFolder folder;
    ScriptedRandom random;
    TForm1 form{{&random, nullptr, folder.path()}};

    void SetUp() override { ShowActive(form); }
    void Press(Qt::Key key) { QTest::keyClick(&form, key); }
    // The search starts at the central widget, since other windows can hold an Announcer too, as
    // the high-score list does.
    Announcer* Notification() const { return form.centralWidget()->findChild<Announcer*>(); }
    // The text once the notification shows; empty when it never does.
    QString Spoken() const
    {
        // A notification that is already showing ends the wait at once, so the result is whatever
        // text it holds at that moment.
        if (!QTest::qWaitFor([this] { return Notification()->isVisible(); }, 2000)) return {};
        return Notification()->Text();
    }
    // Looked up anew on each call, so after a placement it gives the tile of the next position.
    QWidget* CurrentTile() { return form.Picture(form.game().state.CurrentCell); }
    void StartGame()
    {
        // Return confirms the new-game dialog with the choice it opened with.
        WhenModalOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        Press(Qt::Key_F2);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A rune that may stand at the current position, or 0.
    int FreeRune()
    {
        const GameState& game = form.game().state;
        const int n = game.CurrentCell;
        // Takes the lowest rune that no cell in the same row, column or box holds: with 1, 2 and 4
        // taken it gives 3. The scan includes the current cell itself, which matters only if that
        // cell holds a rune.
        for (int rune = 1; rune <= 6; ++rune) {
            bool clash = false;
            for (int m = 1; m <= kCellCount; ++m)
                if ((RowOf(m) == RowOf(n) || ColumnOf(m) == ColumnOf(n) || BoxOf(m) == BoxOf(n)) &&
                    game.board[m].Value == rune)
                    clash = true;
            if (!clash) return rune;
        }
        return 0;
    }
};

TEST_F(ScreenReaderTest, FocusFollowsTheCurrentCellAndEachActionIsTold)
{
    // Set before the dialog opens, so that the focus on the second button can only come from the
    // stored choice.
    form.game().state.Form4.SelectedRadio = 2;
    QWidget* focusedRadio = nullptr;
    WhenModalOpens([&](QWidget* dialog) {
        // Read before Return is sent, because Return closes the dialog.
        focusedRadio = dialog->focusWidget();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Press(Qt::Key_F2);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    GameState& game = form.game().state;
    ASSERT_TRUE(game.GameActive);
    ASSERT_NE(focusedRadio, nullptr);
    EXPECT_EQ(focusedRadio->objectName(), "RadioButton2") << "the focus starts on the selected difficulty";
    EXPECT_EQ(focusedRadio->accessibleName(), "Klassisch, keine Vorgabe");
    EXPECT_EQ(Spoken(), "Neues Spiel, Klassisch");
    EXPECT_EQ(QApplication::focusWidget(), CurrentTile());

    // A clue's row, from a free cell of it: the rune clashes and turns neutral.
    int clue = 0;
    // Cells count from 1, so 0 means nothing found yet. The outer loop stops at the first clue
    // with a free cell in its row, but the inner one runs on: with columns 3 and 5 free, the cell
    // in column 5 is taken.
    int from = 0;
    for (int m = 1; m <= kCellCount && from == 0; ++m) {
        if (game.board[m].Value < 1 || game.board[m].Value > 6 || m == game.MysteryCell) continue;
        for (int column = 1; column <= 6; ++column) {
            const int n = CellAt(RowOf(m), column);
            if (game.board[n].Value == Empty || game.board[n].Value == Current) from = n, clue = m;
        }
    }
    ASSERT_NE(from, 0);
    // Makes the chosen cell the current position, which is where the next key places its rune.
    form.Picture(from)->Press();
    EXPECT_EQ(QApplication::focusWidget(), form.Picture(from));
    const int rune = game.board[clue].Value;
    // Qt's digit keys have consecutive codes, so Key_0 + 3 is Key_3.
    Press(static_cast<Qt::Key>(Qt::Key_0 + rune));
    ASSERT_EQ(game.board[from].Value, Neutral);
    EXPECT_EQ(QApplication::focusWidget(), CurrentTile()) << "the focus went with the next position";
    const QString clash = QStringLiteral("Reihe %1, Spalte %2").arg(RowOf(clue)).arg(ColumnOf(clue));
    EXPECT_TRUE(Spoken().startsWith(
        QStringLiteral("Rune %1 ungültig: Neutrales Element. Gleiche Rune in ").arg(rune)));
    // Only containment is checked, since the rune may clash with further cells in the column or
    // box and the message then lists those as well.
    EXPECT_TRUE(Notification()->Text().contains(clash)) << Notification()->Text().toStdString();

    Press(Qt::Key_Backspace);
    EXPECT_EQ(Spoken(), "Schritt zurück, noch 2");
    EXPECT_EQ(QApplication::focusWidget(), form.Picture(from));

    // The undo made the clashing cell current again. The clue still stands in its row, so this
    // rune differs from the one tried before.
    const int free = FreeRune();
    ASSERT_NE(free, 0);
    Press(static_cast<Qt::Key>(Qt::Key_0 + free));
    EXPECT_EQ(Spoken(), QStringLiteral("Rune %1 gesetzt.").arg(free));
    EXPECT_EQ(QApplication::focusWidget(), CurrentTile());

    // Neutral elements until the board is full: the result is told last.
    while (!game.GameOver) Press(Qt::Key_7);
    // The expected ending begins with a space because the outcome of the last placement comes
    // before it in the same message.
    EXPECT_TRUE(Spoken().endsWith(" Schade...leider nicht erfolgreich gelöst!"))
        << Notification()->Text().toStdString();
}

TEST_F(ScreenReaderTest, EachCellIsNamedOnceAndNeverShownControlsAreOutOfReach)
{
    StartGame();
    GameState& game = form.game().state;
    QStringList names;
    CollectNames(QAccessible::queryAccessibleInterface(&form), names);
    QSet<QString> places;
    for (const QString& name : names) {
        for (const char* hidden : {"Auflösung", "lösbar?", "lösbar?2", "Das Quarvelo lösen", "Status:"})
            EXPECT_NE(name, QString::fromUtf8(hidden));
        if (!name.startsWith(QStringLiteral("Feld "))) continue;
        // The part before the colon is the place alone, as in "Feld 4, Reihe 4, Spalte 4", so a
        // cell named twice is noticed even if the contents read differently.
        const QString place = name.section(QLatin1Char(':'), 0, 0);
        EXPECT_FALSE(places.contains(place)) << name.toStdString();
        places.insert(place);
    }
    EXPECT_EQ(places.size(), kCellCount);

    // Solve-and-show ignores a click it can only get from outside.
    const int occupied = CountOccupied(game.board);
    form.findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(CountOccupied(game.board), occupied);
    EXPECT_FALSE(game.GameOver);
}

TEST_F(ScreenReaderTest, EscapeOrTheCloseBoxInTheClosingQuestionKeepsTheGame)
{
    StartGame();
    // One placement gives the game unsaved changes, which is what makes closing ask a question.
    Press(Qt::Key_7);
    ASSERT_TRUE(form.game().state.UnsavedChanges);
    const std::function<void(QWidget*)> dismissals[] = {
        [](QWidget* question) { QTest::keyClick(question, Qt::Key_Escape); },
        [](QWidget* question) { question->close(); },
    };
    // The second round closes the same window again, so it depends on the first dismissal having
    // kept it open.
    for (const auto& dismiss : dismissals) {
        WhenModalOpens(dismiss);
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.findChild<QTimer*>("Timer1")->isActive()) << "the clock goes on";
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().extension(), ".dat") << "nothing but the list of best times";
}

TEST_F(ScreenReaderTest, ALoadedGameIsToldAndTheFocusGoesToItsCurrentCell)
{
    StartGame();
    const QString path = QString::fromStdString((folder.path() / "stand").string());
    // Saved through the menu: the file dialog, then the confirmation.
    WhenModalOpens([&](QWidget* dialog) {
        // Armed before the file is chosen, because accepting the file dialog is what brings up the
        // confirmation.
        WhenModalOpens([](QWidget* confirmation) { confirmation->close(); });
        Choose(dialog, path);
    });
    form.findChild<QAction*>("Spielspeichern1")->trigger();
    // The path was given without an extension; saving added ".ini".
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "stand.ini"));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // Played on, then the same game again: the board is back, and said so.
    const int saved = form.game().state.CurrentCell;
    Press(Qt::Key_7);
    WhenModalOpens([&](QWidget* dialog) { Choose(dialog, path + ".ini"); });
    form.findChild<QAction*>("Spielladen1")->trigger();
    EXPECT_EQ(form.game().state.CurrentCell, saved);
    EXPECT_EQ(Spoken(), "Spiel geladen");
    // Asks the form for its own focus widget, which it remembers even while it is not the active
    // window.
    EXPECT_EQ(form.focusWidget(), form.Picture(saved));

    // A file that is no saved game changes nothing and is not told as loaded.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Press(Qt::Key_7);
    // Puts a known text in the notification, so that the check after the failed load can tell it
    // was not replaced.
    ASSERT_EQ(Spoken(), "Neutrales Element gesetzt.");
    // Cut to 10 bytes, the file still exists and can be chosen but no longer holds a saved game.
    std::filesystem::resize_file(folder.path() / "stand.ini", 10);
    WhenModalOpens([&](QWidget* dialog) {
        WhenModalOpens([](QWidget* failure) { failure->close(); });
        Choose(dialog, path + ".ini");
    });
    form.findChild<QAction*>("Spielladen1")->trigger();
    EXPECT_EQ(Spoken(), "Neutrales Element gesetzt.");
    EXPECT_NE(form.game().state.CurrentCell, saved);
}

TEST_F(ScreenReaderTest, WindowsTakeTheFocusAndAreReadWhole)
{
    form.findChild<QAction*>("Hilfe1")->trigger();
    QWidget* reader = form.Form2()->focusWidget();
    ASSERT_NE(reader, nullptr);
    const QString rules = reader->accessibleName();
    // The prepend makes the expected start "1.Regeln".
    EXPECT_TRUE(rules.startsWith(QStringLiteral("Regeln").prepend(QStringLiteral("1."))))
        << rules.toStdString();
    // The end of one rule runs straight into the number "2.2" of the next entry, which shows the
    // separate lines are read as one text.
    EXPECT_TRUE(rules.contains(QStringLiteral("Feld doppelt auftritt 2.2"))) << rules.toStdString();
    form.Form2()->close();

    // The name entry after a win, then the list with the place.
    GameState& game = form.game().state;
    // Sets by hand the time, the result caption and the entry flag that the name entry works from.
    game.ClockSeconds = 42;
    game.Window.Label1.Caption = "Du löst das Quarvelo in 0 Minuten und 42 Sekunden.";
    game.Form3.EntryVisible = true;
    TForm3* list = form.Form3();
    QWidget* entryFocus = nullptr;
    QWidget* listFocus = nullptr;
    QString rank;
    QString description;
    WhenModalOpens([&](QWidget*) {
        entryFocus = list->focusWidget();
        description = list->findChild<QLineEdit*>("Edit1")->accessibleDescription();
        list->findChild<QLineEdit*>("Edit1")->setText("Anna");
        QTest::keyClick(list->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
        listFocus = list->focusWidget();
        auto* announcer = list->findChild<Announcer*>();
        // The announcement has to be read in here, while the list is still open.
        if (QTest::qWaitFor([announcer] { return announcer->isVisible(); }, 2000)) rank = announcer->Text();
        list->close();
    });
    form.ShowHighScoreModal();
    auto* edit = list->findChild<QLineEdit*>("Edit1");
    EXPECT_EQ(entryFocus, edit);
    EXPECT_EQ(edit->accessibleName(), "Name");
    EXPECT_EQ(description, "Du löst das Quarvelo in 0 Minuten und 42 Sekunden.");
    ASSERT_NE(listFocus, nullptr);
    // The list is closed by now, so isVisible alone would fail; isVisibleTo tells whether the
    // widget would show along with its window.
    EXPECT_TRUE(listFocus->isVisible() || listFocus->isVisibleTo(list));
    EXPECT_TRUE(listFocus->accessibleName().contains(QStringLiteral("Anna")));
    EXPECT_EQ(rank, "Eingetragen auf Platz 1");
}

}  // namespace
}  // namespace quarvelo::ui
