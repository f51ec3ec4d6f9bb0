// Writes the seed files of the fuzz targets: saved games and high-score lists
// as the game itself writes them.
//
//   fuzz_seeds <folder>   (fills <folder>/saved_game and <folder>/score_file)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "game/game_internal.h"
#include "game/random.h"
#include "support/grids.h"
#include "support/scripted_ports.h"

namespace {

using namespace quarvelo;
using quarvelo::testing_support::Fits;
using quarvelo::testing_support::ScriptedDialogs;

// One placement on the current position: a rune that fits if there is one,
// otherwise the first rune, which becomes a neutral element.
void PlaceSomething(Game& game)
{
    for (int k = 1; k <= 6; ++k) {
        if (Fits(StateOf(game).Cells, StateOf(game).CurrentCell, k)) {
            game.PlaceRune(k);
            return;
        }
    }
    game.PlaceRune(1);
}

void Save(Game& game, ScriptedDialogs& dialogs, const std::filesystem::path& path)
{
    dialogs.saveName = path.string();  // the command appends ".ini"
    game.SaveGame();
}

void SavedGames(const std::filesystem::path& folder)
{
    SeededRandom random(20240107);
    ScriptedDialogs dialogs;
    Game game(random, dialogs);
    for (const int difficulty : {2, 3}) {
        dialogs.onNewGameDialog = [&game, difficulty] {
            StateOf(game).Form4.SelectedRadio = difficulty;
            game.ConfirmNewGame(StateOf(game).Form4.SelectedRadio);
        };
        game.RequestNewGame();
        const std::string name = difficulty == 2 ? "klassisch" : "schwer";
        Save(game, dialogs, folder / (name + "-neu"));

        // A conflict on purpose, so that a neutral element stands.
        for (int k = 1; k <= 6; ++k) {
            if (Fits(StateOf(game).Cells, StateOf(game).CurrentCell, k)) continue;
            game.PlaceRune(k);
            break;
        }
        for (int tick = 0; tick < 83; ++tick) game.Tick();
        for (int step = 0; step < 12; ++step) PlaceSomething(game);
        Save(game, dialogs, folder / (name + "-mitte"));

        while (CountOccupied(StateOf(game).Cells) < kCellCount - 1) PlaceSomething(game);
        Save(game, dialogs, folder / (name + "-fast-voll"));
    }
}

void ScoreFiles(const std::filesystem::path& folder)
{
    SeededRandom random(1);
    ScriptedDialogs dialogs;
    Game game(random, dialogs);
    const std::filesystem::path work = folder / "work";
    std::filesystem::create_directories(work);
    game.ProgramDirectory = work;
    const auto keep = [&](const std::string& name) {
        std::filesystem::copy_file(work / "Score.dat", folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    const auto enter = [&](int32_t minutes, int32_t seconds, const std::string& name) {
        StateOf(game).ClockMinutes = minutes;
        StateOf(game).ClockSeconds = seconds;
        StateOf(game).Form3.Edit1 = name;
        game.EnterHighScore(StateOf(game).Form3.Edit1);
    };

    game.LoadHighScores();  // creates the empty list
    keep("leer");
    enter(3, 5, "Anna");
    keep("ein-eintrag");
    enter(2, 0, "Jörg");
    enter(12, 1, "Zoë Ångström-Çelik und noch mehr");
    enter(0, 37, "");
    enter(99, 59, "€uro");
    enter(2, 0, "Bernd");
    keep("voll");

    // A longer file keeps what follows the list.
    {
        std::ofstream out(work / "Score.dat", std::ios::binary | std::ios::app);
        out << "Notiz hinter der Liste";
    }
    enter(1, 0, "Xaver");
    keep("mit-anhang");
    std::filesystem::remove_all(work);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "saved_game");
    std::filesystem::create_directories(root / "score_file");
    SavedGames(root / "saved_game");
    ScoreFiles(root / "score_file");
    return 0;
}
