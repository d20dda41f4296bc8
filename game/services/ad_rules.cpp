/*
 * Matches exact counts only: 1, 2, 4 and above give false.
 */
#include "game/services/ad_rules.h"

namespace game {

bool InterstitialDue(int deckEndsPassed) { return deckEndsPassed == 0 || deckEndsPassed == 3; }

}  // namespace game
