#pragma once
// The pictures each screen shows as it opens, so that the window can paint them while the screen
// before is still up: the splash's before the first frame, the lobby's during the splash, the
// table's while the lobby waits for a touch on "Play". Pictures that only come later (popups,
// card faces as they are dealt) are left to the frame that first shows them.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/context.h"

namespace app {

// What the screen called `screen` shows in its first frame with these settings.
std::vector<std::string> OpeningArt(std::string_view screen, const game::GameContext& context);
// What the screens that may follow `shown` show as they open; "" is the start, before the splash.
std::vector<std::string> ArtAfter(std::string_view shown, const game::GameContext& context);

}  // namespace app
