/*
 * Shows the five best times and, while the game's model asks for it, a row for entering a name.
 * The constructor builds the widgets once, then has the game load its scores and copies the model
 * onto them. A click on the entry button hands the typed name to the game and copies the model
 * back, so the list changes only through the game. The game is held by reference and must outlive
 * the window.
 */
#include "app/tform3.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/announcer.h"
#include "app/application.h"
#include "app/text_render.h"
#include "game/game.h"

namespace quarvelo::ui {

namespace {

// A panel with the raised one-pixel border, in the button face or shadow colour.
QLabel* AddPanel(QWidget* parent, const char* name, const QString& caption, QRect geometry, bool shadow,
                 Qt::Alignment alignment)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // Plain text keeps a caption that looks like HTML from being rendered as markup.
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // Without the fill a child label stays transparent, and the background role chosen next would
    // not show.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(shadow ? QPalette::Dark : QPalette::Button);
    panel->setForegroundRole(QPalette::ButtonText);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setIndent(2);
    panel->setGeometry(geometry);
    panel->setText(caption);
    return panel;
}

}  // namespace

TForm3::TForm3(Game& game, QWidget* mainWindow)
    : ToolWindow(QCoreApplication::translate("Quarvelo", "Bestenliste"), {283, 263}, mainWindow), game_(game)
{
    setObjectName(QStringLiteral("Form3"));
    AddLabel(this, "Label1", QCoreApplication::translate("Quarvelo", "Die Top 5 des Quarvelos"), 24, 8,
             PixelFont(PointsToPixels(12), true));
    AddPanel(this, "Panel7", QCoreApplication::translate("Quarvelo", "Nr / Zeit"), {32, 40, 49, 25}, true,
             Qt::AlignHCenter);
    AddPanel(this, "Panel8", QCoreApplication::translate("Quarvelo", "Name"), {80, 40, 169, 25}, true,
             Qt::AlignHCenter);
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "Panel" + QByteArray::number(k + 2);
        // Panel2 to Panel6 hold places 1 to 5. The step is 32 but the height 33, so neighbours
        // share one border row: k = 0 covers y 64 to 96, and k = 1 starts at 96.
        lines_[static_cast<std::size_t>(k)] =
            AddPanel(this, name.constData(), QStringLiteral(" %1.").arg(k + 1), {32, 64 + 32 * k, 217, 33},
                     k % 2 == 1, Qt::AlignLeft);
    }
    panel1_ = AddPanel(this, "Panel1", QCoreApplication::translate("Quarvelo", "Name"), {32, 224, 41, 25},
                       false, Qt::AlignHCenter);
    panel1_->setIndent(0);

    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setFont(PixelFont(PointsToPixels(10)));
    edit1_->setGeometry(72, 224, 105, 24);
    edit1_->setAccessibleName(QCoreApplication::translate("Quarvelo", "Name"));
    // The buddy also makes the window's reader skip this label, since its text is heard with the
    // field.
    panel1_->setBuddy(edit1_);

    button1_ = new QPushButton(QCoreApplication::translate("Quarvelo", "eintragen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(176, 224, 73, 25);
    connect(button1_, &QPushButton::clicked, this, &TForm3::Button1Click);

    announcer_ = new Announcer(this);
    ReadWhenOpened();

    // Has to come last: it ends in Mirror, which dereferences the list lines, the entry label, the
    // field and the button.
    FormCreate();
}

void TForm3::FormCreate()
{
    game_.LoadHighScores();
    Mirror();
}

void TForm3::Mirror(const QString& result)
{
    const HighScoreWindowModel& model = game_.State().Form3;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        lines_[k]->setText(QString::fromStdString(model.Lines[k]));
        // Empty: the shown text.
        lines_[k]->setAccessibleName(model.SpokenLines[k] ? Render(*model.SpokenLines[k]) : QString());
    }
    // The button goes first: a field hidden before it would hand it the
    // focus on the way out, and a screen reader would name it for nothing.
    button1_->setVisible(model.EntryVisible);
    panel1_->setVisible(model.EntryVisible);
    edit1_->setVisible(model.EntryVisible);
    edit1_->setAccessibleDescription(result);
    if (model.EntryVisible) edit1_->setFocus(Qt::OtherFocusReason);
}

void TForm3::Button1Click()
{
    const Outcome outcome = game_.EnterHighScore(edit1_->text().toStdString());
    // Runs before the outcome is tested, so the controls match the model after a refusal too.
    Mirror();
    if (outcome.Kind == OutcomeKind::Refused) return;  // the list could not be written
    // The entry controls are gone, and the window keeps the keys; the new
    // place is told.
    Reader()->Update();
    // The reader was updated by hand because the window is already open, so no show event would do
    // it.
    if (const auto text = SpokenText(outcome)) announcer_->Say(Render(*text));
}

}  // namespace quarvelo::ui
