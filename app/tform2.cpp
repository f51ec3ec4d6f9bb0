/*
 * Fills a fixed-size window with the game's rules and hints, one label per line of text. The
 * constructor does all the work: a local table gives each line its place, caption and font, and a
 * loop turns the table into labels. The reader added at the end joins the label texts for screen
 * readers each time the window is shown.
 */
#include "app/tform2.h"

#include <QCoreApplication>

#include "app/application.h"

namespace quarvelo::ui {

TForm2::TForm2(QWidget* mainWindow)
    : ToolWindow(QCoreApplication::translate("Quarvelo", "Regeln und Hinweise"), {400, 366}, mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    const QFont heading = PixelFont(PointsToPixels(12), true);
    const QFont text = PixelFont(PointsToPixels(10));
    struct Line {
        int top;
        int left;
        const char* name;
        // Source text that QT_TRANSLATE_NOOP only marks for extraction; the loop below looks up
        // the translation, so the context "Quarvelo" has to be the same in both places.
        const char* caption;
        bool isHeading;
    };
    // Top to bottom; the label numbers do not follow the screen order.
    const Line lines[] = {
        {8, 144, "Label1", QT_TRANSLATE_NOOP("Quarvelo", "1.Regeln"), true},
        {32, 35, "Label4",
         QT_TRANSLATE_NOOP("Quarvelo", "1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie "), false},
        {56, 35, "Label2",
         QT_TRANSLATE_NOOP("Quarvelo", "je Reihe, Spalte und Feld jeweils 1 mal vertreten sind"), false},
        {80, 35, "Label13",
         QT_TRANSLATE_NOOP("Quarvelo", "1.2 Eine Ausnahme bildet das neutrale Element, dieses"), false},
        {104, 35, "Label14",
         QT_TRANSLATE_NOOP("Quarvelo", "gilt als 7. Element, nimmt aber eine Sonderstellung ein"), false},
        {128, 35, "Label9",
         QT_TRANSLATE_NOOP("Quarvelo", "1.3 Das Spiel wurde erfolgreich beendet, sofern man alle"), false},
        {152, 35, "Label10",
         QT_TRANSLATE_NOOP("Quarvelo", "Runen, mit höchstens einem neutralen Element auf dem"), false},
        {176, 35, "Label11", QT_TRANSLATE_NOOP("Quarvelo", "Spielfeld, platziert hat"), false},
        {208, 112, "Label12", QT_TRANSLATE_NOOP("Quarvelo", "2.Hinweise zum Spiel"), true},
        {240, 35, "Label3",
         QT_TRANSLATE_NOOP("Quarvelo", "2.1 Ein neutrales Element wird platziert, wenn eine der 6 "), false},
        {264, 35, "Label5",
         QT_TRANSLATE_NOOP("Quarvelo", "farbigen Runen in einer Reihe, Spalte oder einem Feld"), false},
        {288, 35, "Label6", QT_TRANSLATE_NOOP("Quarvelo", "doppelt auftritt"), false},
        {312, 35, "Label7",
         QT_TRANSLATE_NOOP("Quarvelo", "2.2 Das geheimnisvolle Element maskiert eine zufällige"), false},
        {336, 35, "Label8", QT_TRANSLATE_NOOP("Quarvelo", "Rune und nimmt dessen Wertigkeit an"), false},
    };
    // The table stores top before left, while AddLabel takes left first: {32, 35, "Label4"} lands
    // at x 35, y 32.
    for (const Line& line : lines)
        AddLabel(this, line.name, QCoreApplication::translate("Quarvelo", line.caption), line.left, line.top,
                 line.isHeading ? heading : text);
    // The spoken order comes from each label's y, then its x, not from the order of the table.
    ReadWhenOpened();
}

}  // namespace quarvelo::ui
