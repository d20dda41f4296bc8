#pragma once
// One deal of a 52-card deck: four cards to the middle and 24 to each side, handed out four at a time.
// The deal favours the player. In 90 deals of 100 it is player-friendly: the middle never holds a jack,
// and in 91 of 100 such deals the player is given 2 (a ≤ 40), 3 (a ≤ 70) or all 4 (a ≤ 90) of the
// jacks before the rest of the deck is shared out; the opponent gets the jacks that are left. The other
// 10 deals are plain deals from the shuffled deck. Against the expert every deal is a plain deal: both
// sides play the cards the shuffle gives them. Every draw comes from the one random source, in the
// order the functions below describe, so a test can script a deal draw by draw.

#include <utility>

#include "engine/random.h"
#include "game/model/card.h"

namespace game {

using DeckRow = CardRow<kDeckSize>;
using MiddleFour = CardRow<4>;
using SideShare = CardRow<24>;
// The jacks a friendly deal hands out, first one first. It lives as long as the match's table: a
// friendly deal with jack bias empties it and the next such deal refills and shuffles it.
using JackList = CardRow<4>;

// A fresh deck in suit-major order: "C01" … "C13", "D01" … "S13".
DeckRow GenerateDeck();

// Fisher–Yates from the end: while n > 1, k = Range(0, n), n -= 1, swap(list[k], list[n]).
template <class List>
void Shuffle(List& list, engine::Random& random) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = random.Range(0, n);
    n -= 1;
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
  }
}

// The jacks a friendly deal hands out when the table is new, unshuffled: "C10", "D10", "H10", "S10".
JackList InitialJackList();

// The lists one deal works on.
struct DealLists {
  DeckRow& deck;
  JackList& jackList;
  MiddleFour& firstFourList;
  SideShare& playerCardList;
  SideShare& opponentCardList;
};

// Deals `deck` (already shuffled). With `fairDeals` every deal is a plain one; otherwise
// r = Range(0, 100) and r ≤ 89 is a friendly deal, else a plain one. A deal that does not end with 24
// cards on each side is dealt again from a fresh deck; the count of such repeats is returned, for the
// table to log ("There Was Problem With Deck!"). A whole deck never needs one.
int DealCards(DealLists lists, engine::Random& random, bool fairDeals);

// The friendly deal: jack-free middle, then a = Range(0, 100) decides the player's share of the jacks.
void DealCardsUserFriendly(DealLists lists, engine::Random& random);

// The plain deal: four to the middle, 24 to the player, 24 to the opponent, straight off the deck.
void DealCardsRandom(DealLists lists, engine::Random& random);

// Refills an empty jack list with "C10", "S10", "D10", "H10" and shuffles it; a non-empty one stays.
void CheckJackList(JackList& jackList, engine::Random& random);

}  // namespace game
