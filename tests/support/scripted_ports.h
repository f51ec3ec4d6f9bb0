// Ports with scripted answers, shared by the core test suites.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ports.h"

namespace quarvelo::testing_support {

// Replays queued draws; with the queue empty it falls back to a fixed
// linear congruential sequence so long games stay reproducible.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> draws;
    std::vector<int> bounds;  // every n asked for, in order
    unsigned state = 12345;

    int Next(int n) override
    {
        bounds.push_back(n);
        if (!draws.empty()) {
            const int v = draws.front();
            draws.pop_front();
            if (v < 0 || v >= n) throw std::logic_error("scripted draw out of range");
            return v;
        }
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(n));
    }
};

struct Message {
    std::string caption;
    std::string text;
    MessageIcon icon;
};

class ScriptedDialogs : public Dialogs {
public:
    std::vector<Message> messages;
    std::vector<std::string> questions;
    bool answerYes = true;
    bool dismiss = false;  // the question is closed without an answer
    std::optional<std::string> saveName;
    std::optional<std::string> openName;
    std::vector<std::string> saveProposals;
    std::vector<std::string> filters;
    LocalDateTime now{2024, 1, 7, 9, 5, 3};
    int newGameDialogs = 0;
    int highScoreModals = 0;
    std::vector<Outcome> wins;  // what each high-score window was opened after
    // Run inside the modal dialogs, as a player's clicks would be.
    std::function<void()> onNewGameDialog;
    std::function<void()> onHighScoreModal;

    // Texts are kept as the German a player reads.
    void ShowMessage(const Text& caption, const Text& text, MessageIcon icon) override
    {
        messages.push_back({German(caption), German(text), icon});
    }
    Answer AskYesNo(const Text& caption, const Text& text) override
    {
        questions.push_back(German(caption) + "|" + German(text));
        if (dismiss) return Answer::Cancel;
        return answerYes ? Answer::Yes : Answer::No;
    }
    std::optional<std::string> AskSaveFileName(const std::string& filter,
                                               const std::string& proposed) override
    {
        filters.push_back(filter);
        saveProposals.push_back(proposed);
        return saveName;
    }
    std::optional<std::string> AskOpenFileName(const std::string& filter) override
    {
        filters.push_back(filter);
        return openName;
    }
    void ShowNewGameDialog() override
    {
        ++newGameDialogs;
        if (onNewGameDialog) onNewGameDialog();
    }
    void ShowHighScoreModal(const Outcome& won) override
    {
        ++highScoreModals;
        wins.push_back(won);
        if (onHighScoreModal) onHighScoreModal();
    }
    LocalDateTime Now() override { return now; }
};

}  // namespace quarvelo::testing_support
