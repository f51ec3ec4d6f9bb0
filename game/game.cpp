#include "game/game.h"

namespace quarvelo {

Game::Game(RandomSource& random, Dialogs& dialogs) : random_(random), dialogs_(dialogs) {}

}  // namespace quarvelo
