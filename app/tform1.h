// The main window: owns the game, creates every control once, forwards each
// click, tick and menu command to the game and mirrors the game's window
// model back onto the widgets. It also answers the game's questions with
// real dialogs.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>

#include "game/game.h"
#include "game/keyboard.h"
#include "game/ports.h"
#include "game/window_model.h"

class QLabel;
class QPushButton;

namespace quarvelo {
class SeededRandom;
}

namespace quarvelo::ui {

class Announcer;
class PictureControl;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// What the program start hands the main window; tests replace the ports.
struct TForm1Ports {
    RandomSource* random = nullptr;          // null: seeded once from the time
    Dialogs* dialogs = nullptr;              // null: the main window's own dialogs
    std::filesystem::path programDirectory;  // empty: chosen from the executable's folder
};

class TForm1 : public QMainWindow, public Dialogs {
    Q_OBJECT
public:
    explicit TForm1(const TForm1Ports& ports = {});
    ~TForm1() override;

    Game& game() { return game_; }
    // Brings every control in line with the game's window model.
    void Mirror();

    TForm2* Form2() const { return form2_; }
    TForm3* Form3() const { return form3_; }
    TForm4* Form4() const { return form4_; }
    TForm5* Form5() const { return form5_; }
    PictureControl* Picture(int number) const { return pictures_[number]; }

    // ---- Dialogs -------------------------------------------------------------
    void ShowMessage(const Text& caption, const Text& text, MessageIcon icon) override;
    Answer AskYesNo(const Text& caption, const Text& text) override;
    std::optional<std::string> AskSaveFileName(const std::string& filter,
                                               const std::string& proposed) override;
    std::optional<std::string> AskOpenFileName(const std::string& filter) override;
    void ShowNewGameDialog() override;
    void ShowHighScoreModal(const Outcome& won) override;
    LocalDateTime Now() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePictures(QWidget* client);
    void CreateControls(QWidget* client);
    void CreateMenu();
    void CreateKeys();
    void MoveByKey(Direction direction);
    void UndoByKey();
    void UpdateAccessibleNames();
    // A rune (1..6) or the neutral element (7) from the palette or a key.
    void Place(int piece);
    void Undo();
    void Load();
    // The keyboard focus stays on the current cell, so a screen reader
    // reads where the game goes on.
    void FollowCurrentPosition();
    void CentreOnScreen();

    // Runs a handler of the game, then shows its result; hands on what the
    // verb returned.
    template <typename Handler>
    auto Forward(Handler handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler>>) {
            handler();
            Mirror();
        } else {
            auto outcome = handler();
            Mirror();
            return outcome;
        }
    }
    // Tells a screen reader what happened.
    void Tell(const Outcome& outcome);

    // The window's handlers; each forwards to one verb of the game.
    Outcome TileClick(int cell);  // Image1Click .. Image36Click and the overlays
    Outcome Image37Click();
    Outcome Image39Click();
    Outcome Image40Click();
    Outcome Image41Click();
    Outcome Image42Click();
    Outcome Image43Click();
    Outcome PaletteClick(int rune);  // the handler of rune 1..6, top to bottom
    Outcome Image44Click();
    void Button1Click();
    void Button2Click();
    Outcome Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Timer1Timer();
    Outcome Spielspeichern1Click();
    Outcome Spielladen1Click();
    bool FormCloseQuery();  // whether the window may close
    void Ende1Click();
    void Bestenliste1Click();
    void Hilfe1Click();
    void Info1Click();

    std::unique_ptr<SeededRandom> ownRandom_;
    Game game_;

    OneBasedArray<PictureControl*, kPictureCount + 1> pictures_{};
    // What each tile's accessible name last said, so a name is set again
    // only when it changes.
    OneBasedArray<std::optional<Text>, kCellCount + 1> spoken_{};
    QLabel* label1_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* panel2_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button3_ = nullptr;
    QTimer timer1_;

    // Tells screen readers what an action did.
    Announcer* announcer_ = nullptr;
    // The tile that holds the focus for the current position; 0 for none.
    int focusCell_ = 0;
    // The focused tile's name changed without a move (a new game, a loaded
    // one): the focus is given again so that it is read.
    bool readFocusAgain_ = false;

    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
};

}  // namespace quarvelo::ui
