#pragma once
// The bot's choice of card, as pure functions over the hands and the middle pile. Both difficulties
// take the pile whenever they can, by rank first and with a jack second. When nothing can be taken, the
// bot keeps its jacks and, by chance, throws a card the player could take: about half the time at the
// relaxed difficulty, less and less often at the competitive one as the player's win streak grows.

#include <optional>

#include "engine/random.h"
#include "game/model/match.h"

namespace game {

// The competitive difficulty; every other value plays relaxed.
inline constexpr int kCompetitiveDifficulty = 1;

// A card the bot throws without chance: its only card, else the first card matching the top card's rank,
// else its first jack. nullopt when the choice falls to `BotRandomChoice` (empty middle, nothing to
// take) or the hand is empty. The relaxed bot counts in `botPistiCount` every rank match on a lone card.
std::optional<Card> BotImmediateChoice(const Hand& botHand, const Pile& middle, int difficulty, int& botPistiCount);

// The non-capturing choice. Draws a = Range(1, 100); at the competitive difficulty a ≤ 10 × winStreak
// picks among the cards the player cannot take. Otherwise c = Range(1, 100) and c ≤ 50 − that bound
// picks among the cards the player can take; else any non-jack. The pick itself is Range(0, size).
// nullopt for an empty hand.
std::optional<Card> BotRandomChoice(const Hand& botHand, const Hand& playerHand, int difficulty, int winStreak,
                                    engine::Random& random);

}  // namespace game
