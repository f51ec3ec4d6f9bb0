// The new-game dialog: the player picks a difficulty and confirms.
#pragma once

#include <array>

#include "app/tool_window.h"
#include "game/outcome.h"

class QRadioButton;
class QPushButton;

namespace quarvelo {
class Game;
}

namespace quarvelo::ui {

class TForm4 : public ToolWindow {
    Q_OBJECT
public:
    TForm4(Game& game, QWidget* mainWindow);

    // Runs the dialog modally with the difficulty of the last game selected.
    void Execute();

    void Button1Click();  // "Bestätigen"
    // What the last confirmation did.
    const Outcome& LastOutcome() const { return lastOutcome_; }

private:
    Game& game_;
    Outcome lastOutcome_;
    std::array<QRadioButton*, 3> radios_{};
    QPushButton* button1_ = nullptr;
};

}  // namespace quarvelo::ui
