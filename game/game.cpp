/*
 * Builds the game around its two ports and gives a screen reader its text for a cell, read from
 * the board and the pictures without changing either.
 */
#include "game/game.h"

#include <utility>

namespace quarvelo {

Game::Game(RandomSource& random, Dialogs& dialogs) : random_(random), dialogs_(dialogs) {}

Game::Game(RandomSource& random, Dialogs& dialogs, GameState state)
    : random_(random), dialogs_(dialogs), state_(std::move(state))
{
}

Text Game::CellName(int cell) const
{
    const PictureTable& pictures = state_.Window.Pictures;
    bool marked = false;
    for (int mark = kFirstMark; mark <= kLastMark; ++mark) marked = marked || pictures.CellOf(mark) == cell;
    // The mystery picture is asked first because the board already holds the real rune there.
    const int content = cell == pictures.CellOf(kMystery) ? kMysteryContent : state_.Cells[cell].Value;
    return TileText(cell, content, marked, pictures[OverlayOf(cell)].Visible);
}

}  // namespace quarvelo
