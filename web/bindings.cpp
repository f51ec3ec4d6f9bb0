// The page's only contact with the game: the exports declared at the end of
// this file through embind, and the game's ports answered by the page. Every
// rule runs in the core; this file forwards events and hands the window
// model and the outcomes over as JavaScript values.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/ports.h"
#include "game/random.h"
#include "game/window_model.h"

// The page's side of the ports (web/site/page.js, `ports`).
// clang-format off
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
using emscripten::val;

// Where the game keeps "Score.dat" and the game kept on leaving the page,
// inside the in-memory file system that the page fills from its storage.
constexpr char kProgramDirectory[] = "/quarvelo";
constexpr char kSaveDirectory[] = "/saves";
// Where the page puts a file the player picks, for loading.
constexpr char kPickedDirectory[] = "/open";

val TextValue(const Text& text);

class PagePorts : public Dialogs {
public:
    // Texts go as values the page renders in its language.
    void ShowMessage(const Text& caption, const Text& text, MessageIcon icon) override
    {
        val::module_property("ports").call<void>("showMessage", TextValue(caption), TextValue(text),
                                                 icon == MessageIcon::Warning);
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
    // The page hands the chosen file to load() itself.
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

template <typename T>
val ArrayOf(const T& items)
{
    val array = val::array();
    for (const auto& item : items) array.call<void>("push", item);
    return array;
}

val LabelValue(const Label& label)
{
    val value = val::object();
    value.set("caption", label.Caption);
    value.set("left", label.Left);
    value.set("top", label.Top);
    value.set("pointSize", label.PointSize);
    value.set("bold", label.Bold);
    value.set("italic", label.Italic);
    value.set("visible", label.Visible);
    value.set("color", ArrayOf(std::array<int, 3>{label.Color.Red, label.Color.Green, label.Color.Blue}));
    // The caption as a text, where it is words (the result, the undo steps).
    value.set("words", label.Words ? TextValue(*label.Words) : val::null());
    return value;
}

// A text as the page gets it: its id and German template for a catalog, the
// arguments (numbers, strings, lists of texts), the argument %n counts, the
// text that joins a list, and the German rendering.
val TextValue(const Text& text)
{
    bool hasList = false;
    val args = val::array();
    for (const TextArg& arg : text.Args) {
        switch (arg.Type) {
            case TextArg::Kind::Number:
                args.call<void>("push", static_cast<double>(arg.Number));
                break;
            case TextArg::Kind::String:
                args.call<void>("push", arg.String);
                break;
            case TextArg::Kind::List: {
                val list = val::array();
                for (const Text& item : arg.List) list.call<void>("push", TextValue(item));
                args.call<void>("push", list);
                hasList = true;
                break;
            }
        }
    }
    val value = val::object();
    value.set("id", static_cast<int>(text.Id));
    value.set("template", std::string(Template(text.Id)));
    value.set("args", args);
    value.set("countArg", text.CountArg);
    if (hasList) value.set("separator", TextValue(Text(TextId::PlaceSeparator)));
    value.set("german", German(text));
    return value;
}

// What a verb did: its kind, the file it wrote, and what a screen reader says.
val OutcomeValue(const Outcome& outcome)
{
    static const char* const kKinds[] = {"nothing", "moved",  "placed", "converted", "undone",
                                         "started", "loaded", "saved",  "refused",   "entered"};
    val value = val::object();
    value.set("kind", std::string(kKinds[static_cast<int>(outcome.Kind)]));
    value.set("file", outcome.File);
    const auto spoken = SpokenText(outcome);
    value.set("spoken", spoken ? TextValue(*spoken) : val::null());
    return value;
}

// ---- the exports -------------------------------------------------------------

void Start(double seed)
{
    chance = std::make_unique<SeededRandom>(static_cast<uint64_t>(seed));
    ports = std::make_unique<PagePorts>();
    game = std::make_unique<Game>(*chance, *ports);
    game->ProgramDirectory = kProgramDirectory;
    game->LoadHighScores();
}

// The in-memory files the page fills from the browser; their folders exist
// once the page has asked for them, before it starts the game.
val Paths()
{
    for (const char* folder : {kProgramDirectory, kSaveDirectory, kPickedDirectory}) mkdir(folder, 0777);
    val paths = val::object();
    paths.set("scoreFile", std::string(kProgramDirectory) + "/Score.dat");
    paths.set("picked", std::string(kPickedDirectory) + "/Spielstand.ini");
    return paths;
}

// The window model, the high-score window, the dialog's choice and the board.
val State()
{
    const GameState& s = game->State();
    const MainWindowModel& w = s.Window;
    val images = val::array();
    images.call<void>("push", val::null());
    for (int n = 1; n <= kPictureCount; ++n) {
        const Picture& p = w.Pictures[n];
        images.call<void>("push", ArrayOf(std::array<int, 3>{p.Left, p.Top, p.Visible ? 1 : 0}));
    }
    val button3 = val::object();
    button3.set("caption", w.Button3.Caption);
    button3.set("visible", w.Button3.Visible);
    OneBasedArray<int, kCellCount + 1> board{};
    for (int n = 1; n <= kCellCount; ++n) board[n] = s.Cells[n].Value;

    val model = val::object();
    model.set("images", images);
    model.set("label1", LabelValue(w.Label1));
    model.set("label11", LabelValue(w.Label11));
    model.set("button3", button3);
    model.set("timer", w.Timer1Enabled);
    model.set("scoreLines", ArrayOf(s.Form3.Lines));
    val spokenLines = val::array();
    for (const auto& spoken : s.Form3.SpokenLines)
        spokenLines.call<void>("push", spoken ? TextValue(*spoken) : val::null());
    model.set("scoreSpoken", spokenLines);
    model.set("entryVisible", s.Form3.EntryVisible);
    model.set("selectedRadio", s.Form4.SelectedRadio);
    model.set("board", ArrayOf(board));
    model.set("currentCell", s.CurrentCell);
    model.set("clock", ArrayOf(std::array<int, 2>{s.ClockMinutes, s.ClockSeconds}));
    model.set("mysteryCell", s.MysteryCell);
    model.set("attempts", s.GeneratorAttempts);
    return model;
}

val ClickCell(int cell)
{
    return OutcomeValue(game->ClickCell(cell));
}
val PlaceRune(int rune)
{
    return OutcomeValue(game->PlaceRune(rune));
}
val PlaceNeutral()
{
    return OutcomeValue(game->PlaceNeutral());
}
val Undo()
{
    return OutcomeValue(game->Undo());
}
val UndoByKey()
{
    return OutcomeValue(game->UndoByKey());
}
void Tick()
{
    game->Tick();
}
void RequestNewGame()
{
    game->RequestNewGame();
}
val ConfirmNewGame(int difficulty)
{
    return OutcomeValue(game->ConfirmNewGame(difficulty));
}
// 0 up, 1 down, 2 left, 3 right: the arrow keys.
val Move(int direction)
{
    return OutcomeValue(game->MoveByKey(static_cast<Direction>(direction)));
}

// The path of the file written, or "" when nothing was saved.
std::string Save()
{
    const Outcome outcome = game->SaveGame();
    return outcome.Kind == OutcomeKind::Saved ? outcome.File : std::string();
}

// `path` holds the bytes the player picked.
val Load(const std::string& path)
{
    return OutcomeValue(game->LoadGameFrom(path));
}

// Leaving the page: the game in progress is written as the automatic save
// would be, without asking. Returns its path, or "" when there was nothing
// to keep. A page the browser brings back goes on as it was, its clock included.
std::string KeepGame()
{
    const Outcome outcome = game->KeepGame();
    return outcome.Kind == OutcomeKind::Saved ? outcome.File : std::string();
}

// The undo steps of the game just kept, to store beside its bytes.
std::string KeptUndoSteps()
{
    return game->KeptUndoSteps();
}

// Continues a kept game: it is saved nowhere the player chose, so leaving
// the page again keeps it again. `undoSteps` is what keptUndoSteps gave.
val Resume(const std::string& path, const std::string& undoSteps)
{
    return OutcomeValue(game->ResumeKeptGame(path, undoSteps));
}

val EnterHighScore(const std::string& name)
{
    return OutcomeValue(game->EnterHighScore(name));
}

void ReadHighScores()
{
    game->LoadHighScores();
}

// "Bestenliste" from the menu shows the list without the entry.
void ShowList()
{
    game->ShowHighScoreList();
}

// The pictures the page creates, bottom first.
val PictureOrder()
{
    return ArrayOf(DrawingOrder());
}

// What each picture shows, in the order of PictureKind.
int PictureKindOf(int number)
{
    return static_cast<int>(KindOfPicture(number));
}

// The cell's name for screen readers, as the desktop's tile says it.
val CellName(int cell)
{
    return TextValue(game->CellName(cell));
}

}  // namespace

// Every export the page calls, with its signature: the whole contract.
EMSCRIPTEN_BINDINGS(quarvelo)
{
    using emscripten::function;
    function("start", &Start);                    // (seed: number)
    function("paths", &Paths);                    // () -> {scoreFile, picked}
    function("state", &State);                    // () -> the window model
    function("clickCell", &ClickCell);            // (cell 1..36) -> outcome
    function("placeRune", &PlaceRune);            // (rune 1..6) -> outcome
    function("placeNeutral", &PlaceNeutral);      // () -> outcome
    function("undo", &Undo);                      // () -> outcome
    function("undoByKey", &UndoByKey);            // () -> outcome
    function("tick", &Tick);                      // ()
    function("requestNewGame", &RequestNewGame);  // ()
    function("confirmNewGame", &ConfirmNewGame);  // (difficulty 1..3) -> outcome
    function("move", &Move);                      // (direction 0..3) -> outcome
    function("save", &Save);                      // () -> path or ""
    function("load", &Load);                      // (path) -> outcome
    function("keepGame", &KeepGame);              // () -> path or ""
    function("keptUndoSteps", &KeptUndoSteps);    // () -> text
    function("resume", &Resume);                  // (path, undo steps) -> outcome
    function("enterHighScore", &EnterHighScore);  // (name) -> outcome
    function("readHighScores", &ReadHighScores);  // ()
    function("showList", &ShowList);              // ()
    function("drawingOrder", &PictureOrder);      // () -> [picture numbers]
    function("pictureKind", &PictureKindOf);      // (picture) -> PictureKind
    function("palettePicture", &PalettePicture);  // (piece 1..7) -> picture
    function("overlayOf", &OverlayOf);            // (cell) -> picture
    function("cellName", &CellName);              // (cell) -> text
}
