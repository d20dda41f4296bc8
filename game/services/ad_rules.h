#pragma once
// When the game shows an interstitial: at the first and the fourth "New Deck" of a match, and with a
// loss decided before the first or right after the third deck end. Both count the deck ends passed
// before the moment in question.

namespace game {

bool InterstitialDue(int deckEndsPassed);

}  // namespace game
