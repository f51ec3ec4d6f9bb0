// What a verb did, for the front end that called it: enough to mirror the
// window and to tell the player, never to be worked out from flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/texts.h"

namespace quarvelo {

enum class OutcomeKind {
    Nothing,    // the event changed nothing a player is told about
    Moved,      // the current position moved
    Placed,     // Piece stands at Cell
    Converted,  // rune Piece became a neutral element at Cell, clashing with Clashes
    Undone,     // StepsLeft
    Started,    // a new puzzle at Difficulty
    Loaded,     // from File
    Saved,      // to File
    Refused,    // a message box told why (Message)
    Entered,    // into the list of best times at Rank (0: not among them)
};

enum class Ending { None, Won, Lost };

struct Outcome {
    OutcomeKind Kind = OutcomeKind::Nothing;
    int Piece = 0;  // 1..6 a rune, 7 the neutral element
    int Cell = 0;
    std::vector<int> Clashes;  // cells in reading order, never Cell itself
    int StepsLeft = 0;
    int Difficulty = 0;
    int Rank = 0;
    std::string File;
    Text Message;  // Refused: the message box's text
    // A placement that filled the board ends the game, with the clock's time.
    Ending End = Ending::None;
    int Minutes = 0;
    int Seconds = 0;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The outcomes that carry one value.
Outcome MovedTo(int cell);
Outcome UndoneTo(int cell, int stepsLeft);
Outcome StartedAt(int difficulty);
Outcome LoadedFrom(std::string file);
Outcome SavedTo(std::string file);
Outcome RefusedWith(Text message);
Outcome EnteredAt(int rank);

// The result of a finished game, as the clock label shows it.
Text ResultText(Ending end, int minutes, int seconds);

// What a screen reader says about the outcome; nullopt when nothing is said.
std::optional<Text> SpokenText(const Outcome& outcome);

}  // namespace quarvelo
