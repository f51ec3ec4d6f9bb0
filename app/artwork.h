// The pictures of the game, rendered once from the SVG artwork and shared by
// every control of a kind.
#pragma once

#include <QPixmap>
#include <QSize>
#include <array>

#include "game/window_model.h"

namespace quarvelo::ui {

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
