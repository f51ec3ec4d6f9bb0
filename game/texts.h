// Every word the game makes for a player, as an id with arguments. The
// German template of each id is written once, in texts.cpp; front ends
// render a Text with their catalog (the desktop through Qt's translator) or
// with German(), which gives the source text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Marks a template for Qt's lupdate, which finds the name by its spelling;
// the core itself needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
// The same for a template with a count (%n), which takes plural forms.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif

namespace quarvelo {

// The catalog context of every template.
inline constexpr char kTextContext[] = "Quarvelo";

enum class TextId {
    // What lies on a cell or in the palette.
    ContentEmpty,
    ContentRune,  // %1 the rune
    ContentNeutral,
    ContentCurrent,
    ContentMystery,
    // A cell for screen readers: box, row, column, what lies there.
    Tile,
    TileMarked,
    TileHighlighted,
    TileMarkedHighlighted,
    // Outcomes, spoken after an action.
    RunePlaced,  // %1 the rune
    NeutralPlaced,
    RuneConverted,       // %1 the rune
    RuneConvertedClash,  // %1 the rune, %2 the places it clashed with
    ClashPlace,          // %1 row, %2 column
    PlaceSeparator,      // between two places of a list
    OutcomeWithResult,   // %1 what was placed, %2 the result
    UndoneStepsLeft,     // %1 the steps left
    NewGame,
    NewGameEasy,
    NewGameClassic,
    NewGameHard,
    GameLoaded,
    EnteredAtPlace,  // %1 the place in the list
    NotAmongBest,
    ScorePlaceFree,  // %1 the place of an empty line in the list
    // Message boxes and questions: captions, then texts.
    CaptionError,
    CaptionSaved,
    CaptionNotice,
    CaptionScoreFile,
    CannotSaveNow,
    GameSaved,
    SaveFailed,  // %1 why
    LoadFailed,  // %1 why
    NotASavedGame,
    NotAQuarveloFile,
    MysteryOnNoCell,
    ClockInvalid,
    MoreThanOneCurrent,
    RuneTooOften,
    TooManyNeutrals,
    TooManyNeutralsAndFreeCells,
    SaveBeforeClosing,
    ScoreFileFailure,
    // Captions of the window model.
    UndoStepsBeforeGame,  // before the first game
    UndoStepsLeft,        // %1 the steps left
    Possible,             // the searches' verdict
    Impossible,
    SolutionsOpen,        // %1 the count
    SolutionsOpenCapped,  // %1 the count, at the cap
    // The result in the clock label.
    ResultWon,      // %n minutes, %2 the seconds (ResultSeconds)
    ResultSeconds,  // %n seconds
    ResultLost,
};

struct Text;

// A number, a string (a name, a file name, a file error) or a list of texts
// joined by PlaceSeparator; a list of one is a text inside another.
struct TextArg {
    enum class Kind { Number, String, List };
    Kind Type = Kind::Number;
    int64_t Number = 0;
    std::string String;
    std::vector<Text> List;

    friend bool operator==(const TextArg&, const TextArg&);
};

struct Text {
    Text() = default;
    Text(TextId id, std::vector<TextArg> args = {}, int countArg = 0)
        : Id(id), Args(std::move(args)), CountArg(countArg)
    {
    }

    TextId Id{};
    std::vector<TextArg> Args;  // %1 .. %9
    // The argument (1-based) that %n stands for, whose number picks the
    // plural form; 0 when the template has none.
    int CountArg = 0;

    friend bool operator==(const Text&, const Text&) = default;
};

TextArg NumberArg(int64_t number);
TextArg StringArg(std::string text);
TextArg ListArg(std::vector<Text> texts);
TextArg TextArgOf(Text text);

// The German template of `id`, as lupdate sees it.
const char* Template(TextId id);

// The text in German, the source language. A template with %n writes its
// German plural as "Minute(n)": the suffix in brackets stands for every
// count but one.
std::string German(const Text& text);

// The names screen readers read for what lies on a cell: the board's values
// 0 (empty) to 8 (current position), and kMysteryContent for the mysterious
// element, which must not give away the rune behind it.
inline constexpr int kMysteryContent = 9;
Text ContentText(int content);
// "Feld 1, Reihe 2, Spalte 1: leer". Feld is the box, as in the rules
// window: a screen reader user needs the units a rune must not repeat in.
Text TileText(int cell, int content, bool marked, bool highlighted);

}  // namespace quarvelo
