// Many complete games through the core, played at random: new games of every
// difficulty, moves of the current position, runes and neutral elements,
// undo, ticks of the clock, saving and loading. After every step the board
// and its pictures must agree, and every game must end with its verdict.
//
// QUARVELO_SOAK_GAMES sets the number of games, QUARVELO_SOAK_SEED the seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "game/random.h"
#include "support/board_invariants.h"
#include "support/grids.h"
#include "support/scripted_ports.h"
#include "support/temp_folder.h"

namespace quarvelo {
namespace {

using testing_support::CountCells;
using testing_support::FindCurrentFault;
using testing_support::FindDuplicateRune;
using testing_support::FindPoolFault;
using testing_support::Fits;
using testing_support::ScriptedDialogs;
using testing_support::TempFolder;

// An unset and an empty variable both give the fallback. Otherwise strtoull reads the leading
// decimal digits: "200x" gives 200 and "abc" gives 0. A game count of 0 skips the loop of the
// test, and its closing checks then fail.
uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Fills the free cells (Empty or Current) with runes that fit; neutral
// elements block nothing. False when the board has no completion.
bool Complete(Board& board, int from = 1)
{
    // Starts at `from` because the callers up the recursion have already filled the free cells
    // before it.
    int cell = from;
    while (cell <= kCellCount && board[cell].Value != Empty && board[cell].Value != Current) ++cell;
    // No free cell is left, so the filling is complete. A board that is full from the start also
    // ends here, without a look at whether its runes agree with each other.
    if (cell > kCellCount) return true;
    // Remembers whether the cell was Empty or Current, so that a failed branch puts back exactly
    // that and not just any free value.
    const int32_t was = board[cell].Value;
    for (int32_t rune = 1; rune <= 6; ++rune) {
        if (!Fits(board, cell, rune)) continue;
        board[cell].Value = rune;
        // Success returns through all levels without undoing anything, so the completion stays in
        // `board`. A caller that still needs the unfinished board must pass a copy.
        if (Complete(board, cell + 1)) return true;
    }
    // A failed try is not cleared before the next rune, so the cell may still hold one here.
    // Without this line the level above would go on searching with a leftover rune in its way.
    board[cell].Value = was;
    return false;
}

// Plays games on one Game object that lives as long as the player, so each new game starts from
// whatever the last one left behind. PlayOneGame takes random steps until GameOver; each step
// checks the invariants and the last one the verdict. An ASSERT in a helper returns only from that
// helper, which is why the callers ask HasFailure before they go on.
class SoakPlayer {
public:
    // The game draws from chance_ and the player from player_. Both follow from the one seed, so a
    // failing run can be repeated, and the XOR keeps the two from being seeded alike.
    explicit SoakPlayer(uint64_t seed) : chance_(seed), player_(seed ^ 0x9E3779B97F4A7C15ull)
    {
        game_.ProgramDirectory = folder_.path();
        // Runs whenever the game opens the high-score window. Its draws come from player_ too, so
        // a won game shifts the choices of all later steps.
        dialogs_.onHighScoreModal = [this] {
            if (Draw(2) == 0) return;  // closed without an entry
            StateOf(game_).Form3.Edit1 = "Spieler " + std::to_string(Draw(1000));
            game_.EnterHighScore(StateOf(game_).Form3.Edit1);
        };
    }

    // One game from the new-game dialog to its verdict.
    void PlayOneGame()
    {
        StartNewGame();
        if (::testing::Test::HasFailure()) return;
        // The share of rune steps that ask Complete for a good rune, fixed for the whole game. At
        // 0.5 about half the runes are plain guesses, which brings losses; at 1.0 a guess is left
        // only when the board has no completion.
        skill_ = std::array{0.5, 0.9, 1.0}[static_cast<std::size_t>(Draw(3))];
        // The limit turns a game that never ends into a failure instead of a hanging test.
        for (int step = 0; step < 2000 && !StateOf(game_).GameOver; ++step) {
            PlayOneStep();
            if (::testing::Test::HasFailure()) return;
        }
        ASSERT_TRUE(StateOf(game_).GameOver) << "the game did not end";
    }

    int Wins() const { return wins_; }
    int Losses() const { return losses_; }
    int Loads() const { return loads_; }
    int Undos() const { return undos_; }

private:
    // Gives 0 to n - 1, both included. n must be at least 1, since the distribution needs an upper
    // bound not below the lower one.
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }

    void StartNewGame()
    {
        // Now and then the dialog is closed first: nothing on the board changes.
        if (Draw(10) == 0) {
            // In the first game this is the untouched start board, later the full board of the
            // game before; a dismissed dialog must leave either alone.
            const Board before = StateOf(game_).Cells;
            dialogs_.onNewGameDialog = nullptr;
            game_.RequestNewGame();
            for (int n = 1; n <= kCellCount; ++n) ASSERT_EQ(StateOf(game_).Cells[n].Value, before[n].Value);
        }
        const int difficulty = 1 + Draw(3);
        // `difficulty` is captured by value because the handler stays in dialogs_ after this
        // function has returned.
        dialogs_.onNewGameDialog = [this, difficulty] {
            StateOf(game_).Form4.SelectedRadio = difficulty;
            game_.ConfirmNewGame(StateOf(game_).Form4.SelectedRadio);
        };
        game_.RequestNewGame();
        ASSERT_FALSE(StateOf(game_).GameOver);
        ASSERT_EQ(CountOccupied(StateOf(game_).Cells), 7);
        // Indexed by difficulty, which starts at 1, so entry 0 is only a filler: difficulty 2 must
        // allow 3 steps back.
        constexpr std::array<int32_t, 4> kUndoSteps{0, 5, 3, 1};
        ASSERT_EQ(StateOf(game_).UndoRemaining, kUndoSteps[static_cast<std::size_t>(difficulty)]);
        CheckInvariants("new game");
    }

    // One draw from 0 to 99 picks the action: 25 values click a cell, 60 place a rune, 4 a neutral
    // element, 5 undo, 3 tick and 3 save and load. Runes dominate so that the board fills up
    // within the step limit.
    void PlayOneStep()
    {
        const int modalsBefore = dialogs_.highScoreModals;
        const int action = Draw(100);
        std::string what;
        if (action < 25) {
            const int cell = 1 + Draw(kCellCount);
            // Read before the click, which may change the cell. Only an Empty cell has to become
            // the current one; for other cells the invariants below are the whole check.
            const bool free = StateOf(game_).Cells[cell].Value == Empty;
            game_.ClickCell(cell);
            what = "click on cell " + std::to_string(cell);
            if (free) {
                ASSERT_EQ(StateOf(game_).CurrentCell, cell) << what;
            }
        } else if (action < 85) {
            PlaceRune();
            what = "rune";
        } else if (action < 89) {
            game_.PlaceNeutral();
            what = "neutral element";
            CheckPlacedNeutral();
        } else if (action < 94) {
            // Undo is called even when nothing can be taken back, but only armed calls count, so
            // the total shows real undos.
            if (StateOf(game_).UndoArmed) ++undos_;
            game_.Undo();
            what = "undo";
        } else if (action < 97) {
            // A stopped clock sends no ticks, so none is forced on the game here.
            if (StateOf(game_).Window.Timer1Enabled) game_.Tick();
            what = "tick";
        } else {
            SaveAndLoad();
            what = "save and load";
        }
        // Still runs when an ASSERT inside PlaceRune or SaveAndLoad has failed, and can then add a
        // failure of its own; PlayOneGame stops after the step.
        CheckInvariants(what);
        if (StateOf(game_).GameOver)
            CheckVerdict(modalsBefore);
        else
            ASSERT_EQ(dialogs_.highScoreModals, modalsBefore) << "high-score window opened during play";
    }

    // Mostly the rune of a completion if the board still has one, as a good
    // player would; otherwise any rune, which may well be converted.
    void PlaceRune()
    {
        const int cell = StateOf(game_).CurrentCell;
        int32_t rune = 1 + Draw(6);
        if (std::uniform_real_distribution<double>(0, 1)(player_) < skill_) {
            // A copy, because Complete leaves its solution in the board it is given.
            Board solved = StateOf(game_).Cells;
            if (Complete(solved)) rune = solved[cell].Value;
        }
        // The fit and the pool position are taken before the move, as the move changes both the
        // board and the pool. A rune that does not fit must end up as Neutral and use exactly one
        // more neutral picture; one that fits uses none.
        const bool fits = Fits(StateOf(game_).Cells, cell, rune);
        const int32_t neutralsBefore = StateOf(game_).Window.Pictures.NeutralPoolNext;
        game_.PlaceRune(rune);
        ASSERT_EQ(StateOf(game_).Cells[cell].Value, fits ? rune : int32_t{Neutral})
            << "rune " << rune << " on " << cell;
        ASSERT_EQ(StateOf(game_).Window.Pictures.NeutralPoolNext, neutralsBefore + (fits ? 0 : 1));
        // The move that ends the game leaves nothing to undo, hence the second half of the
        // condition.
        ASSERT_TRUE(StateOf(game_).UndoArmed || StateOf(game_).GameOver);
        ASSERT_EQ(StateOf(game_).UndoValue, fits ? rune : int32_t{Neutral});
    }

    void CheckPlacedNeutral()
    {
        if (!StateOf(game_).GameOver) {
            ASSERT_EQ(StateOf(game_).UndoValue, Neutral);
        }
        ASSERT_EQ(StateOf(game_).Cells[StateOf(game_).UndoCell].Value, Neutral);
    }

    // Save the game in progress and load it back, or load an earlier file.
    void SaveAndLoad()
    {
        // A new puzzle has 7 occupied cells and a full board 36, so saving must work from 7 up to
        // 35, with at least one cell still free.
        const int occupied = CountOccupied(StateOf(game_).Cells);
        const std::string name = (folder_ / ("spiel-" + std::to_string(saves_))).string();
        dialogs_.saveName = name;
        dialogs_.messages.clear();
        game_.SaveGame();
        const bool savable = occupied >= 7 && occupied <= 35;
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        ASSERT_EQ(dialogs_.messages[0].text,
                  savable ? "Spiel erfolgreich gesichert." : "Speichern zur Zeit nicht möglich.");
        // The dialog gets the name without its ending, while loading needs the full file name. The
        // number moves on only after a successful save, so no earlier file is overwritten.
        if (savable) saved_.push_back(name + ".ini"), ++saves_;
        if (saved_.empty()) return;

        // `same` asks for the file just written, the only one whose contents are known here. The
        // random pick below can hit that file too, but is then not compared.
        const bool same = savable && Draw(2) == 0;
        const Board before = StateOf(game_).Cells;
        const int32_t current = StateOf(game_).CurrentCell, minutes = StateOf(game_).ClockMinutes,
                      seconds = StateOf(game_).ClockSeconds;
        // Older files may stem from earlier games of this player, so the game in progress can be
        // swapped for a quite different one and is played on from there.
        dialogs_.openName =
            same ? saved_.back() : saved_[static_cast<std::size_t>(Draw(static_cast<int>(saved_.size())))];
        dialogs_.messages.clear();
        game_.LoadGame();
        ++loads_;
        ASSERT_TRUE(dialogs_.messages.empty()) << "a saved game was refused: " << dialogs_.messages[0].text;
        ASSERT_FALSE(StateOf(game_).UndoArmed);
        if (!same) return;
        for (int n = 1; n <= kCellCount; ++n)
            ASSERT_EQ(StateOf(game_).Cells[n].Value, before[n].Value) << "cell " << n;
        ASSERT_EQ(StateOf(game_).CurrentCell, current);
        ASSERT_EQ(StateOf(game_).ClockMinutes, minutes);
        ASSERT_EQ(StateOf(game_).ClockSeconds, seconds);
    }

    // The finders return a description of the fault, or an empty text when there is none, so a
    // failed comparison prints what is wrong. The trace adds the step that led to it.
    void CheckInvariants(const std::string& after)
    {
        SCOPED_TRACE("after " + after);
        ASSERT_EQ(FindCurrentFault(game_), "");
        ASSERT_EQ(FindPoolFault(game_, true), "");
        ASSERT_EQ(FindDuplicateRune(game_), "");
    }

    void CheckVerdict(int modalsBefore)
    {
        ASSERT_EQ(CountOccupied(StateOf(game_).Cells), kCellCount);
        ASSERT_FALSE(StateOf(game_).Window.Timer1Enabled);
        ASSERT_FALSE(StateOf(game_).Window.Button3.Visible);
        ASSERT_FALSE(StateOf(game_).UndoArmed);
        // One neutral element is still a win, two are a loss. A win must open the high-score
        // window exactly once, a loss not at all.
        if (CountCells(game_, Neutral) <= 1) {
            ++wins_;
            const int32_t m = StateOf(game_).ClockMinutes;
            ASSERT_EQ(StateOf(game_).Window.Label1.Caption, "Du löst das Quarvelo in " + std::to_string(m) +
                                                                (m == 1 ? " Minute und " : " Minuten und ") +
                                                                std::to_string(StateOf(game_).ClockSeconds) +
                                                                " Sekunden.");
            ASSERT_EQ(dialogs_.highScoreModals, modalsBefore + 1);
        } else {
            ++losses_;
            ASSERT_EQ(StateOf(game_).Window.Label1.Caption, "Schade...leider nicht erfolgreich gelöst!");
            ASSERT_EQ(dialogs_.highScoreModals, modalsBefore);
        }
        // Only SaveAndLoad clears the messages, so this also covers those left from earlier games.
        for (const auto& m : dialogs_.messages)
            ASSERT_NE(m.caption, "Fehler beim Lesen / Öffnen der Bestenliste")
                << "the high-score list failed";
    }

    TempFolder folder_;
    SeededRandom chance_;
    std::mt19937_64 player_;
    ScriptedDialogs dialogs_;
    // Must stay below chance_ and dialogs_: members are built in order of declaration, and the
    // game is constructed with both.
    Game game_{chance_, dialogs_};
    double skill_ = 1.0;
    std::vector<std::string> saved_;
    int saves_ = 0;
    int wins_ = 0, losses_ = 0, loads_ = 0, undos_ = 0;
};

TEST(Soak, RandomGamesKeepBoardAndPicturesInStepAndEndWithTheirVerdict)
{
    const uint64_t games = FromEnvironment("QUARVELO_SOAK_GAMES", 4000);
    const uint64_t seed = FromEnvironment("QUARVELO_SOAK_SEED", 20240107);
    SoakPlayer player(seed);
    for (uint64_t g = 1; g <= games; ++g) {
        SCOPED_TRACE("game " + std::to_string(g) + " of seed " + std::to_string(seed));
        player.PlayOneGame();
        // The next game would start from the broken state and only bury the first failure under
        // others.
        if (HasFailure()) return;
    }
    // Both verdicts, undo and loading must actually have been exercised.
    EXPECT_GT(player.Wins(), 0);
    // A game has one verdict, so a run with QUARVELO_SOAK_GAMES=1 cannot meet this and the check
    // for wins together.
    EXPECT_GT(player.Losses(), 0);
    EXPECT_GT(player.Loads(), 0);
    EXPECT_GT(player.Undos(), 0);
    std::printf("soak: %llu games (%d won, %d lost), %d loads, %d undos\n",
                static_cast<unsigned long long>(games), player.Wins(), player.Losses(), player.Loads(),
                player.Undos());
}

}  // namespace
}  // namespace quarvelo
