#pragma once
// The expert: a card player that plays to win the match from what a person at its seat could know.
//
// It sees its own hand, the cards of this deal that have been face up (the fourth middle card and every
// throw), the three face-down middle cards only if it took them itself, the size of the other hand, the
// deck counter, the taken-card counters, the scores and the target, and the other side's throws. Each
// deal is a fresh deck, so "unseen" means unseen in this deal.
//
// How it decides: it deals the unseen cards out into possible worlds (the other hand, the face-down
// cards while they still lie in the middle, and the cards of the later hands), plays the deal to its
// end in each world after each card it might throw, and throws the card that leaves the best chance
// of winning the match on average over the worlds.
// - How the other side chooses: the bot's rule is public, and as the player's side the expert knows
//   it, the player's win streak included, as anyone who has learned it could. A person's way is not
//   known: the expert reads them as a player who takes whenever they can and otherwise throws a card
//   that is not a jack, but who now and then throws any card at all, and it learns how often from
//   what that person did in the hands of this match it has seen played out.
// - The other hands are drawn in proportion to how likely they make the other side's throws in these
//   hands: a bot that left a pile lying held no card that takes it, one that threw a card the expert
//   can take most likely held nothing safer, and so on.
// - In each world the deal is played out by simple rules (see expert_search.h), the other side by the
//   rule the expert expects of it; at the deal's end the scores are turned into the chance of winning
//   the match from there (see expert_win_odds.h), so that points count for what they do to the match.
// - In the deal's last hands, when few other hands are possible, it walks each of them and searches
//   it exactly, the other side's throws weighed by its rule.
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

  // The other side: the bot of this difficulty (0 relaxed, 1 competitive), whose way of choosing is
  // public, or -1 for a person.
  int otherBot = -1;
  int winStreak = 0;  // the player's win streak, which the competitive bot heeds

  // One throw of the other side: its card, the top card it fell on ("" for an empty pile) and a hand
  // known at the time: this side's own hand for a throw in these hands, or the other side's whole
  // hand for a throw of a hand played out earlier.
  struct SeenThrow {
    std::string card, topBefore;
    std::vector<std::string> hand;
  };
  std::vector<SeenThrow> otherThrows;      // in these hands, oldest first, with this side's hand then
  std::vector<SeenThrow> otherPastThrows;  // in hands of this match played out before, with the thrower's hand
};

// How many worlds the game's expert plays out for one choice.
inline constexpr int kExpertWorlds = 400;

// The card to throw, a card of `view.hand`; "" for an empty hand. `worlds` (at least 1) bounds the
// worlds played out.
std::string ExpertChoice(const ExpertView& view, engine::Random& random, int worlds = kExpertWorlds);

}  // namespace game
