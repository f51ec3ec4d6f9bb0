/*
 * Builds the game's messages and renders them in German. A message travels as a Text, an id with
 * arguments, and becomes a string only when German is called: it looks up the template, settles
 * the plural, then fills the placeholders. An argument may hold further Texts, so German and
 * GermanArg call each other until only numbers and strings remain. The template table is the one
 * thing the functions share, and it is constant.
 */
#include "game/texts.h"

#include <utility>

#include "board/board.h"

namespace quarvelo {

namespace {

struct Entry {
    TextId Id;
    const char* Source;
};

// Rows are found by id, so their order is free. %1 to %9 name arguments by position, and %n stands
// for the count. The Qt macros only mark the literals for translation and leave them as they are.
constexpr Entry kTemplates[] = {
    {TextId::ContentEmpty, QT_TRANSLATE_NOOP("Quarvelo", "leer")},
    {TextId::ContentRune, QT_TRANSLATE_NOOP("Quarvelo", "Rune %1")},
    {TextId::ContentNeutral, QT_TRANSLATE_NOOP("Quarvelo", "Neutrales Element")},
    {TextId::ContentCurrent, QT_TRANSLATE_NOOP("Quarvelo", "Aktuelle Position")},
    {TextId::ContentMystery, QT_TRANSLATE_NOOP("Quarvelo", "Geheimnisvolles Element")},
    {TextId::Tile, QT_TRANSLATE_NOOP("Quarvelo", "Feld %1, Reihe %2, Spalte %3: %4")},
    {TextId::TileMarked, QT_TRANSLATE_NOOP("Quarvelo", "Feld %1, Reihe %2, Spalte %3: %4, markiert")},
    {TextId::TileHighlighted,
     QT_TRANSLATE_NOOP("Quarvelo", "Feld %1, Reihe %2, Spalte %3: %4, hervorgehoben")},
    {TextId::TileMarkedHighlighted,
     QT_TRANSLATE_NOOP("Quarvelo", "Feld %1, Reihe %2, Spalte %3: %4, markiert, hervorgehoben")},
    {TextId::RunePlaced, QT_TRANSLATE_NOOP("Quarvelo", "Rune %1 gesetzt.")},
    {TextId::NeutralPlaced, QT_TRANSLATE_NOOP("Quarvelo", "Neutrales Element gesetzt.")},
    {TextId::RuneConverted, QT_TRANSLATE_NOOP("Quarvelo", "Rune %1 ungültig: Neutrales Element.")},
    {TextId::RuneConvertedClash,
     QT_TRANSLATE_NOOP("Quarvelo", "Rune %1 ungültig: Neutrales Element. Gleiche Rune in %2.")},
    {TextId::ClashPlace, QT_TRANSLATE_NOOP("Quarvelo", "Reihe %1, Spalte %2")},
    {TextId::PlaceSeparator, QT_TRANSLATE_NOOP("Quarvelo", "; ")},
    {TextId::OutcomeWithResult, QT_TRANSLATE_NOOP("Quarvelo", "%1 %2")},
    {TextId::UndoneStepsLeft, QT_TRANSLATE_NOOP("Quarvelo", "Schritt zurück, noch %1")},
    {TextId::NewGame, QT_TRANSLATE_NOOP("Quarvelo", "Neues Spiel")},
    {TextId::NewGameEasy, QT_TRANSLATE_NOOP("Quarvelo", "Neues Spiel, Einfach")},
    {TextId::NewGameClassic, QT_TRANSLATE_NOOP("Quarvelo", "Neues Spiel, Klassisch")},
    {TextId::NewGameHard, QT_TRANSLATE_NOOP("Quarvelo", "Neues Spiel, Schwer")},
    {TextId::GameLoaded, QT_TRANSLATE_NOOP("Quarvelo", "Spiel geladen")},
    {TextId::EnteredAtPlace, QT_TRANSLATE_NOOP("Quarvelo", "Eingetragen auf Platz %1")},
    {TextId::NotAmongBest, QT_TRANSLATE_NOOP("Quarvelo", "Nicht unter den besten fünf")},
    {TextId::ScorePlaceFree, QT_TRANSLATE_NOOP("Quarvelo", "%1. frei")},
    {TextId::CaptionError, QT_TRANSLATE_NOOP("Quarvelo", "Fehler")},
    {TextId::CaptionSaved, QT_TRANSLATE_NOOP("Quarvelo", "Spielstand angelegt")},
    {TextId::CaptionNotice, QT_TRANSLATE_NOOP("Quarvelo", "Hinweis")},
    {TextId::CaptionScoreFile, QT_TRANSLATE_NOOP("Quarvelo", "Fehler beim Lesen / Öffnen der Bestenliste")},
    {TextId::CannotSaveNow, QT_TRANSLATE_NOOP("Quarvelo", "Speichern zur Zeit nicht möglich.")},
    {TextId::GameSaved, QT_TRANSLATE_NOOP("Quarvelo", "Spiel erfolgreich gesichert.")},
    {TextId::SaveFailed, QT_TRANSLATE_NOOP("Quarvelo", "Das Spiel konnte nicht gespeichert werden.\n\r%1")},
    {TextId::LoadFailed, QT_TRANSLATE_NOOP("Quarvelo", "Der Spielstand konnte nicht geladen werden.\n\r%1")},
    {TextId::NotASavedGame, QT_TRANSLATE_NOOP("Quarvelo", "Die Datei ist kein vollständiger Spielstand.")},
    {TextId::NotAQuarveloFile, QT_TRANSLATE_NOOP("Quarvelo", "Die Datei ist kein Spielstand von Quarvelo.")},
    {TextId::MysteryOnNoCell,
     QT_TRANSLATE_NOOP("Quarvelo", "Das geheimnisvolle Element steht auf keinem Feld.")},
    {TextId::ClockInvalid, QT_TRANSLATE_NOOP("Quarvelo", "Die Spielzeit ist ungültig.")},
    {TextId::MoreThanOneCurrent,
     QT_TRANSLATE_NOOP("Quarvelo", "Der Spielstand enthält mehr als eine aktuelle Position.")},
    {TextId::RuneTooOften, QT_TRANSLATE_NOOP("Quarvelo", "Eine Rune kommt öfter als sechsmal vor.")},
    {TextId::TooManyNeutrals,
     QT_TRANSLATE_NOOP("Quarvelo", "Der Spielstand enthält zu viele neutrale Elemente.")},
    {TextId::TooManyNeutralsAndFreeCells,
     QT_TRANSLATE_NOOP("Quarvelo", "Der Spielstand enthält zu viele neutrale Elemente und freie Felder.")},
    {TextId::SaveBeforeClosing,
     QT_TRANSLATE_NOOP("Quarvelo", "Sie haben ihr Spiel nicht beendet,\n\rmöchten sie es speichern?")},
    {TextId::ScoreFileFailure,
     QT_TRANSLATE_NOOP("Quarvelo",
                       "Bitte Überprüfen sie ob das Programm\n\rdie erforderlichen Berechtigungen besitzt.")},
    {TextId::UndoStepsBeforeGame, QT_TRANSLATE_NOOP("Quarvelo", "'Schritt zurück' verbleibend: ")},
    {TextId::UndoStepsLeft, QT_TRANSLATE_NOOP("Quarvelo", "\"Schritt zurück\" verbleibend: %1")},
    {TextId::Possible, QT_TRANSLATE_NOOP("Quarvelo", "möglich")},
    {TextId::Impossible, QT_TRANSLATE_NOOP("Quarvelo", "unmöglich")},
    {TextId::SolutionsOpen, QT_TRANSLATE_NOOP("Quarvelo", "%1 Lösungswege offen")},
    {TextId::SolutionsOpenCapped, QT_TRANSLATE_NOOP("Quarvelo", "%1< Lösungswege offen")},
    {TextId::ResultWon, QT_TRANSLATE_N_NOOP("Quarvelo", "Du löst das Quarvelo in %n Minute(n) und %2.")},
    // German says "Sekunden" for every count; a translation has its own forms.
    {TextId::ResultSeconds, QT_TRANSLATE_N_NOOP("Quarvelo", "%n Sekunden")},
    {TextId::ResultLost, QT_TRANSLATE_NOOP("Quarvelo", "Schade...leider nicht erfolgreich gelöst!")},
};

// German plural: "Wort(suffix)" keeps the suffix for every count but one.
std::string GermanPlural(const std::string& text, int64_t count)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A parenthesis is a suffix only when it directly follows a character other than a blank;
        // one after a blank, or at the very start, is copied as it stands.
        if (text[i] == '(' && i > 0 && text[i - 1] != ' ') {
            const std::size_t close = text.find(')', i);
            if (close != std::string::npos) {
                // "Minute(n)" becomes "Minute" for 1 and "Minuten" for 0 or 3.
                if (count != 1) out += text.substr(i + 1, close - i - 1);
                // Leaves i on the closing parenthesis, which the loop's own increment then steps
                // over.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Renders one argument for insertion into a template. Strings go in unchanged, so a system's error
// text appears exactly as it was given.
std::string GermanArg(const TextArg& arg)
{
    switch (arg.Type) {
        case TextArg::Kind::Number:
            return std::to_string(arg.Number);
        case TextArg::Kind::String:
            return arg.String;
        case TextArg::Kind::List: {
            std::string joined;
            // Two clash places join as "Reihe 1, Spalte 2; Reihe 3, Spalte 2"; an empty list gives
            // an empty string, and a single text gets no separator.
            for (std::size_t k = 0; k < arg.List.size(); ++k) {
                if (k > 0) joined += Template(TextId::PlaceSeparator);
                joined += German(arg.List[k]);
            }
            return joined;
        }
    }
    return {};
}

}  // namespace

// Compares all four members, also those the kind does not use. The builders below leave unused
// members at their defaults, so equal arguments compare equal.
bool operator==(const TextArg& a, const TextArg& b)
{
    return a.Type == b.Type && a.Number == b.Number && a.String == b.String && a.List == b.List;
}

// Type is not set here: its default has to be Number, or GermanArg would not print the value.
TextArg NumberArg(int64_t number)
{
    TextArg arg;
    arg.Number = number;
    return arg;
}

TextArg StringArg(std::string text)
{
    TextArg arg;
    arg.Type = TextArg::Kind::String;
    arg.String = std::move(text);
    return arg;
}

TextArg ListArg(std::vector<Text> texts)
{
    TextArg arg;
    arg.Type = TextArg::Kind::List;
    arg.List = std::move(texts);
    return arg;
}

// Wraps a text as a list of one, which lets a whole sentence stand inside another, such as the
// reason in LoadFailed.
TextArg TextArgOf(Text text)
{
    return ListArg({std::move(text)});
}

// An id without a row gives an empty string rather than null, because German builds a std::string
// from the result.
const char* Template(TextId id)
{
    for (const Entry& entry : kTemplates)
        if (entry.Id == id) return entry.Source;
    return "";
}

// Example: ResultWon with 3 as its count and, as second argument, ResultSeconds counting 20 gives
// "Du löst das Quarvelo in 3 Minuten und 20 Sekunden."
std::string German(const Text& text)
{
    // CountArg is counted from 1. When it names no argument, the text has no count, and any "%n"
    // or "(n)" in the template is left standing.
    const bool hasCount = text.CountArg >= 1 && static_cast<std::size_t>(text.CountArg) <= text.Args.size();
    const int64_t count = hasCount ? text.Args[static_cast<std::size_t>(text.CountArg - 1)].Number : 0;
    // The plural is settled before arguments go in, so parentheses inside an inserted file name or
    // error text are not mistaken for a suffix.
    const std::string source = hasCount ? GermanPlural(Template(text.Id), count) : Template(text.Id);
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The null character stands in after the last position, so a "%" at the very end is copied
        // like any other character.
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (source[i] == '%' && next == 'n' && hasCount) {
            out += std::to_string(count);
            ++i;
        } else if (source[i] == '%' && next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < text.Args.size()) {
            // "%1" takes Args[0]. The inserted text goes straight to the output and is not scanned
            // again, so a "%2" within it stays literal.
            out += GermanArg(text.Args[static_cast<std::size_t>(next - '1')]);
            ++i;
        } else {
            // A placeholder whose argument is absent also ends here and stays visible in the
            // result.
            out += source[i];
        }
    }
    return out;
}

// The result is a Text, not a string, so it can be nested in a tile's description and rendered
// with it.
Text ContentText(int content)
{
    switch (content) {
        case Empty:
            return {TextId::ContentEmpty};
        case Neutral:
            return {TextId::ContentNeutral};
        case Current:
            return {TextId::ContentCurrent};
        case kMysteryContent:
            return {TextId::ContentMystery};
        // Meant for the runes 1 to 6. The range is not checked: any value without a case above is
        // named as a rune with that number.
        default:
            return {TextId::ContentRune, {NumberArg(content)}};
    }
}

Text TileText(int cell, int content, bool marked, bool highlighted)
{
    // Each combination of the two flags has a complete template of its own, so no sentence is
    // pieced together from fragments.
    const TextId id = marked ? (highlighted ? TextId::TileMarkedHighlighted : TextId::TileMarked)
                             : (highlighted ? TextId::TileHighlighted : TextId::Tile);
    // The order must match %1 to %4 in all four Tile templates. Box 1, row 1, column 1 with
    // content 4 reads "Feld 1, Reihe 1, Spalte 1: Rune 4".
    return {id,
            {NumberArg(BoxOf(cell)), NumberArg(RowOf(cell)), NumberArg(ColumnOf(cell)),
             ListArg({ContentText(content)})}};
}

}  // namespace quarvelo
