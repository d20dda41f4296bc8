#pragma once
// The expert: a card player that plays to win the match from what a person at its seat could know.
//
// It sees its own hand, the cards of this deal that have been face up (the fourth middle card and every
// throw), the three face-down middle cards only if it took them itself, the size of the other hand, the
// deck counter, the taken-card counters, the scores and the target. Earlier deals tell it nothing: each
// deal is a fresh deck, so "unseen" means unseen in this deal.
//
// How it decides: a determinized search. It deals the unseen cards out into possible worlds (the other
// hand, and the face-down cards while they still lie in the middle), plays the rest of the current pair
// of hands out in each world after each card it might throw, and throws the card that does best on
// average over the worlds.
// - After the throw being weighed, both sides play out by simple rules: a side takes the pile whenever
//   it can, by rank before a jack (the expert keeps its jacks for piles worth them), and otherwise
//   throws a plain card: the expert one the world's other hand cannot take, the other side one drawn at
//   random. That is how people and bots play, and it is cheap enough to afford many worlds.
// - Worlds are weighed by how well they fit the other side's throws in these hands: a side that left a
//   pile lying, or took it with a jack, most likely held no card that takes it by rank (nor a jack).
// - The throws race over the worlds: one that trails the leader by more than chance explains drops
//   out, and the search ends when one is left or the stage's worlds are spent (64 in a deal's first
//   three hands, 48 in the fourth, 32 in the fifth). Where a play-out ends at the end of the hands, a
//   card-counting estimate values what is left: the pile in the middle goes to the side that opens
//   the next hands with the chance that a fresh hand holds its top rank or a jack (a pişti for a lone
//   card), and every card taken counts towards the three points for most cards.
// - In the last hands of a deal it walks every hand the other side may hold and plays each to the
//   deal's end: the final pile to the last taker, the most-cards bonus, and whether the match is then
//   won or lost, which outweighs any margin. When the other hand follows from what has been seen (or
//   nearly: at most four hands are possible), both sides are played at their best, an exact search.
// - A pişti is always taken.
// Its choice is a pure function of that view and the random source that picks the worlds.

#include <string>
#include <vector>

#include "engine/random.h"

namespace game {

// What one side may know when it is its turn to throw. `side` is "player" or "opponent", the seat the
// view is taken from; "other" is the side across the table.
struct ExpertView {
  std::string side;
  std::vector<std::string> hand;           // its own hand, in hand order
  std::vector<std::string> middle;         // the face-up cards in the middle, oldest first; the last is the top
  int hiddenInMiddle = 0;                  // face-down cards still lying under them (3 until the first capture)
  std::vector<std::string> seen;           // every card of this deal it has seen, its own hand excepted
  int otherHandSize = 0;
  int cardsLeftToDeal = 0;                 // cards of the deal not yet in a hand, both sides together
  int ownScore = 0, otherScore = 0, target = 51;
  int ownTaken = 0, otherTaken = 0;        // cards taken in this deal
  std::string lastTaken;                   // side of the deal's last capture, "" before any
  // What the other side's throws in these hands showed of the cards it still holds: the top cards of
  // piles it threw on without taking them, and of piles it took with a jack rather than by rank.
  std::vector<std::string> otherLeftUntaken;
  std::vector<std::string> otherTookWithJack;
};

// The card to throw, a card of `view.hand`; "" for an empty hand.
std::string ExpertChoice(const ExpertView& view, engine::Random& random);

}  // namespace game
