// What the main window and its secondary windows show, as plain data. The
// rules write it; the Qt layer mirrors it onto real widgets after each event.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
};

struct Button {
    std::string Caption;
    bool Visible = true;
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
constexpr int FirstRunePicture(int rune) { return 42 + 6 * rune; }
constexpr int LastRunePicture(int rune) { return 47 + 6 * rune; }
constexpr int OverlayOf(int cell) { return 113 + cell; }

// Outside the client area: where waiting pieces and the marker lie at start.
constexpr int32_t kOffscreen = -1000;

struct MainWindowModel {
    // Index = picture number; slot 0 and 150..155 unused.
    std::array<Picture, kPictureCount + 1> Images{};
    Label Label1;   // the clock, and the result message at the end of a game
    Label Label10;  // hidden verdict of the searches
    Label Label11;  // remaining undo steps
    Label Panel2;   // hidden result of the solution counter
    Button Button3; // undo
    bool Timer1Enabled = false;
};

// The high-score window: five list lines and the entry controls.
struct HighScoreWindowModel {
    std::array<std::string, 5> Lines{" 1.", " 2.", " 3.", " 4.", " 5."};
    bool EntryVisible = false;  // Panel1, Edit1 and Button1 together
    std::string Edit1;          // the name typed by the player (UTF-8)
};

// The new-game dialog keeps its choice for the whole run.
struct NewGameDialogModel {
    int SelectedRadio = 2;  // 1 Einfach, 2 Klassisch, 3 Schwer
};

MainWindowModel MakeStartWindow();

}  // namespace quarvelo
