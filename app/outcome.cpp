/*
 * Works by comparison: the caller takes MomentOf before an action, lets the game change, and hands
 * that snapshot with the changed game to PlacementText or UndoText. An empty string from either
 * means there is nothing to say. NewGameText needs just the game as it stands, and RankText
 * compares two copies of the list of best times.
 */
#include "app/outcome.h"

#include <QStringList>

#include "app/accessible_names.h"
#include "game/game_state.h"

namespace quarvelo::ui {

namespace {

QString ShortPlace(int cell)
{
    return QStringLiteral("Reihe %1, Spalte %2").arg(RowOf(cell)).arg(ColumnOf(cell));
}

// The cells under the red marks, in reading order, without `except`.
QStringList MarkedPlaces(const GameState& game, int except)
{
    // Several marks over one cell set the same flag, so the cell is named once.
    std::array<bool, kCellCount + 1> marked{};
    for (int mark = kFirstMark; mark <= kLastMark; ++mark)
        marked[static_cast<std::size_t>(game.Window.Pictures.CellOf(mark))] = true;
    QStringList places;
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 6; ++column) {
            const int cell = CellAt(row, column);
            if (cell != except && marked[static_cast<std::size_t>(cell)]) places.append(ShortPlace(cell));
        }
    return places;
}

QString ResultText(const PlayMoment& before, const GameState& after)
{
    // Tells the result only for the action that ended the game, not again for later ones.
    if (before.GameOver || !after.GameOver) return {};
    return QStringLiteral(" ") + QString::fromStdString(after.Window.Label1.Caption);
}

}  // namespace

PlayMoment MomentOf(const GameState& game)
{
    PlayMoment moment;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        moment.Values[static_cast<std::size_t>(cell)] = game.board[cell].Value;
        if (game.board[cell].Value == Current) moment.CurrentCell = cell;
    }
    moment.UndoRemaining = game.UndoRemaining;
    moment.GameOver = game.GameOver;
    return moment;
}

QString PlacementText(const PlayMoment& before, const GameState& after, int piece)
{
    const int cell = before.CurrentCell;
    if (cell == 0) return {};
    const int now = after.board[cell].Value;
    // The cell held Current before, so an equal value means the placement did not happen.
    if (now == before.Values[static_cast<std::size_t>(cell)]) return {};
    QString text;
    // Tested before Neutral, so a neutral element placed on purpose (piece 7) counts as set, not
    // as invalid.
    if (now == piece) {
        text = ContentName(piece) + QStringLiteral(" gesetzt.");
    } else if (now == Neutral) {
        text = ContentName(piece) + QStringLiteral(" ungültig: Neutrales Element.");
        const QStringList clashes = MarkedPlaces(after, cell);
        if (!clashes.isEmpty())
            text += QStringLiteral(" Gleiche Rune in ") + clashes.join(QStringLiteral("; ")) + '.';
    } else {
        return {};
    }
    return text + ResultText(before, after);
}

QString UndoText(const PlayMoment& before, const GameState& after)
{
    if (after.UndoRemaining == before.UndoRemaining) return {};
    return QStringLiteral("Schritt zurück, noch %1").arg(after.UndoRemaining);
}

QString NewGameText(const GameState& game)
{
    static const char* const levels[] = {"Einfach", "Klassisch", "Schwer"};
    const int level = game.Form4.SelectedRadio;
    // Levels run from 1 to 3, so 2 reads levels[1]; outside that range the level is left out.
    if (level < 1 || level > 3) return QStringLiteral("Neues Spiel");
    return QStringLiteral("Neues Spiel, ") + QString::fromLatin1(levels[level - 1]);
}

QString RankText(const std::array<std::string, 5>& before, const std::array<std::string, 5>& after)
{
    // A new entry pushes the later ones down, so the first difference is its place: k = 2 gives
    // "Platz 3".
    for (std::size_t k = 0; k < after.size(); ++k)
        if (before[k] != after[k]) return QStringLiteral("Eingetragen auf Platz %1").arg(k + 1);
    return QStringLiteral("Nicht unter den besten fünf");
}

}  // namespace quarvelo::ui
