#include "app/tform4.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/application.h"
#include "game/game.h"

namespace quarvelo::ui {

TForm4::TForm4(Game& game, QWidget* mainWindow)
    : ToolWindow(QCoreApplication::translate("Quarvelo", "Neues Spiel"), {275, 191}, mainWindow,
                 Qt::WindowStaysOnTopHint),
      game_(game)
{
    setObjectName(QStringLiteral("Form4"));
    AddLabel(this, "Label1",
             QCoreApplication::translate("Quarvelo", "Wählen sie den Schwierigkeitsgrad aus!"), 21, 24,
             PixelFont(PointsToPixels(10)));

    // An empty frame around the radio buttons; they are the dialog's own
    // children, so they still form one exclusive group. An etched frame
    // rather than a group box: styles draw a group box's frame some pixels
    // below its top, to leave room for a title it does not have.
    auto* group = new QFrame(this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    group->setGeometry(40, 56, 201, 89);
    group->setAccessibleName(QCoreApplication::translate("Quarvelo", "Schwierigkeitsgrad"));

    struct Radio {
        const char* name;
        const char* caption;
        QRect geometry;
        const char* spoken;  // the caption without its columns of blanks and bars
    };
    const Radio radios[] = {
        {"RadioButton1",
         QT_TRANSLATE_NOOP("Quarvelo", "Einfach    | Lösungen > 10'000"),
         {56, 72, 169, 17},
         QT_TRANSLATE_NOOP("Quarvelo", "Einfach, mehr als 10.000 Lösungen")},
        {"RadioButton2",
         QT_TRANSLATE_NOOP("Quarvelo", "Klassisch | Keine Vorgabe"),
         {56, 96, 145, 17},
         QT_TRANSLATE_NOOP("Quarvelo", "Klassisch, keine Vorgabe")},
        {"RadioButton3",
         QT_TRANSLATE_NOOP("Quarvelo", "Schwer    | Lösungen < 500"),
         {56, 120, 153, 17},
         QT_TRANSLATE_NOOP("Quarvelo", "Schwer, weniger als 500 Lösungen")},
    };
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        auto* radio = new QRadioButton(QCoreApplication::translate("Quarvelo", radios[i].caption), this);
        radio->setObjectName(QString::fromLatin1(radios[i].name));
        radio->setAccessibleName(QCoreApplication::translate("Quarvelo", radios[i].spoken));
        // The narrow stand-in font runs a few pixels wider than these
        // places allow; the captions must not be cut.
        const QRect place = radios[i].geometry;
        radio->setGeometry(place.left(), place.top(), std::max(place.width(), radio->sizeHint().width()),
                           std::max(place.height(), radio->sizeHint().height()));
        radios_[i] = radio;
    }

    button1_ = new QPushButton(QCoreApplication::translate("Quarvelo", "Bestätigen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(80, 152, 121, 25);
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, &TForm4::Button1Click);
}

void TForm4::Execute()
{
    const int selected = game_.State().Form4.SelectedRadio;
    QRadioButton* radio =
        radios_[static_cast<std::size_t>(selected >= 1 && selected <= 3 ? selected - 1 : 1)];
    radio->setChecked(true);
    // Return confirms what the focus is on.
    radio->setFocus(Qt::OtherFocusReason);
    ShowModal();
}

void TForm4::Button1Click()
{
    int difficulty = game_.State().Form4.SelectedRadio;
    for (std::size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked()) difficulty = static_cast<int>(i) + 1;
    // The dialog stays on screen while the puzzle is generated and leaves
    // once the confirmation has run.
    lastOutcome_ = game_.ConfirmNewGame(difficulty);
    accept();
}

}  // namespace quarvelo::ui
