// Arbitrary bytes as the file chosen in the load command's dialog, loaded
// into a game in progress. The reader takes the first 576 bytes; the bytes
// after them are played on the loaded board as clicks, one a byte, so that
// odd but accepted boards (duplicate runes, several current cells, any
// clock) meet the rules too.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/saved_game_format.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "game/game_internal.h"
#include "support/board_invariants.h"
#include "support/grids.h"
#include "support/scripted_ports.h"
#include "support/state_diff.h"

namespace {

using namespace quarvelo;
using quarvelo::fuzzing::ReadFile;
using quarvelo::fuzzing::ScratchFolder;
using quarvelo::fuzzing::WriteFile;
using quarvelo::testing_support::FindPoolFault;
using quarvelo::testing_support::FirstDifference;
using quarvelo::testing_support::Fits;
using quarvelo::testing_support::ScriptedDialogs;
using quarvelo::testing_support::ScriptedRandom;
using quarvelo::testing_support::StandsOn;

ScriptedRandom chance;
ScriptedDialogs dialogs;

// A game in progress that a load must either replace or leave alone in every
// detail: a new puzzle's givens, placed runes and neutral elements, the marks
// and overlays of a conflict, an armed undo, a clock that has ticked.
const Game& GameInProgress()
{
    static const Game game = [] {
        Game g(chance, dialogs);
        g.ProgramDirectory = ScratchFolder();
        StateOf(g).LastSaveName = "vorher";
        dialogs.onNewGameDialog = [&g] {
            StateOf(g).Form4.SelectedRadio = 1;
            g.ConfirmNewGame(StateOf(g).Form4.SelectedRadio);
        };
        g.RequestNewGame();
        dialogs.onNewGameDialog = nullptr;
        for (int tick = 0; tick < 75; ++tick) g.Tick();

        // A rune that fits, a neutral element, then a rune that conflicts.
        for (int k = 1; k <= 6; ++k) {
            if (!Fits(StateOf(g).Cells, StateOf(g).CurrentCell, k)) continue;
            g.PlaceRune(k);
            break;
        }
        g.PlaceNeutral();
        for (int k = 1; k <= 6; ++k) {
            if (Fits(StateOf(g).Cells, StateOf(g).CurrentCell, k)) continue;
            g.PlaceRune(k);
            break;
        }
        FUZZ_REQUIRE(StateOf(g).Window.Pictures.OverlayPoolNext > kFirstOverlay && StateOf(g).UndoArmed,
                     "the set-up shows no conflict");
        return g;
    }();
    return game;
}

struct FileRecord {
    int32_t Value, Seconds, Minutes, Mystery;
};

FileRecord RecordOf(const uint8_t* data, int n)
{
    const uint8_t* at = data + kSavedGameRecordSize * static_cast<std::size_t>(n - 1);
    return {GetInt32(at), GetInt32(at + 4), GetInt32(at + 8), GetInt32(at + 12)};
}

// The board, pictures and flags that an accepted file must leave.
void RequireLoaded(const Game& game, const uint8_t* data, size_t size)
{
    FUZZ_REQUIRE(size >= kSavedGameSize, "a file of " + std::to_string(size) + " bytes was accepted");
    int lastCurrent = 0;
    for (int n = 1; n <= kCellCount; ++n) {
        const int32_t v = RecordOf(data, n).Value;
        const int32_t expected = v >= 1 && v <= Current ? v : Empty;
        FUZZ_REQUIRE(StateOf(game).Cells[n].Value == expected,
                     "cell " + std::to_string(n) + " holds " + std::to_string(StateOf(game).Cells[n].Value) +
                         ", the file " + std::to_string(v));
        if (v == Current) lastCurrent = n;
    }
    const FileRecord first = RecordOf(data, 1);
    FUZZ_REQUIRE(
        StateOf(game).MysteryCell == first.Mystery && first.Mystery >= 1 && first.Mystery <= kCellCount,
        "mystery cell " + std::to_string(StateOf(game).MysteryCell));
    FUZZ_REQUIRE(StateOf(game).ClockSeconds == first.Seconds && StateOf(game).ClockMinutes == first.Minutes,
                 "clock not taken");

    // Every piece has its own picture, the mystery cell's rune included.
    const std::string fault = FindPoolFault(game, false);
    FUZZ_REQUIRE(fault.empty(), fault);
    if (lastCurrent != 0) {
        FUZZ_REQUIRE(StateOf(game).CurrentCell == lastCurrent && StandsOn(game, kMarker, lastCurrent),
                     "current position not on the last cell marked current");
    }
    for (int p = kFirstMark; p <= kLastMark; ++p)
        FUZZ_REQUIRE(!StateOf(game).Window.Pictures[p].Visible, "a red mark stays");
    for (int n = 1; n <= kCellCount; ++n)
        FUZZ_REQUIRE(!StateOf(game).Window.Pictures[OverlayOf(n)].Visible, "an overlay stays");
    FUZZ_REQUIRE(!StateOf(game).UndoArmed && StateOf(game).Window.Button3.Caption == "| | | | |",
                 "the old placement can be undone");

    const int occupied = CountOccupied(StateOf(game).Cells);
    if (occupied == 0) {
        FUZZ_REQUIRE(
            !StateOf(game).GameActive && StateOf(game).GameOver && !StateOf(game).Window.Timer1Enabled,
            "an empty board is in play");
    } else {
        FUZZ_REQUIRE(StateOf(game).GameActive && !StateOf(game).GameOver, "the loaded game is not in play");
        FUZZ_REQUIRE(StateOf(game).Window.Timer1Enabled == (occupied < kCellCount),
                     "clock state after loading");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = ScratchFolder() / "Spiel.ini";
    WriteFile(file, data, size);

    Game game(GameInProgress());
    const GameState before = StateOf(game);
    // Every input starts from the same draws and an empty record of dialogs.
    chance = ScriptedRandom{};
    dialogs = ScriptedDialogs{};
    dialogs.openName = file.string();
    game.LoadGame();

    if (!dialogs.messages.empty()) {
        // Refused: one message, and the game goes on exactly as it was.
        FUZZ_REQUIRE(dialogs.messages.size() == 1 && dialogs.messages[0].caption == "Fehler",
                     "refusal shown as " + dialogs.messages[0].caption);
        FUZZ_REQUIRE(StateOf(game) == before,
                     "a refused file changed the game: " + FirstDifference(before, StateOf(game)));
        return 0;
    }
    RequireLoaded(game, data, size);
    const GameState loaded = StateOf(game);

    // Saved again and loaded into the same game in progress, it gives the same state.
    const int occupied = CountOccupied(StateOf(game).Cells);
    if (occupied >= 7 && occupied <= 35) {
        const std::filesystem::path again = ScratchFolder() / "Wieder";
        dialogs.saveName = again.string();
        game.SaveGame();
        FUZZ_REQUIRE(dialogs.messages.size() == 1 && dialogs.messages[0].caption == "Spielstand angelegt",
                     "saving the loaded game failed");
        const std::vector<uint8_t> saved = ReadFile(again.string() + ".ini");
        FUZZ_REQUIRE(saved.size() == kSavedGameSize, "saved " + std::to_string(saved.size()) + " bytes");

        Game reloaded(GameInProgress());
        dialogs.messages.clear();
        dialogs.openName = again.string() + ".ini";
        reloaded.LoadGame();
        FUZZ_REQUIRE(dialogs.messages.empty(), "a saved game was refused: " + dialogs.messages[0].text);
        FUZZ_REQUIRE(StateOf(reloaded) == loaded,
                     "save and load differ: " + FirstDifference(loaded, StateOf(reloaded)));
    }

    // A file without a current position keeps the previous game's
    // CurrentCell, and the next click on a free cell empties that cell
    // whatever stands there now. Only a damaged file gets there, and its
    // pictures then part from the board by design; no moves on such boards.
    if (StateOf(game).Cells[StateOf(game).CurrentCell].Value != Current) return 0;
    constexpr size_t kMostMoves = 64;
    for (size_t i = kSavedGameSize; i < size && i < kSavedGameSize + kMostMoves; ++i) {
        const int move = data[i] % 8;
        const int what = data[i] / 8;
        if (move < 2)
            game.ClickCell(1 + what % kCellCount);
        else if (move < 5)
            game.PlaceRune(1 + what % 6);
        else if (move == 5)
            game.PlaceNeutral();
        else if (move == 6)
            game.Undo();
        else if (StateOf(game).Window.Timer1Enabled)
            game.Tick();  // from whatever clock the file gave
        const std::string fault = FindPoolFault(game, false);
        FUZZ_REQUIRE(fault.empty(), "after move " + std::to_string(i - kSavedGameSize + 1) + ": " + fault);
    }
    return 0;
}
