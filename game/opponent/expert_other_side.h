#pragma once
// How the expert expects the other side to choose its card: both to weigh the hands it may hold by
// how well they explain its throws, and to play it in the search.
// - The bot's rule is public: its only card; else a card of the top card's rank; else a jack onto a
//   pile; else a card that is not a jack, drawn among those the expert cannot take with a chance
//   that grows with the player's win streak (competitive bot), among those it can take with a chance
//   that shrinks with it, or among all of them.
// - A person's rule is not known. The expert reads them as a taking player (a card of the top's
//   rank, else a jack onto a pile, else a card that is not a jack) who now and then throws any card
//   at all; how often it does is learned from what it has seen of that person in the match.

#include "game/opponent/expert_cards.h"

namespace game::expert {

struct OtherRule {
  bool bot = false;
  double safeChance = 0;     // the bot: chance a plain throw keeps to cards the expert cannot take
  double exposedChance = 0;  // the bot, when not: chance it throws one the expert can take, when it has one
  double wander = 0;         // a person: chance a throw is any card of the hand, drawn
};

// The bot of `difficulty` (1 competitive, any other relaxed) facing a player with `winStreak`.
OtherRule BotRule(int difficulty, int winStreak);
OtherRule PersonRule(double wander);

// The chance that a side playing by `rule` throws `card` (one of `hand`) onto a pile whose top rank
// is `top` (-1 for an empty pile), while the expert holds a card of each rank in `expertRanks`.
double ThrowChance(const OtherRule& rule, const Hand& hand, int card, int top, unsigned expertRanks);

// The index in `hand` of the card it throws, drawn.
int OtherThrow(const OtherRule& rule, const Hand& hand, int top, unsigned expertRanks, Draws& draws);

}  // namespace game::expert
