/*
 * Writes the main window's data model: start layout, drawing order, label styles, and where
 * pictures stand and whether they show. Pieces come from pools whose cursor names the next free
 * picture: Take places that picture and advances, GiveBack steps back and hides, so a pool works
 * as a stack. Marks and overlays have cursors of their own, which grow until ClearMarks rewinds
 * them; ResetPieces leaves those two alone.
 */
#include "game/window_model.h"

#include <utility>

#include "board/board.h"
#include "game/texts.h"

namespace quarvelo {

void SetCaption(Label& label, const Text& words)
{
    label.Caption = German(words);
    label.Words = words;
}

void SetCaption(Label& label, std::string signs)
{
    label.Caption = std::move(signs);
    // Drops words left from an earlier caption, such as a result before the clock returns; a front
    // end that renders Words would otherwise show the old text.
    label.Words.reset();
}

PictureKind KindOfPicture(int number)
{
    if (number >= 1 && number <= kCellCount) {
        const int box = BoxOf(number);
        return box == 1 || box == 4 || box == 5 ? PictureKind::TileLight : PictureKind::TileDark;
    }
    if (number >= OverlayOf(1) && number <= OverlayOf(kCellCount)) return PictureKind::TileHighlight;
    if (number >= kFirstMark && number <= kLastMark) return PictureKind::RedMark;
    for (int rune = 1; rune <= 6; ++rune) {
        // Picture 62 lies in 60..65, so rune is 3 and the result is Rune1 + 2. The cast needs
        // Rune1 to Rune6 to stay consecutive in the enum.
        if (number == PalettePicture(rune) ||
            (number >= FirstRunePicture(rune) && number <= LastRunePicture(rune)))
            return static_cast<PictureKind>(static_cast<int>(PictureKind::Rune1) + rune - 1);
    }
    if (number == PalettePicture(7) || number == kLegendPictures[2] ||
        (number >= kFirstNeutral && number <= kLastNeutral))
        return PictureKind::Neutral;
    if (number == kLegendPictures[0] || number == kMarker) return PictureKind::Marker;
    if (number == kLegendPictures[3] || number == kMystery) return PictureKind::Mystery;
    return PictureKind::Unoccupied;  // 164
}

MainWindowModel MakeStartWindow()
{
    MainWindowModel w;
    PictureTable& pictures = w.Pictures;
    for (auto& p : pictures.Images) p = Picture{kOffscreen, kOffscreen, false};

    for (int n = 1; n <= kCellCount; ++n) {
        pictures[n] = Picture{LeftOf(n) - 6, TopOf(n) - 6, true};
        pictures[OverlayOf(n)] = Picture{LeftOf(n) - 6, TopOf(n) - 6, false};
    }
    // Palette: runes 1..6, then the neutral element a little apart.
    for (int rune = 1; rune <= 6; ++rune)
        pictures[PalettePicture(rune)] = Picture{342, 22 + 40 * (rune - 1), true};
    pictures[PalettePicture(7)] = Picture{342, 278, true};
    for (std::size_t i = 0; i < kLegendPictures.size(); ++i)
        pictures[kLegendPictures[i]] = Picture{406, 22 + 56 * static_cast<int>(i), true};

    w.Label1 = Label{"", 0, 0, 8, false, false, true, kBlack};
    ShowClock(w, "00:00");
    w.Label10 = Label{"", 504, 434, 12, false, false, false, kBlack};
    w.Label11 = Label{"", 448, 304, 8, false, false, false, kBlack};
    SetCaption(w.Label11, Text(TextId::UndoStepsBeforeGame));
    w.Panel2 = Label{"", 80, 400, 8, false, false, false, kBlack};
    w.Button3 = Button{kUndoIdleCaption, false};
    w.Timer1Enabled = false;
    return w;
}

void ShowClock(MainWindowModel& window, const std::string& caption)
{
    Label& clock = window.Label1;
    SetCaption(clock, caption);
    clock.Left = 144;
    clock.Top = 336;
    clock.PointSize = 14;
    clock.Bold = true;
    clock.Italic = false;
}

// Shares Label1 with ShowClock, so both set position, size and style in full; a field set by only
// one of them would carry over into the other's look.
void ShowResult(MainWindowModel& window, bool won, const Text& words)
{
    Label& result = window.Label1;
    SetCaption(result, words);
    // The longer message of a win starts further left.
    result.Left = won ? 8 : 52;
    result.Top = 336;
    result.PointSize = 10;
    result.Bold = false;
    result.Italic = true;
}

const std::array<int, kDrawnPictureCount>& DrawingOrder()
{
    static const std::array<int, kDrawnPictureCount> order = [] {
        // 36 tiles, 7 palette pieces, 4 legend pictures, 36 overlays, the marker, 66 pieces
        // including the mysterious element and 8 marks make 158. A longer sequence would write
        // past the array, a shorter one would leave zeros at its end.
        std::array<int, kDrawnPictureCount> o{};
        std::size_t i = 0;
        for (int cell = 1; cell <= kCellCount; ++cell) o[i++] = cell;
        for (int piece = 1; piece <= 7; ++piece) o[i++] = PalettePicture(piece);
        for (const int legend : kLegendPictures) o[i++] = legend;
        for (int cell = 1; cell <= kCellCount; ++cell) o[i++] = OverlayOf(cell);
        o[i++] = kMarker;
        for (int number = FirstRunePicture(1); number <= kMystery; ++number) o[i++] = number;
        for (int number = kFirstMark; number <= kLastMark; ++number) o[i++] = number;
        return o;
    }();
    return order;
}

void PictureTable::Place(int picture, int cell)
{
    Picture& p = (*this)[picture];
    p.Left = LeftOf(cell);
    p.Top = TopOf(cell);
    p.Visible = true;
    p.Cell = cell;
}

int PictureTable::CellOf(int picture) const
{
    // A hidden picture keeps its old Cell, so visibility decides whether that still counts.
    const Picture& p = (*this)[picture];
    return p.Visible ? p.Cell : 0;
}

int32_t& PictureTable::Cursor(int kind)
{
    return kind == Neutral ? NeutralPoolNext : RunePoolNext[kind];
}

bool PictureTable::HasPicture(int kind) const
{
    if (kind == Neutral) return NeutralPoolNext >= kFirstNeutral && NeutralPoolNext <= kLastNeutral;
    // Rune 2 owns 54..59; after six takes the cursor is 60, already rune 3's first picture, so the
    // upper bound is what marks the pool as used up.
    const int32_t next = RunePoolNext[kind];
    return next >= FirstRunePicture(kind) && next <= LastRunePicture(kind);
}

bool PictureTable::Take(int kind, int cell)
{
    if (!HasPicture(kind)) return false;
    int32_t& cursor = Cursor(kind);
    Place(cursor, cell);
    ++cursor;
    return true;
}

void PictureTable::GiveBack(int kind)
{
    int32_t& cursor = Cursor(kind);
    const int first = kind == Neutral ? kFirstNeutral : FirstRunePicture(kind);
    if (cursor <= first) return;  // nothing of this pool is on the board
    // With the cursor at 56, picture 55 is hidden and becomes the next one to hand out; its
    // position and Cell remain.
    --cursor;
    (*this)[cursor].Visible = false;
}

void PictureTable::ResetPieces()
{
    for (int p = FirstRunePicture(1); p <= kMystery; ++p) (*this)[p].Visible = false;
    for (int r = 1; r <= 6; ++r) RunePoolNext[r] = FirstRunePicture(r);
    NeutralPoolNext = kFirstNeutral;
}

// The neutral pool is untouched. A rune picture not placed since MakeStartWindow turns visible
// too, but still lies at kOffscreen.
void PictureTable::ShowAllRunesAndRestartPools()
{
    for (int p = FirstRunePicture(1); p <= LastRunePicture(6); ++p) (*this)[p].Visible = true;
    for (int r = 1; r <= 6; ++r) RunePoolNext[r] = FirstRunePicture(r);
}

void PictureTable::Mark(int cell)
{
    // Without this bound a ninth mark would move picture 164, which belongs to the legend.
    if (MarkPoolNext <= kLastMark) Place(MarkPoolNext, cell);
    ++MarkPoolNext;
}

void PictureTable::FrameLatestPlacement(int cell)
{
    Place(kFirstMark, cell);
}

void PictureTable::HighlightUnit(const std::array<int, 6>& cells)
{
    // Shown again for every further match; the cursor tells ClearMarks that
    // there is something to hide.
    for (const int cell : cells) {
        (*this)[OverlayOf(cell)].Visible = true;
        // Counts cells shown rather than naming a picture: two units bring it from 114 to 126,
        // even when they share a cell.
        ++OverlayPoolNext;
    }
}

void PictureTable::ClearMarks()
{
    // All eight are hidden whatever the cursor says, because FrameLatestPlacement shows the first
    // mark without moving it.
    for (int p = kFirstMark; p <= kLastMark; ++p) (*this)[p].Visible = false;
    MarkPoolNext = kFirstMark;
    if (OverlayPoolNext > kFirstOverlay) {
        for (int n = 1; n <= kCellCount; ++n) (*this)[OverlayOf(n)].Visible = false;
        OverlayPoolNext = kFirstOverlay;
    }
}

}  // namespace quarvelo
