/*
 * Makes the outcomes that carry one value and turns outcomes into texts. Each maker sets the kind
 * and its own value and leaves the other fields at their defaults, so outcomes can be compared as
 * whole values. SpokenText chooses by kind; a placement goes through PlacementText and is joined
 * with ResultText when it ended the game.
 */
#include "game/outcome.h"

#include <utility>

#include "board/board.h"

namespace quarvelo {

namespace {

Outcome Of(OutcomeKind kind)
{
    Outcome outcome;
    outcome.Kind = kind;
    return outcome;
}

}  // namespace

Outcome MovedTo(int cell)
{
    Outcome outcome = Of(OutcomeKind::Moved);
    outcome.Cell = cell;
    return outcome;
}

Outcome UndoneTo(int cell, int stepsLeft)
{
    Outcome outcome = Of(OutcomeKind::Undone);
    outcome.Cell = cell;
    outcome.StepsLeft = stepsLeft;
    return outcome;
}

Outcome StartedAt(int difficulty)
{
    Outcome outcome = Of(OutcomeKind::Started);
    outcome.Difficulty = difficulty;
    return outcome;
}

Outcome LoadedFrom(std::string file)
{
    Outcome outcome = Of(OutcomeKind::Loaded);
    outcome.File = std::move(file);
    return outcome;
}

Outcome SavedTo(std::string file)
{
    Outcome outcome = Of(OutcomeKind::Saved);
    outcome.File = std::move(file);
    return outcome;
}

Outcome RefusedWith(Text message)
{
    Outcome outcome = Of(OutcomeKind::Refused);
    outcome.Message = std::move(message);
    return outcome;
}

Outcome EnteredAt(int rank)
{
    Outcome outcome = Of(OutcomeKind::Entered);
    outcome.Rank = rank;
    return outcome;
}

// Every ending but Won gives the lost text, None included, so callers settle the ending first. The
// lost text carries no time.
Text ResultText(Ending end, int minutes, int seconds)
{
    // The seconds are a text of their own: a template has one count for its plural.
    if (end == Ending::Won)
        return {TextId::ResultWon,
                {NumberArg(minutes), TextArgOf(Text(TextId::ResultSeconds, {NumberArg(seconds)}, 1))},
                1};
    return {TextId::ResultLost};
}

namespace {

// Only for Placed and Converted: any other kind would be worded as a conversion. Each path returns
// a text, which is why SpokenText dereferences the result without a check.
std::optional<Text> PlacementText(const Outcome& outcome)
{
    if (outcome.Kind == OutcomeKind::Placed) {
        if (outcome.Piece == Neutral) return Text{TextId::NeutralPlaced};
        return Text{TextId::RunePlaced, {NumberArg(outcome.Piece)}};
    }
    // With no clashing cells there is no list to read out, so a text without places is used.
    if (outcome.Clashes.empty()) return Text{TextId::RuneConverted, {NumberArg(outcome.Piece)}};
    std::vector<Text> places;
    for (const int cell : outcome.Clashes)
        places.push_back({TextId::ClashPlace, {NumberArg(RowOf(cell)), NumberArg(ColumnOf(cell))}});
    return Text{TextId::RuneConvertedClash, {NumberArg(outcome.Piece), ListArg(std::move(places))}};
}

}  // namespace

std::optional<Text> SpokenText(const Outcome& outcome)
{
    switch (outcome.Kind) {
        case OutcomeKind::Placed:
        case OutcomeKind::Converted: {
            Text placed = *PlacementText(outcome);
            // A placement that filled the board is spoken together with the result, the placement
            // first.
            if (outcome.End == Ending::None) return placed;
            return Text{TextId::OutcomeWithResult,
                        {ListArg({std::move(placed)}),
                         ListArg({ResultText(outcome.End, outcome.Minutes, outcome.Seconds)})}};
        }
        case OutcomeKind::Undone:
            return Text{TextId::UndoneStepsLeft, {NumberArg(outcome.StepsLeft)}};
        case OutcomeKind::Started: {
            constexpr TextId kLevels[] = {TextId::NewGameEasy, TextId::NewGameClassic, TextId::NewGameHard};
            // The level is looked up at difficulty - 1, so 1..3 become 0..2; any other value gets
            // the general text instead of reading outside the array.
            if (outcome.Difficulty < 1 || outcome.Difficulty > 3) return Text{TextId::NewGame};
            return Text{kLevels[outcome.Difficulty - 1]};
        }
        case OutcomeKind::Loaded:
            return Text{TextId::GameLoaded};
        case OutcomeKind::Entered:
            if (outcome.Rank == 0) return Text{TextId::NotAmongBest};
            return Text{TextId::EnteredAtPlace, {NumberArg(outcome.Rank)}};
        // Nothing, Moved, Saved and Refused end here and stay silent.
        default:
            return std::nullopt;
    }
}

}  // namespace quarvelo
