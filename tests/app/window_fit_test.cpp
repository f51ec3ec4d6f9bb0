// Every window keeps its fixed size in every language: no caption of a
// label, button or radio button is wider than its place, measured with the
// widget's own font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

#include "app/language.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "app/tform5.h"
#include "game/game_internal.h"
#include "game/outcome.h"
#include "support/scripted_ports.h"
#include "support/temp_folder.h"

namespace quarvelo::ui {
namespace {

// Width in pixels that the text takes when drawn in the widget's own font, so a label with a
// larger or bolder font is measured as it appears.
int TextWidth(const QWidget* widget, QString text)
{
    // Qt draws the character after an ampersand underlined and leaves the ampersand out, so
    // "&Ende" is measured as "Ende".
    text.remove(QLatin1Char('&'));
    return widget->fontMetrics().horizontalAdvance(text);
}

std::string Describe(const QWidget* window, const QString& text)
{
    return (window->objectName() + QStringLiteral(": \"") + text + QLatin1Char('"')).toStdString();
}

// `window` is the area the captions must stay inside.
void ExpectCaptionsFit(const QWidget* window)
{
    const int width = window->width();
    // Only labels with exactly the same top count as one line; a label one pixel lower starts a
    // row of its own.
    std::map<int, std::vector<const QLabel*>> rows;  // plain labels by their top
    // Direct children only, because x() is relative to the parent: for a nested label it could not
    // be compared with the window's width.
    for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty()) continue;
        const int needed = TextWidth(label, label->text());
        // A framed label has a visible place, so its text must fit inside the frame. A plain label
        // may draw past its own edge as far as the window's, so its own width is not checked.
        if (label->frameWidth() > 0) {
            EXPECT_GE(label->contentsRect().width(), needed) << Describe(window, label->text());
        } else {
            EXPECT_LE(label->x() + needed, width) << Describe(window, label->text());
            rows[label->y()].push_back(label);
        }
    }
    // Captions beside each other on one line must not run into each other.
    for (auto& [top, labels] : rows) {
        // The labels come in the order of the window's children, so they are sorted from left to
        // right to make i and i + 1 real neighbours.
        std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (std::size_t i = 0; i + 1 < labels.size(); ++i)
            EXPECT_LT(labels[i]->x() + TextWidth(labels[i], labels[i]->text()), labels[i + 1]->x())
                << Describe(window, labels[i]->text());
    }
    // May be null: that matters only in a window with radio buttons, where the assertion below
    // ends the check of this window but not the calling test.
    const auto* group = window->findChild<QFrame*>(QStringLiteral("RadioGroup1"));
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->text().isEmpty()) continue;
        if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            ASSERT_NE(group, nullptr);
            // The size hint includes the round indicator and its spacing, which the text width
            // alone would miss.
            EXPECT_LE(button->x() + button->sizeHint().width(), group->geometry().right())
                << Describe(window, button->text());
        } else {
            // The button needs 8 pixels beyond its caption: a caption of 60 pixels asks for a
            // button of at least 68.
            EXPECT_GE(button->width(), TextWidth(button, button->text()) + 8)
                << Describe(window, button->text());
        }
    }
}

// Sets the language before the test body builds its forms, and puts the source language back
// afterwards so that later tests do not inherit it.
class WindowFitTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { UseLanguage(QString::fromLatin1(GetParam())); }
    void TearDown() override { UseLanguage(QString::fromLatin1(kSourceLanguage)); }
};

TEST_P(WindowFitTest, EveryCaptionFitsItsPlace)
{
    // Folder, random source and dialogs are declared before the form that is given them, so they
    // are destroyed after it.
    testing_support::TempFolder folder;
    testing_support::ScriptedRandom random;
    testing_support::ScriptedDialogs dialogs;
    const TForm1 form{{&random, &dialogs, folder.path()}};
    ExpectCaptionsFit(form.centralWidget());
    EXPECT_LE(form.menuBar()->sizeHint().width(), form.centralWidget()->width());
    // The casts give the four different form classes one common type, which the braced list needs.
    for (const QWidget* window : {static_cast<QWidget*>(form.Form2()), static_cast<QWidget*>(form.Form3()),
                                  static_cast<QWidget*>(form.Form4()), static_cast<QWidget*>(form.Form5())})
        ExpectCaptionsFit(window);
}

// The captions the game writes at the end: the result in the clock label,
// as long as it can get (many minutes), or the lost game's, beside the undo
// steps.
TEST_P(WindowFitTest, TheResultAndTheUndoStepsFit)
{
    testing_support::TempFolder folder;
    testing_support::ScriptedRandom random;
    testing_support::ScriptedDialogs dialogs;
    TForm1 form{{&random, &dialogs, folder.path()}};
    GameState& state = StateOf(form.game());
    state.UndoRemaining = 5;
    ShowUndoSteps(state);
    state.Window.Label11.Visible = true;
    const bool english = QString::fromLatin1(GetParam()) == QLatin1String("en");
    for (const auto& [end, left] : {std::pair{Ending::Won, 8}, std::pair{Ending::Lost, 52}}) {
        Label& label1 = state.Window.Label1;
        SetCaption(label1, ResultText(end, 999, 59));
        // No game is played here, so the label's place and font are set by hand for each ending.
        label1.Left = left;
        label1.Top = 336;
        label1.PointSize = 10;
        label1.Bold = false;
        label1.Italic = true;
        // Must follow the changes above: the checks below look at the Qt widgets, which take their
        // captions and places from the model here.
        form.Mirror();
        // German shows the core's caption; English its own words.
        for (const auto& [name, model] :
             {std::pair{"Label1", &label1}, std::pair{"Label11", &state.Window.Label11}})
            EXPECT_EQ(
                form.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString() == model->Caption,
                !english)
                << name;
        ExpectCaptionsFit(form.centralWidget());
    }
}

TEST_P(WindowFitTest, SpeaksTheChosenLanguage)
{
    testing_support::TempFolder folder;
    testing_support::ScriptedRandom random;
    testing_support::ScriptedDialogs dialogs;
    const TForm1 form{{&random, &dialogs, folder.path()}};
    const bool english = QString::fromLatin1(GetParam()) == QLatin1String("en");
    EXPECT_EQ(form.Form2()->windowTitle(),
              english ? QStringLiteral("Rules and Hints") : QStringLiteral("Regeln und Hinweise"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("Ende1"))->text(),
              english ? QStringLiteral("&Quit") : QStringLiteral("&Ende"));
}

// Runs each test once per language. A further language also needs its own expected texts above,
// where anything but "en" is compared with the German ones.
INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, ::testing::Values("de", "en"));

}  // namespace
}  // namespace quarvelo::ui
