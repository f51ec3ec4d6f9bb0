#include "app/application.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

#include "app/accessibility.h"
#include "app/artwork.h"
#include "app/desktop_entry.h"
#include "app/language.h"

namespace quarvelo::ui {

QFont PixelFont(int pixels, bool bold, bool italic)
{
    QFont font;
    // Arial metrics first: the legend texts only just fit beside the board.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int PointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(caption);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void SetUpApplication(QApplication& /*app*/)
{
    // Lower case like the program file: the user's data folder is named
    // after it (~/.local/share/quarvelo), and an X11 desktop links the
    // window to its menu entry by it (StartupWMClass). Wayland desktops
    // link it by the menu entry's id.
    QApplication::setApplicationName(QStringLiteral("quarvelo"));
    QGuiApplication::setDesktopFileName(kDesktopEntryId);
    QApplication::setFont(PixelFont(11));
    UseLanguage(
        PreferredLanguage([](const char* name) { return qEnvironmentVariable(name); }, CatalogLanguages()));

    QApplication::setWindowIcon(QIcon(Artwork::Instance().Pixmap(PictureKind::Neutral)));
    InstallAccessibility();
}

}  // namespace quarvelo::ui
