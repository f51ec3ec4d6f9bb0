// The page's only contact with the game: plain C functions for the page
// script, and the game's ports answered by the page. Every rule runs in the
// core; this file forwards events and hands the window model over as JSON.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "formats/file_access.h"
#include "game/game.h"
#include "game/ports.h"
#include "game/random.h"
#include "game/saved_game.h"
#include "game/window_model.h"

// The page's side of the ports (web/site/page.js, `ports`).
// clang-format off
EM_JS(void, PageShowMessage, (const char* caption, const char* text, int warning), {
    Module.ports.showMessage(UTF8ToString(caption), UTF8ToString(text), warning != 0);
});
EM_JS(char*, PageAskSaveName, (const char* proposed), {
    var answer = Module.ports.askSaveName(UTF8ToString(proposed));
    if (answer == null) return 0;
    var size = lengthBytesUTF8(answer) + 1;
    var text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});
EM_JS(void, PageShowNewGameDialog, (), { Module.ports.showNewGameDialog(); });
EM_JS(void, PageShowHighScoreModal, (), { Module.ports.showHighScoreModal(); });
EM_JS(double, PageNow, (int part), {
    var now = new Date();
    return [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
            now.getSeconds()][part];
});
// clang-format on

namespace {

using namespace quarvelo;

// Where the game keeps "Score.dat" and the game kept on leaving the page,
// inside the in-memory file system that the page fills from its storage.
constexpr char kProgramDirectory[] = "/quarvelo";
constexpr char kSaveDirectory[] = "/saves";

class PagePorts : public Dialogs {
public:
    void ShowMessage(const Text& caption, const Text& text, MessageIcon icon) override
    {
        PageShowMessage(German(caption).c_str(), German(text).c_str(), icon == MessageIcon::Warning ? 1 : 0);
    }
    // The page never asks to close: leaving keeps the game without asking.
    Answer AskYesNo(const Text&, const Text&) override { return Answer::No; }
    std::optional<std::string> AskSaveFileName(const std::string&, const std::string& proposed) override
    {
        char* answer = PageAskSaveName(proposed.c_str());
        if (answer == nullptr) return std::nullopt;
        std::string name(answer);
        std::free(answer);
        // The name only names the download: no folders, so it cannot reach
        // the game's own files.
        for (char& c : name)
            if (c == '/') c = '_';
        if (name.empty()) return std::nullopt;
        return std::string(kSaveDirectory) + "/" + name;
    }
    // The page hands the chosen file to qv_load itself.
    std::optional<std::string> AskOpenFileName(const std::string&) override { return std::nullopt; }
    void ShowNewGameDialog() override { PageShowNewGameDialog(); }
    void ShowHighScoreModal(const Outcome&) override { PageShowHighScoreModal(); }
    LocalDateTime Now() override
    {
        return LocalDateTime{static_cast<int>(PageNow(0)), static_cast<int>(PageNow(1)),
                             static_cast<int>(PageNow(2)), static_cast<int>(PageNow(3)),
                             static_cast<int>(PageNow(4)), static_cast<int>(PageNow(5))};
    }
};

std::unique_ptr<SeededRandom> chance;
std::unique_ptr<PagePorts> ports;
std::unique_ptr<Game> game;
std::string answer;  // the last string handed to the page

void Append(std::string& out, const char* text)
{
    out += '"';
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void Append(std::string& out, const Label& label)
{
    out += "{\"caption\":";
    Append(out, label.Caption.c_str());
    out += ",\"left\":" + std::to_string(label.Left) + ",\"top\":" + std::to_string(label.Top) +
           ",\"pointSize\":" + std::to_string(label.PointSize) +
           ",\"bold\":" + (label.Bold ? "true" : "false") +
           ",\"italic\":" + (label.Italic ? "true" : "false") +
           ",\"visible\":" + (label.Visible ? "true" : "false") + ",\"color\":[" +
           std::to_string(label.Color.Red) + "," + std::to_string(label.Color.Green) + "," +
           std::to_string(label.Color.Blue) + "]}";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void qv_start(double seed)
{
    chance = std::make_unique<SeededRandom>(static_cast<uint64_t>(seed));
    ports = std::make_unique<PagePorts>();
    game = std::make_unique<Game>(*chance, *ports);
    game->ProgramDirectory = kProgramDirectory;
    game->LoadHighScores();
}

// The window model, the high-score window, the dialog's choice and the board.
EMSCRIPTEN_KEEPALIVE const char* qv_state()
{
    const MainWindowModel& w = game->State().Window;
    answer = "{\"images\":[null";
    for (int n = 1; n <= kPictureCount; ++n) {
        const Picture& p = w.Pictures[n];
        answer +=
            ",[" + std::to_string(p.Left) + "," + std::to_string(p.Top) + "," + (p.Visible ? "1" : "0") + "]";
    }
    answer += "],\"label1\":";
    Append(answer, w.Label1);
    answer += ",\"label11\":";
    Append(answer, w.Label11);
    answer += ",\"button3\":{\"caption\":";
    Append(answer, w.Button3.Caption.c_str());
    answer += std::string(",\"visible\":") + (w.Button3.Visible ? "true" : "false") + "}";
    answer += std::string(",\"timer\":") + (w.Timer1Enabled ? "true" : "false");
    answer += ",\"scoreLines\":[";
    for (std::size_t k = 0; k < game->State().Form3.Lines.size(); ++k) {
        if (k > 0) answer += ",";
        Append(answer, game->State().Form3.Lines[k].c_str());
    }
    answer += std::string("],\"entryVisible\":") + (game->State().Form3.EntryVisible ? "true" : "false");
    answer += ",\"selectedRadio\":" + std::to_string(game->State().Form4.SelectedRadio);
    answer += ",\"board\":[0";
    for (int n = 1; n <= kCellCount; ++n) answer += "," + std::to_string(game->State().board[n].Value);
    answer += "],\"currentCell\":" + std::to_string(game->State().CurrentCell) + ",\"clock\":[" +
              std::to_string(game->State().ClockMinutes) + "," + std::to_string(game->State().ClockSeconds) +
              "],\"mysteryCell\":" + std::to_string(game->State().MysteryCell) +
              ",\"attempts\":" + std::to_string(game->State().GeneratorAttempts) + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void qv_click_cell(int cell)
{
    game->ClickCell(cell);
}
EMSCRIPTEN_KEEPALIVE void qv_place_rune(int rune)
{
    game->PlaceRune(rune);
}
EMSCRIPTEN_KEEPALIVE void qv_place_neutral()
{
    game->PlaceNeutral();
}
EMSCRIPTEN_KEEPALIVE void qv_undo()
{
    game->Undo();
}
EMSCRIPTEN_KEEPALIVE void qv_tick()
{
    game->Tick();
}
EMSCRIPTEN_KEEPALIVE void qv_request_new_game()
{
    game->RequestNewGame();
}

EMSCRIPTEN_KEEPALIVE void qv_confirm_new_game(int radio)
{
    game->ConfirmNewGame(radio);
}

// 0 up, 1 down, 2 left, 3 right: the arrow keys.
EMSCRIPTEN_KEEPALIVE void qv_move(int direction)
{
    game->MoveByKey(static_cast<Direction>(direction));
}

EMSCRIPTEN_KEEPALIVE void qv_undo_by_key()
{
    game->UndoByKey();
}

// The path of the file written, or "" when nothing was saved.
EMSCRIPTEN_KEEPALIVE const char* qv_save()
{
    const Outcome outcome = game->SaveGame();
    answer = outcome.Kind == OutcomeKind::Saved ? outcome.File : std::string();
    return answer.c_str();
}

// `path` holds the bytes the player picked.
EMSCRIPTEN_KEEPALIVE void qv_load(const char* path)
{
    game->LoadGameFrom(path);
}

// Leaving the page: the game in progress is written as the automatic save
// would be, without asking. Returns its path, or "" when there was nothing
// to keep.
EMSCRIPTEN_KEEPALIVE const char* qv_keep_game()
{
    // A page the browser brings back goes on as it was, its clock included.
    const Outcome outcome = game->KeepGame();
    answer = outcome.Kind == OutcomeKind::Saved ? outcome.File : std::string();
    return answer.c_str();
}

// Continues a kept game: it is saved nowhere the player chose, so leaving
// the page again keeps it again.
EMSCRIPTEN_KEEPALIVE void qv_resume(const char* path)
{
    game->ResumeKeptGame(path);
}

EMSCRIPTEN_KEEPALIVE void qv_enter_high_score(const char* name)
{
    game->EnterHighScore(name);
}

EMSCRIPTEN_KEEPALIVE void qv_read_high_scores()
{
    game->LoadHighScores();
}

// "Bestenliste" from the menu shows the list without the entry.
EMSCRIPTEN_KEEPALIVE void qv_show_list()
{
    game->ShowHighScoreList();
}

// The pictures the page creates, bottom first, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* qv_drawing_order()
{
    answer = "[";
    for (const int number : DrawingOrder()) answer += (answer.size() > 1 ? "," : "") + std::to_string(number);
    answer += "]";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int qv_palette_picture(int piece)
{
    return PalettePicture(piece);
}

EMSCRIPTEN_KEEPALIVE int qv_overlay_of(int cell)
{
    return OverlayOf(cell);
}

// What each picture shows, in the order of PictureKind.
EMSCRIPTEN_KEEPALIVE int qv_picture_kind(int number)
{
    return static_cast<int>(KindOfPicture(number));
}

}  // extern "C"
