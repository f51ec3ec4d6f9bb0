#include "app/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "board/board.h"
#include "game/window_model.h"

namespace quarvelo::ui {

namespace {

const char* const kFiles[kPictureKindCount] = {
    ":/artwork/tile_light.svg", ":/artwork/tile_dark.svg", ":/artwork/tile_highlight.svg",
    ":/artwork/rune1.svg",      ":/artwork/rune2.svg",     ":/artwork/rune3.svg",
    ":/artwork/rune4.svg",      ":/artwork/rune5.svg",     ":/artwork/rune6.svg",
    ":/artwork/neutral.svg",    ":/artwork/marker.svg",    ":/artwork/mystery.svg",
    ":/artwork/unoccupied.svg", ":/artwork/red_mark.svg",
};

}  // namespace

PictureKind KindOfPicture(int number)
{
    if (number >= 1 && number <= kCellCount) {
        const int box = BoxOf(number);
        return box == 1 || box == 4 || box == 5 ? PictureKind::TileLight : PictureKind::TileDark;
    }
    if (number >= OverlayOf(1) && number <= OverlayOf(kCellCount)) return PictureKind::TileHighlight;
    if (number >= kFirstMark && number <= kLastMark) return PictureKind::RedMark;
    for (int rune = 1; rune <= 6; ++rune) {
        const int palette = rune == 1 ? 37 : 37 + rune;
        if (number == palette || (number >= FirstRunePicture(rune) && number <= LastRunePicture(rune)))
            return static_cast<PictureKind>(static_cast<int>(PictureKind::Rune1) + rune - 1);
    }
    if (number == 44 || number == 47 || (number >= kFirstNeutral && number <= kLastNeutral))
        return PictureKind::Neutral;
    if (number == 45 || number == kMarker) return PictureKind::Marker;
    if (number == 46 || number == kMystery) return PictureKind::Mystery;
    return PictureKind::Unoccupied;  // 164
}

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
    static const Artwork artwork(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    return artwork;
}

Artwork::Artwork(qreal devicePixelRatio)
{
    for (int k = 0; k < kPictureKindCount; ++k) {
        const QSize logical = SizeOf(static_cast<PictureKind>(k));
        QPixmap pixmap(logical * devicePixelRatio);
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(QString::fromLatin1(kFiles[k]));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(devicePixelRatio);
        pixmaps_[static_cast<std::size_t>(k)] = pixmap;
    }
}

}  // namespace quarvelo::ui
