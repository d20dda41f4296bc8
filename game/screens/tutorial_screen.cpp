// Interim tutorial screen: empty until the tutorial is built.

#include "game/screens/screens.h"

namespace game {

void BuildTutorialScreen(engine::Screen&, GameContext&) {}

}  // namespace game
