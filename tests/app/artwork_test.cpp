// The pictures come from the compiled-in artwork: every kind renders, the
// pieces have transparent cut corners, and the filter of the file dialogs
// reads as Qt expects it.
#include "app/artwork.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "app/file_filter.h"

namespace quarvelo::ui {
namespace {

// Takes x and y in layout units, while the image is made of device pixels. At a ratio of 2 the
// point 1.5, 1.5 is pixel 3, 3; at a ratio of 1 it is pixel 1, 1.
QColor PixelAt(const QPixmap& pixmap, double x, double y)
{
    const QImage image = pixmap.toImage();
    const qreal ratio = pixmap.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

TEST(ArtworkTest, EveryKindRendersAtItsSizeWithTheRightCorners)
{
    const Artwork& artwork = Artwork::Instance();
    // Runs over the numeric values of the enum, so the kinds have to be numbered from 0 without
    // gaps.
    for (int k = 0; k < kPictureKindCount; ++k) {
        const auto kind = static_cast<PictureKind>(k);
        const QPixmap& pixmap = artwork.Pixmap(kind);
        SCOPED_TRACE(k);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), SizeOf(kind));
        EXPECT_EQ(pixmap.devicePixelRatio(), qGuiApp->devicePixelRatio());
        const QSize size = SizeOf(kind);
        // Tiles are told from pieces by their width of 52.
        const bool tile = size.width() == 52;
        const bool corners = kind == PictureKind::RedMark || kind == PictureKind::Unoccupied;
        // The red mark is the reverse of a piece: solid at the corners and open in the middle. The
        // unoccupied picture is solid in both places.
        const bool centre = kind != PictureKind::RedMark;
        // Pieces are octagons: the tile shows through at their corners.
        EXPECT_EQ(PixelAt(pixmap, 1.5, 1.5).alpha() == 255, tile || corners);
        // The opposite corner, just inside the edge: 38.5 for a piece 40 wide, which is pixel 38
        // of 0 to 39 at a ratio of 1.
        EXPECT_EQ(PixelAt(pixmap, size.width() - 1.5, size.height() - 1.5).alpha() == 255, tile || corners);
        EXPECT_EQ(PixelAt(pixmap, size.width() / 2.0, size.height() / 2.0).alpha() == 255, centre);
    }
}

TEST(ArtworkTest, PicturesOfOneKindShareTheirLook)
{
    struct Case {
        int picture;
        PictureKind kind;
    };
    // Cells run six to a box, so 18 and 19 are the end of box 3 and the start of box 4, and 30 and
    // 31 lie on either side of the next change of shade. For the pieces, a palette or legend
    // picture is paired with pictures used on the board.
    const Case cases[] = {
        {1, PictureKind::TileLight},  {7, PictureKind::TileDark},        {18, PictureKind::TileDark},
        {19, PictureKind::TileLight}, {30, PictureKind::TileLight},      {31, PictureKind::TileDark},
        {37, PictureKind::Rune1},     {53, PictureKind::Rune1},          {39, PictureKind::Rune2},
        {54, PictureKind::Rune2},     {43, PictureKind::Rune6},          {83, PictureKind::Rune6},
        {44, PictureKind::Neutral},   {47, PictureKind::Neutral},        {112, PictureKind::Neutral},
        {38, PictureKind::Marker},    {45, PictureKind::Marker},         {46, PictureKind::Mystery},
        {113, PictureKind::Mystery},  {114, PictureKind::TileHighlight}, {149, PictureKind::TileHighlight},
        {156, PictureKind::RedMark},  {163, PictureKind::RedMark},       {164, PictureKind::Unoccupied},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfPicture(c.picture), c.kind) << "Image" << c.picture;
}

TEST(FileFilterTest, PairsBecomeQtFilters)
{
    // Letters match either case, whatever the desktop's dialog compares.
    EXPECT_EQ(QtFileFilter("ini files (*.ini)|*.INI"), "ini files (*.ini) (*.[iI][nN][iI])");
    // Labels and patterns alternate between the bars. Semicolons inside a pattern become spaces,
    // two semicolons separate the finished filters, and a pattern without letters stays as it is.
    EXPECT_EQ(QtFileFilter("Spiele|*.ini;*.sav|Alle|*"), "Spiele (*.[iI][nN][iI] *.[sS][aA][vV]);;Alle (*)");
    EXPECT_EQ(QtFileFilter(""), "");
}

}  // namespace
}  // namespace quarvelo::ui
