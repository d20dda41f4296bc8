/*
 * Picks the bot's card in two stages. The first stage answers when the hand holds a single card or
 * something can take the pile, and otherwise returns nullopt. The second stage then sorts the
 * non-jacks by whether the player holds their rank and draws among them, weighted by difficulty
 * and win streak. It reads the player's actual hand, and its only side effect is advancing the
 * random stream.
 */
#include "game/opponent/bot_choice.h"

#include <algorithm>

namespace game {

namespace {

constexpr long long kSafeChancePerWin = 10;
constexpr long long kExposedChance = 50;

// Needs a non-empty hand: the upper bound of Range is exclusive, so the index stays inside it.
Card PickOne(const Hand& cards, engine::Random& random) {
  return cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size())))];
}

// Compares ranks only, so a jack in the player's hand does not make other cards count as takeable.
bool PlayerCanTake(Card card, const Hand& playerHand) {
  return std::any_of(playerHand.begin(), playerHand.end(), [&](Card playerCard) { return SameRank(card, playerCard); });
}

Hand NonJackPool(const Hand& botHand) {
  Hand pool;
  for (const Card card : botHand) {
    if (!card.IsJack()) pool.push_back(card);
  }
  return pool;
}

Hand SafeCards(const Hand& pool, const Hand& playerHand) {
  Hand safe;
  for (const Card card : pool) {
    if (!PlayerCanTake(card, playerHand)) safe.push_back(card);
  }
  return safe;
}

// Walks the player's hand: for each card, the bot's first pool card of that rank, each card once.
Hand ExposedCards(const Hand& pool, const Hand& playerHand) {
  Hand exposed;
  for (const Card playerCard : playerHand) {
    const auto match = std::find_if(pool.begin(), pool.end(), [&](Card card) { return SameRank(card, playerCard); });
    if (match != pool.end() && !exposed.contains(*match)) exposed.push_back(*match);
  }
  return exposed;
}

}  // namespace

std::optional<Card> BotImmediateChoice(const Hand& botHand, const Pile& middle, int difficulty, int& botPistiCount) {
  if (botHand.empty()) return std::nullopt;
  if (botHand.size() == 1) return botHand.front();
  if (middle.empty()) return std::nullopt;

  const Card top = middle.back();
  const auto byRank = std::find_if(botHand.begin(), botHand.end(), [&](Card card) { return SameRank(card, top); });
  if (byRank != botHand.end()) {
    // A jack matching a lone jack counts here too, because rank is tried before the jack search.
    if (difficulty != kCompetitiveDifficulty && middle.size() == 1) ++botPistiCount;
    return *byRank;
  }
  const auto jack = std::find_if(botHand.begin(), botHand.end(), [](Card card) { return card.IsJack(); });
  if (jack != botHand.end()) return *jack;
  return std::nullopt;
}

std::optional<Card> BotRandomChoice(const Hand& botHand, const Hand& playerHand, int difficulty, int winStreak,
                                    engine::Random& random) {
  if (botHand.empty()) return std::nullopt;
  const Hand pool = NonJackPool(botHand);
  // Only jacks are left, so one must go; this returns before a and c are drawn.
  if (pool.empty()) return PickOne(botHand, random);

  const Hand safe = SafeCards(pool, playerHand);
  const Hand exposed = ExposedCards(pool, playerHand);

  const int a = random.Range(1, 100);
  // Wide enough that a huge stored streak cannot overflow.
  const long long safeBound = difficulty == kCompetitiveDifficulty ? kSafeChancePerWin * winStreak : 0;
  if (a <= safeBound) return PickOne(safe.empty() ? pool : safe, random);

  const int c = random.Range(1, 100);
  // At the competitive difficulty a streak of 3 gives bounds 30 and 20; from 5 on this one is 0
  // and c never passes.
  const long long exposedBound = std::max(kExposedChance - safeBound, 0LL);
  if (c <= exposedBound && !exposed.empty()) return PickOne(exposed, random);
  // The pool still contains exposed cards, so this pick can also give the player a capture.
  return PickOne(pool, random);
}

}  // namespace game
