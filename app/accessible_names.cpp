/*
 * Composes the names from two parts, content and place: tiles and pieces put the place first,
 * marks put it last.
 */
#include "app/accessible_names.h"

#include "board/board.h"

namespace quarvelo::ui {

QString ContentName(int content)
{
    // The default puts the number straight into the text, so a value without a case of its own,
    // such as 12, is read as "Rune 12".
    switch (content) {
        case Empty:
            return QStringLiteral("leer");
        case Neutral:
            return QStringLiteral("Neutrales Element");
        case Current:
            return QStringLiteral("Aktuelle Position");
        case kMysteryContent:
            return QStringLiteral("Geheimnisvolles Element");
        default:
            return QStringLiteral("Rune %1").arg(content);
    }
}

QString PlaceName(int cell)
{
    return QStringLiteral("Feld %1, Reihe %2, Spalte %3")
        .arg(BoxOf(cell))
        .arg(RowOf(cell))
        .arg(ColumnOf(cell));
}

QString TileName(int cell, int content, bool marked, bool highlighted)
{
    // With both flags set the name ends in ", markiert, hervorgehoben", in that order.
    QString name = PlaceName(cell) + QStringLiteral(": ") + ContentName(content);
    if (marked) name += QStringLiteral(", markiert");
    if (highlighted) name += QStringLiteral(", hervorgehoben");
    return name;
}

QString PieceName(int cell, int content)
{
    // Cell 0 is sorted out first, so PlaceName is not asked for a box, row or column there.
    return cell == 0 ? ContentName(content) : PlaceName(cell) + QStringLiteral(": ") + ContentName(content);
}

QString PictureOnCellName(const QString& what, int cell)
{
    return cell == 0 ? what : what + QStringLiteral(": ") + PlaceName(cell);
}

}  // namespace quarvelo::ui
