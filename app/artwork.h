// The pictures of the game, rendered once from the SVG artwork and shared by
// every control of a kind.
#pragma once

#include <QPixmap>
#include <QSize>
#include <array>

namespace quarvelo::ui {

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

// Kind of the main window's picture control `Image<number>`.
PictureKind KindOfPicture(int number);
QSize SizeOf(PictureKind kind);

class Artwork {
public:
    // Rendered on first use at the application's device-pixel ratio, so the
    // pictures stay crisp on high-density screens.
    static const Artwork& Instance();

    const QPixmap& Pixmap(PictureKind kind) const { return pixmaps_[static_cast<std::size_t>(kind)]; }

private:
    explicit Artwork(qreal devicePixelRatio);
    std::array<QPixmap, kPictureKindCount> pixmaps_;
};

}  // namespace quarvelo::ui
