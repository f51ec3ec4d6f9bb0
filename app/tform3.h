// The high-score window: the five best times, and the name entry after a
// won game.
#pragma once

#include <array>

#include "app/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvelo {
class Game;
}

namespace quarvelo::ui {

class TForm3 : public ToolWindow {
    Q_OBJECT
public:
    // Runs the window's creation handler, which reads "Score.dat".
    TForm3(Game& game, QWidget* mainWindow);

    // Shows the list lines and entry controls as the game's model has them.
    // The name field is the player's own: it keeps its text between entries.
    void Mirror();

    void FormCreate();    // reads "Score.dat" into the list
    void Button1Click();  // "eintragen"

private:
    Game& game_;
    std::array<QLabel*, 5> lines_{};  // Panel2 .. Panel6
    QLabel* panel1_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QPushButton* button1_ = nullptr;
};

}  // namespace quarvelo::ui
