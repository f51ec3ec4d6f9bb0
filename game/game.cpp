#include "game/game.h"

#include <utility>

namespace quarvelo {

Game::Game(RandomSource& random, Dialogs& dialogs) : random_(random), dialogs_(dialogs) {}

Game::Game(RandomSource& random, Dialogs& dialogs, GameState state)
    : random_(random), dialogs_(dialogs), state_(std::move(state))
{
}

}  // namespace quarvelo
