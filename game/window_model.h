// What the main window and its secondary windows show, as plain data. The
// rules write it; the Qt layer mirrors it onto real widgets after each event.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/board.h"
#include "game/texts.h"

namespace quarvelo {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kDarkGreen{0, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// A picture control: where it stands in the client area and whether it shows.
struct Picture {
    int32_t Left = 0;
    int32_t Top = 0;
    bool Visible = false;
    // The cell the picture was last put on; 0 for none.
    int32_t Cell = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

struct Label {
    std::string Caption;
    int32_t Left = 0;
    int32_t Top = 0;
    int PointSize = 8;
    bool Bold = false;
    bool Italic = false;
    bool Visible = true;
    Rgb Color = kBlack;
    // Where the caption is words (the result, the undo steps): the text it
    // was written from, for front ends that speak another language. Caption
    // keeps the German, so two labels compare by what they show.
    std::optional<Text> Words = std::nullopt;
    friend bool operator==(const Label& a, const Label& b)
    {
        return a.Caption == b.Caption && a.Left == b.Left && a.Top == b.Top && a.PointSize == b.PointSize &&
               a.Bold == b.Bold && a.Italic == b.Italic && a.Visible == b.Visible && a.Color == b.Color;
    }
};

// A caption of words, or of signs alone (the clock).
void SetCaption(Label& label, const Text& words);
void SetCaption(Label& label, std::string signs);

struct Button {
    std::string Caption;
    bool Visible = true;
    friend bool operator==(const Button&, const Button&) = default;
};

// Picture numbers: tiles 1..36, palette 37 and 39..44, marker 38, legend
// 45..47 and 164, rune pools 48..83, neutral pool 84..112, mysterious element
// 113, overlays 114..149, red marks 156..163.
constexpr int kPictureCount = 164;
constexpr int kMarker = 38;
constexpr int kMystery = 113;
constexpr int kFirstOverlay = 114;  // overlay of cell n is 113 + n
constexpr int kFirstMark = 156;
constexpr int kLastMark = 163;
constexpr int kFirstNeutral = 84;
constexpr int kLastNeutral = 112;
constexpr int FirstRunePicture(int rune)
{
    return 42 + 6 * rune;
}
constexpr int LastRunePicture(int rune)
{
    return 47 + 6 * rune;
}
constexpr int OverlayOf(int cell)
{
    return 113 + cell;
}
// The palette's picture of piece 1..7: runes 1..6, then the neutral element.
constexpr int PalettePicture(int piece)
{
    return piece == 1 ? 37 : 37 + piece;
}
// The legend from top to bottom: current position, unoccupied position,
// neutral element, mysterious element.
constexpr std::array<int, 4> kLegendPictures{45, 164, 47, 46};

// Every picture of the main window, bottom first: tiles, palette and legend,
// overlays, the marker, the rune pictures, the neutral pictures, the
// mysterious element, the red marks on top. So a piece hides the marker
// beneath it and a red mark frames the piece under it.
constexpr int kDrawnPictureCount = 158;
const std::array<int, kDrawnPictureCount>& DrawingOrder();

// What each picture shows; both front ends draw it from their own artwork.
enum class PictureKind {
    TileLight,      // boxes 1, 4, 5
    TileDark,       // boxes 2, 3, 6
    TileHighlight,  // yellow overlay
    Rune1,
    Rune2,
    Rune3,
    Rune4,
    Rune5,
    Rune6,
    Neutral,
    Marker,
    Mystery,
    Unoccupied,
    RedMark,
};
constexpr int kPictureKindCount = 14;

// Kind of the main window's picture `Image<number>` (1..164).
PictureKind KindOfPicture(int number);

// Outside the client area: where waiting pieces and the marker lie at start.
constexpr int32_t kOffscreen = -1000;

// Every picture of the main window with the cursors of its pools. The
// pictures below each pool's cursor are exactly the pieces of that kind on
// the board; only these operations move a cursor.
class PictureTable {
public:
    // Index = picture number; slot 0 and 150..155 unused.
    std::array<Picture, kPictureCount + 1> Images{};

    OneBasedArray<int32_t, 7> RunePoolNext{0, 48, 54, 60, 66, 72, 78};  // [1..6]
    int32_t NeutralPoolNext = kFirstNeutral;
    int32_t MarkPoolNext = kFirstMark;
    int32_t OverlayPoolNext = kFirstOverlay;

    Picture& operator[](int picture) { return Images[static_cast<std::size_t>(picture)]; }
    const Picture& operator[](int picture) const { return Images[static_cast<std::size_t>(picture)]; }

    // Shows the picture on the piece position of `cell`.
    void Place(int picture, int cell);
    // The cell a shown picture stands on; 0 when it is hidden or on none.
    int CellOf(int picture) const;

    // Whether a rune's pool (rune 1..6) or the neutral pool (7) has a picture left.
    bool HasPicture(int kind) const;
    // Hands out the pool's next picture onto `cell`. False, and nothing
    // changes, when the pool is used up.
    bool Take(int kind, int cell);
    // Takes back the last picture handed out by that pool.
    void GiveBack(int kind);
    // Hides all piece pictures and the mysterious element; pools start afresh.
    void ResetPieces();
    // Shows every rune picture where it last stood and starts the rune pools
    // afresh; solve and show then hands them out again onto the solved board.
    void ShowAllRunesAndRestartPools();

    // Frames `cell` with the next red mark. Only a damaged saved game can ask
    // for more than the eight marks; the cursor keeps counting, but nothing
    // beyond the last mark is shown.
    void Mark(int cell);
    // Frames the latest placement with the first red mark; the cursor stays.
    void FrameLatestPlacement(int cell);
    // Shows the overlays of the given six cells (one unit).
    void HighlightUnit(const std::array<int, 6>& cells);
    void ClearMarks();

    friend bool operator==(const PictureTable&, const PictureTable&) = default;

private:
    int32_t& Cursor(int kind);
};

struct MainWindowModel {
    PictureTable Pictures;
    Label Label1;    // the clock, and the result message at the end of a game
    Label Label10;   // hidden verdict of the searches
    Label Label11;   // remaining undo steps
    Label Panel2;    // hidden result of the solution counter
    Button Button3;  // undo
    bool Timer1Enabled = false;
    friend bool operator==(const MainWindowModel&, const MainWindowModel&) = default;
};

// The high-score window: five list lines and the entry controls.
struct HighScoreWindowModel {
    std::array<std::string, 5> Lines{" 1.", " 2.", " 3.", " 4.", " 5."};
    // What a screen reader hears for a line where it differs from what is
    // shown: an empty place shows a time of nothing and is told as free.
    std::array<std::optional<Text>, 5> SpokenLines{};
    bool EntryVisible = false;  // Panel1, Edit1 and Button1 together
    std::string Edit1;          // the name typed by the player (UTF-8)
    friend bool operator==(const HighScoreWindowModel&, const HighScoreWindowModel&) = default;
};

// The new-game dialog keeps its choice for the whole run.
struct NewGameDialogModel {
    int SelectedRadio = 2;  // 1 Einfach, 2 Klassisch, 3 Schwer
    friend bool operator==(const NewGameDialogModel&, const NewGameDialogModel&) = default;
};

MainWindowModel MakeStartWindow();

// The undo button's captions: nothing to take back, and the latest placement offered.
inline constexpr char kUndoIdleCaption[] = "| | | | |";
inline constexpr char kUndoArmedCaption[] = "<<<<<";

// The look of the window is set here only; the rules say what to show.
// Label1 as the running clock, large and bold.
void ShowClock(MainWindowModel& window, const std::string& caption);
// Label1 as the result of a finished game, small and italic.
void ShowResult(MainWindowModel& window, bool won, const Text& words);

}  // namespace quarvelo
