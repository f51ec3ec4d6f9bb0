// The free-cell search and its users written out pass by pass, as the game's
// rules tell them: every candidate is written into the board and judged by
// CheckCell, exhausted entries step back, the counter resumes after each
// completion. Slow on purpose; the real search is checked and measured
// against it.
#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"

namespace quarvelo::reference {

struct SearchEntry {
    int32_t Candidate = 0;
    int32_t CellNo = 0;
};

class LiteralSearch {
public:
    // Builds the list from the game's board.
    explicit LiteralSearch(Game& game);

    // One pass; false when the step back went past the first entry.
    bool Pass();
    bool AtCompletion() const { return SearchPos == N + 1; }
    // The counter's resume: the last entry's next candidate, without step back.
    void Resume();
    // Every listed cell emptied, then the remembered current position back.
    void CleanUp();

    std::array<SearchEntry, 101> SearchList{};  // [1..N]
    int32_t N = 0;
    int32_t SearchPos = 1;
    int32_t RememberedCurrent = 0;

private:
    Game& game_;
};

void CheckSolvability(Game& game);
void CountSolutions(Game& game);
void SolveAndShow(Game& game);
void SolveAndCheckEnd(Game& game);
// The generator with the two checks above.
void GeneratePuzzle(Game& game);

}  // namespace quarvelo::reference
