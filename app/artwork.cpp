/*
 * Uses the number of a PictureKind as the one index throughout: the constructor takes file and
 * size by it and stores the pixmap where Pixmap later reads it.
 */
#include "app/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "board/board.h"
#include "game/window_model.h"

namespace quarvelo::ui {

namespace {

// Must keep the order of PictureKind, or a kind gets another's picture.
const char* const kFiles[kPictureKindCount] = {
    ":/artwork/tile_light.svg", ":/artwork/tile_dark.svg", ":/artwork/tile_highlight.svg",
    ":/artwork/rune1.svg",      ":/artwork/rune2.svg",     ":/artwork/rune3.svg",
    ":/artwork/rune4.svg",      ":/artwork/rune5.svg",     ":/artwork/rune6.svg",
    ":/artwork/neutral.svg",    ":/artwork/marker.svg",    ":/artwork/mystery.svg",
    ":/artwork/unoccupied.svg", ":/artwork/red_mark.svg",
};

}  // namespace

QSize SizeOf(PictureKind kind)
{
    switch (kind) {
        case PictureKind::TileLight:
        case PictureKind::TileDark:
        case PictureKind::TileHighlight:
            return {52, 52};
        default:
            return {40, 40};
    }
}

const Artwork& Artwork::Instance()
{
    // Built once, so the ratio found by the first call holds for the whole run.
    static const Artwork artwork(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    return artwork;
}

Artwork::Artwork(qreal devicePixelRatio)
{
    for (int k = 0; k < kPictureKindCount; ++k) {
        const QSize logical = SizeOf(static_cast<PictureKind>(k));
        // Sized in device pixels: at ratio 2 a tile of 52 by 52 gets 104 by 104.
        QPixmap pixmap(logical * devicePixelRatio);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(QString::fromLatin1(kFiles[k]));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // From here on those 104 pixels count as 52 logical ones when drawn.
        pixmap.setDevicePixelRatio(devicePixelRatio);
        pixmaps_[static_cast<std::size_t>(k)] = pixmap;
    }
}

}  // namespace quarvelo::ui
