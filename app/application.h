// Program-wide set-up shared by the program and the widget tests.
#pragma once

#include <QFont>

class QApplication;
class QLabel;
class QWidget;

namespace quarvelo::ui {

// The windows were laid out for a narrow sans-serif at exact pixel heights;
// a point size would grow with the screen's dots per inch and clip texts.
QFont PixelFont(int pixels, bool bold = false, bool italic = false);

// Pixel height of a font given in points at 96 dots per inch.
int PointsToPixels(int points);

// A label that sizes itself to its caption, shown as plain text (a caption
// may hold a player's name, which must never be read as markup).
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 const QFont& font);

// Application names, font, the user's language (the program's texts and Qt's own), window icon.
void SetUpApplication(QApplication& app);

}  // namespace quarvelo::ui
