// The rules, info, high-score and new-game windows as the main window opens them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/picture_control.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "app/tform5.h"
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

// Checks the secondary windows for their layout, for being modal or not, and for what they write
// back to the game state. Tests set that state directly through StateOf, to stand for a won game
// or an earlier choice, and then open the window by a menu action or a method of the form. For
// modal windows a WhenModalOpens callback is registered first; it acts inside the window and
// closes it, and the values it captured are checked after the opening call has returned. The last
// test relies on the fixture's scripted dialogs instead and only counts the requests.
class SecondaryWindowsTest : public testing_support::MainWindowFixture {
protected:
    void SetUp() override { form.show(); }
    // The name must be the object name of an existing action, since the result of findChild is
    // used without a check.
    void Trigger(const char* action) { form.findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
};

void ExpectToolWindow(QDialog* window, const QString& caption, QSize size)
{
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(window->size(), size) << caption.toStdString();
    // Equal minimum and maximum sizes mean the player cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << caption.toStdString();
    // The flags mix the window type with hint bits; the mask leaves just the type to compare.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << caption.toStdString();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A radio button needs its full size hint, which includes the indicator. Other buttons
        // need the text plus 8 pixels, so a caption 60 wide asks for 68, which can be less than
        // the style's own hint.
        const int needed = qobject_cast<QRadioButton*>(button)
                               ? button->sizeHint().width()
                               : button->fontMetrics().horizontalAdvance(button->text()) + 8;
        EXPECT_GE(button->width(), needed) << button->text().toStdString() << " is clipped";
        // QRect::right is the last column inside the rectangle, so in a window 400 wide the limit
        // is 399.
        EXPECT_LE(button->geometry().right(), size.width() - 1) << button->text().toStdString();
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        EXPECT_LE(label->geometry().right(), size.width() - 1)
            << caption.toStdString() << ": " << label->text().toStdString() << " is clipped";
        // Labels with a frame are held only to the window's edge; the text width is checked for
        // frameless ones.
        if (label->frameWidth() == 0) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
}

TEST_F(SecondaryWindowsTest, AllFourExistWithCaptionsAndSizes)
{
    ExpectToolWindow(form.Form2(), "Regeln und Hinweise", {400, 366});
    ExpectToolWindow(form.Form3(), "Bestenliste", {283, 263});
    ExpectToolWindow(form.Form4(), "Neues Spiel", {275, 191});
    ExpectToolWindow(form.Form5(), "Info", {282, 173});
    EXPECT_TRUE(form.Form4()->windowFlags() & Qt::WindowStaysOnTopHint);
    // The windows exist from the start but stay hidden until something opens them.
    for (QWidget* window : {static_cast<QWidget*>(form.Form2()), static_cast<QWidget*>(form.Form3()),
                            static_cast<QWidget*>(form.Form4()), static_cast<QWidget*>(form.Form5())})
        EXPECT_FALSE(window->isVisible());

    // The rules and the hints, no lower than the main window's board.
    EXPECT_EQ(form.Form2()->findChildren<QLabel*>().size(), 14);
    // 365 is the last pixel row of a window 366 high.
    for (QLabel* label : form.Form2()->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().bottom(), 365) << label->text().toStdString();
    auto* heading = form.Form2()->findChild<QLabel*>("Label12");
    EXPECT_EQ(heading->text(), "2.Hinweise zum Spiel");
    EXPECT_EQ(heading->pos(), QPoint(112, 208));
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->font().pixelSize(), 16);
    auto* last = form.Form2()->findChild<QLabel*>("Label8");
    EXPECT_EQ(last->pos(), QPoint(35, 336));
    EXPECT_EQ(last->text(), "Rune und nimmt dessen Wertigkeit an");
    EXPECT_EQ(last->font().pixelSize(), 13);
    EXPECT_FALSE(last->font().bold());
    EXPECT_EQ(form.Form2()->findChild<QLabel*>("Label4")->text(),
              "1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie ");
    EXPECT_EQ(form.Form5()->findChild<QLabel*>("Label12")->text(), "Spielidee:");
    EXPECT_EQ(form.Form5()->findChild<QLabel*>("Label12")->pos(), QPoint(32, 144));
}

TEST_F(SecondaryWindowsTest, RulesOpenModelessAndASecondChoiceKeepsOneWindow)
{
    Trigger("Hilfe1");
    EXPECT_TRUE(form.Form2()->isVisible());
    EXPECT_FALSE(form.Form2()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Trigger("Hilfe1");
    // Choosing the entry again while the window is open must reuse it, not create another.
    EXPECT_EQ(form.findChildren<TForm2*>().size(), 1);
    form.Form2()->close();
    EXPECT_FALSE(form.Form2()->isVisible());
    Trigger("Hilfe1");
    EXPECT_TRUE(form.Form2()->isVisible()) << "closing only hides";
}

TEST_F(SecondaryWindowsTest, InfoRunsModally)
{
    // Stays null if no modal window opens, so the comparison below also proves that the callback
    // ran.
    QWidget* seen = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        seen = modal;
        modal->close();
    });
    Trigger("Info1");
    EXPECT_EQ(seen, form.Form5());
    EXPECT_FALSE(form.Form5()->isVisible());
}

TEST_F(SecondaryWindowsTest, BestenlisteHidesTheEntryAndTheWinOpensItModally)
{
    Game& game = form.game();
    StateOf(game).Form3.EntryVisible = true;  // as a won game had left it
    Trigger("Bestenliste1");
    TForm3* list = form.Form3();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Opening from the menu has to hide the entry although the state still asked for it.
    for (const char* name : {"Panel1", "Edit1", "Button1"})
        EXPECT_FALSE(list->findChild<QWidget*>(name)->isVisible()) << name;
    // A place without a player shows a zero time and nothing after the bar.
    EXPECT_EQ(list->findChild<QLabel*>("Panel2")->text(), " 1. 00:00 | ");

    // A win while the list is open from the menu: it opens again, modally,
    // with the entry; "eintragen" enters the time under the typed name.
    StateOf(game).ClockMinutes = 1;
    StateOf(game).ClockSeconds = 5;
    // Set again, because the opening from the menu in between was without the entry.
    StateOf(game).Form3.EntryVisible = true;
    bool entryShown = false;
    WhenModalOpens([&](QWidget* modal) {
        ASSERT_EQ(modal, list);
        entryShown = list->findChild<QLineEdit*>("Edit1")->isVisible();
        list->findChild<QLineEdit*>("Edit1")->setText("Anna <b>");
        list->findChild<QPushButton*>("Button1")->click();
        // The entry controls disappear once the name is in, which keeps the same time from being
        // entered twice by another click.
        EXPECT_FALSE(list->findChild<QPushButton*>("Button1")->isVisible());
        EXPECT_TRUE(list->isVisible()) << "the list stays open after the entry";
        modal->close();
    });
    // Carries the same time as the clock set above, 1 minute and 5 seconds, which the list pads to
    // "01:05".
    Outcome won;
    won.End = Ending::Won;
    won.Minutes = 1;
    won.Seconds = 5;
    form.ShowHighScoreModal(won);
    EXPECT_TRUE(entryShown);
    auto* line1 = list->findChild<QLabel*>("Panel2");
    EXPECT_EQ(line1->text(), " 1. 01:05 | Anna <b>");
    // With plain text the typed "<b>" appears as written; a label left to detect the format could
    // take it for markup.
    EXPECT_EQ(line1->textFormat(), Qt::PlainText);
    EXPECT_EQ(list->findChild<QLineEdit*>("Edit1")->text(), "Anna <b>")
        << "the name stays for the next entry";
}

TEST_F(SecondaryWindowsTest, NewGameDialogPreselectsTheLastChoice)
{
    TForm4* dialog = form.Form4();
    auto radio = [&](int k) {
        return dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(k));
    };
    // The third button is stored so that the preselection and the later click on the second one
    // are two distinct states.
    StateOf(form.game()).Form4.SelectedRadio = 3;

    bool preselected = false;
    WhenModalOpens([&](QWidget* modal) {
        ASSERT_EQ(modal, dialog);
        preselected = radio(3)->isChecked() && !radio(1)->isChecked() && !radio(2)->isChecked();
        radio(2)->click();
        // The button confirms and closes the dialog, and ShowNewGameDialog then returns with the
        // game started.
        dialog->findChild<QPushButton*>("Button1")->click();
    });
    form.ShowNewGameDialog();
    EXPECT_TRUE(preselected);
    EXPECT_EQ(StateOf(form.game()).Form4.SelectedRadio, 2);
    EXPECT_FALSE(dialog->isVisible());
    // The confirmation started a "Klassisch" game, and the window shows it.
    EXPECT_EQ(StateOf(form.game()).Difficulty, 2);
    auto* steps = form.findChild<QLabel*>("Label11");
    EXPECT_TRUE(steps->isVisible());
    EXPECT_EQ(steps->text(), "\"Schritt zurück\" verbleibend: 3");
    EXPECT_TRUE(form.findChild<QPushButton*>("Button3")->isVisible());
    EXPECT_TRUE(form.Picture(kMystery)->isVisible());
    EXPECT_TRUE(form.Picture(kMarker)->isVisible());
    EXPECT_TRUE(form.findChild<QTimer*>("Timer1")->isActive());

    // The close box stores nothing; the choice of the last game stays.
    WhenModalOpens([&](QWidget* modal) {
        // Overwrites the value from the first opening, so the check after the call concerns the
        // second one. It expects button 2, the choice confirmed before.
        preselected = radio(2)->isChecked();
        radio(1)->click();
        // Button 1 is selected at this point, but closing without confirming must leave both the
        // stored choice and the difficulty at 2.
        modal->close();
    });
    form.ShowNewGameDialog();
    EXPECT_TRUE(preselected);
    EXPECT_EQ(StateOf(form.game()).Form4.SelectedRadio, 2);
    EXPECT_EQ(StateOf(form.game()).Difficulty, 2);
}

// Where the painted frame around the difficulties begins, scanning from
// the dialog's background inwards along one line.
int FirstFramePixel(const QImage& image, QPoint from, QPoint step)
{
    // The starting point must lie inside the image and on plain background, since its colour is
    // what every later pixel is compared with.
    const QRgb background = image.pixel(from);
    // Returns the coordinate along the direction of the scan: x for a horizontal step, y for a
    // vertical one.
    for (QPoint p = from; image.rect().contains(p); p += step)
        if (image.pixel(p) != background) return step.x() != 0 ? p.x() : p.y();
    // Reached when the scan leaves the image without a change of colour; no real edge has this
    // coordinate.
    return -1;
}

TEST_F(SecondaryWindowsTest, NewGameDialogDrawsItsGroupFrameAtItsPlace)
{
    TForm4* dialog = form.Form4();
    const QRect frame = dialog->findChild<QWidget*>("RadioGroup1")->geometry();
    EXPECT_EQ(frame, QRect(40, 56, 201, 89));
    // grab paints the dialog without showing it. Image pixels match widget coordinates only at a
    // device pixel ratio of 1.
    const QImage image = dialog->grab().toImage();
    // Down through the middle of the frame, between the heading and the
    // first radio button; across from the left, beside the radio buttons;
    // up from below, beside the button.
    EXPECT_EQ(FirstFramePixel(image, {140, 44}, {0, 1}), 56) << "top edge";
    EXPECT_EQ(FirstFramePixel(image, {20, 100}, {1, 0}), 40) << "left edge";
    // The frame starts at y 56 and is 89 high, so its last row is 56 + 89 - 1 = 144.
    EXPECT_EQ(FirstFramePixel(image, {60, 185}, {0, -1}), 144) << "bottom edge";
}

TEST_F(SecondaryWindowsTest, NeuesSpielActsAsTheStartButton)
{
    form.findChild<QAction*>("NeuesSpiel1")->trigger();
    // The scripted dialogs count the request, so no real window opens and no callback is needed
    // here.
    EXPECT_EQ(dialogs.newGameDialogs, 1);
    EXPECT_TRUE(StateOf(form.game()).GameActive);
    form.findChild<QPushButton*>("Button1")->click();
    EXPECT_EQ(dialogs.newGameDialogs, 2);
}

}  // namespace
}  // namespace quarvelo::ui
