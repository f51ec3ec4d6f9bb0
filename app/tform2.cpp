#include "app/tform2.h"

#include <QLabel>

#include "app/application.h"

namespace quarvelo::ui {

TForm2::TForm2(QWidget* mainWindow)
    : ToolWindow(QStringLiteral("Regeln und Hinweise"), {400, 574}, mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    const QFont heading = PixelFont(PointsToPixels(12), true);
    const QFont text = PixelFont(PointsToPixels(10));
    struct Line {
        int top;
        int left;
        const char* name;
        const char* caption;
        bool isHeading;
    };
    // Top to bottom; the label numbers do not follow the screen order.
    const Line lines[] = {
        {8, 144, "Label1", "1.Regeln", true},
        {32, 35, "Label4", "1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie ", false},
        {56, 35, "Label2", "je Reihe, Spalte und Feld jeweils 1 mal vertreten sind", false},
        {80, 35, "Label13", "1.2 Eine Ausnahme bildet das neutrale Element, dieses", false},
        {104, 35, "Label14", "gilt als 7. Element, nimmt aber eine Sonderstellung ein", false},
        {128, 35, "Label9", "1.3 Das Spiel wurde erfolgreich beendet, sofern man alle", false},
        {152, 35, "Label10", "Runen, mit höchstens einem neutralen Element auf dem", false},
        {176, 35, "Label11", "Spielfeld, platziert hat", false},
        {208, 112, "Label12", "2.Hinweise zum Spiel", true},
        {240, 35, "Label3", "2.1 Ein neutrales Element wird platziert, wenn eine der 6 ", false},
        {264, 35, "Label5", "farbigen Runen in einer Reihe, Spalte oder einem Feld", false},
        {288, 35, "Label6", "doppelt auftritt", false},
        {312, 35, "Label7", "2.2 Das geheimnisvolle Element maskiert eine zufällige", false},
        {336, 35, "Label8", "Rune und nimmt dessen Wertigkeit an", false},
        // The keys, below the first two sections, which keep their places;
        // left 0 centres the heading.
        {368, 0, "Label15", "3.Tastatur", true},
        {400, 35, "Label16", "3.1 Die Pfeiltasten setzen die aktuelle Position auf die", false},
        {424, 35, "Label17", "nächste unbesetzte Position in Pfeilrichtung", false},
        {448, 35, "Label18", "3.2 Die Tasten 1 bis 6 platzieren die Runen von oben", false},
        {472, 35, "Label19", "nach unten, die Taste 7 das neutrale Element", false},
        {496, 35, "Label20", "3.3 Rücktaste oder Strg+Z: Schritt zurück", false},
        {520, 35, "Label21", "3.4 F2 oder Strg+N: Neues Spiel, Strg+S: Spiel speichern,", false},
        {544, 35, "Label22", "Strg+O: Spiel laden, Strg+Q: Ende, F1: Regeln", false},
    };
    for (const Line& line : lines) {
        QLabel* label = AddLabel(this, line.name, QString::fromUtf8(line.caption), line.left, line.top,
                                 line.isHeading ? heading : text);
        if (line.left == 0) label->move((width() - label->width()) / 2, line.top);
    }
    ReadWhenOpened();
}

}  // namespace quarvelo::ui
