// What the rules ask of the outside world: chance, dialogs, the date, the
// program's directory. The Qt layer answers with real dialogs, tests with
// scripted ones.
#pragma once

#include <optional>
#include <string>

#include "game/outcome.h"

namespace quarvelo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number drawn uniformly from 0 .. n - 1 (n >= 1).
    virtual int Next(int n) = 0;
};

enum class MessageIcon { Information, Warning };

// Cancel: the question was dismissed (Escape, the close box) without an answer.
enum class Answer { Yes, No, Cancel };

struct LocalDateTime {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(const Text& caption, const Text& text, MessageIcon icon) = 0;
    // Yes/No question with a warning icon.
    virtual Answer AskYesNo(const Text& caption, const Text& text) = 0;
    // nullopt when cancelled. `proposed` is the name offered in the field.
    virtual std::optional<std::string> AskSaveFileName(const std::string& filter,
                                                       const std::string& proposed) = 0;
    virtual std::optional<std::string> AskOpenFileName(const std::string& filter) = 0;
    // Modal new-game dialog; its confirm button calls Game::ConfirmNewGame.
    virtual void ShowNewGameDialog() = 0;
    // Modal high-score window with its entry controls, after the placement
    // `won` that won the game; its button calls Game::EnterHighScore.
    virtual void ShowHighScoreModal(const Outcome& won) = 0;
    virtual LocalDateTime Now() = 0;
};

}  // namespace quarvelo

namespace quarvelo {

// For programs that run the rules without a window (the puzzle tool, the
// benchmark): every question is declined and nothing is shown.
class SilentDialogs : public Dialogs {
public:
    void ShowMessage(const Text&, const Text&, MessageIcon) override {}
    Answer AskYesNo(const Text&, const Text&) override { return Answer::No; }
    std::optional<std::string> AskSaveFileName(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> AskOpenFileName(const std::string&) override { return std::nullopt; }
    void ShowNewGameDialog() override {}
    void ShowHighScoreModal(const Outcome&) override {}
    LocalDateTime Now() override { return {}; }
};

}  // namespace quarvelo
