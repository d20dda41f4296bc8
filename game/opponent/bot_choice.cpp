#include "game/opponent/bot_choice.h"

#include <algorithm>

#include "game/model/card_code.h"

namespace game {

namespace {

constexpr long long kSafeChancePerWin = 10;
constexpr long long kExposedChance = 50;

const std::string& PickOne(const std::vector<std::string>& cards, engine::Random& random) {
  return cards.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size()))));
}

bool PlayerCanTake(const std::string& card, const std::vector<std::string>& playerHand) {
  return std::any_of(playerHand.begin(), playerHand.end(),
                     [&](const std::string& playerCard) { return SameRank(card, playerCard); });
}

std::vector<std::string> NonJackPool(const std::vector<std::string>& botHand) {
  std::vector<std::string> pool;
  std::copy_if(botHand.begin(), botHand.end(), std::back_inserter(pool),
               [](const std::string& card) { return !IsJack(card); });
  return pool;
}

std::vector<std::string> SafeCards(const std::vector<std::string>& pool,
                                   const std::vector<std::string>& playerHand) {
  std::vector<std::string> safe;
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(safe),
               [&](const std::string& card) { return !PlayerCanTake(card, playerHand); });
  return safe;
}

// Walks the player's hand: for each card, the bot's first pool card of that rank, each card once.
std::vector<std::string> ExposedCards(const std::vector<std::string>& pool,
                                      const std::vector<std::string>& playerHand) {
  std::vector<std::string> exposed;
  for (const std::string& playerCard : playerHand) {
    const auto match = std::find_if(pool.begin(), pool.end(),
                                    [&](const std::string& card) { return SameRank(card, playerCard); });
    if (match != pool.end() && std::find(exposed.begin(), exposed.end(), *match) == exposed.end()) {
      exposed.push_back(*match);
    }
  }
  return exposed;
}

}  // namespace

std::optional<std::string> BotImmediateChoice(const std::vector<std::string>& botHand,
                                              const std::vector<std::string>& middle, int difficulty,
                                              int& botPistiCount) {
  if (botHand.empty()) return std::nullopt;
  if (botHand.size() == 1) return botHand.front();
  if (middle.empty()) return std::nullopt;

  const std::string& top = middle.back();
  const auto byRank = std::find_if(botHand.begin(), botHand.end(),
                                   [&](const std::string& card) { return SameRank(card, top); });
  if (byRank != botHand.end()) {
    if (difficulty != kCompetitiveDifficulty && middle.size() == 1) ++botPistiCount;
    return *byRank;
  }
  const auto jack =
      std::find_if(botHand.begin(), botHand.end(), [](const std::string& card) { return IsJack(card); });
  if (jack != botHand.end()) return *jack;
  return std::nullopt;
}

std::string BotRandomChoice(const std::vector<std::string>& botHand,
                            const std::vector<std::string>& playerHand, int difficulty, int winStreak,
                            engine::Random& random) {
  if (botHand.empty()) return "";
  const std::vector<std::string> pool = NonJackPool(botHand);
  if (pool.empty()) return PickOne(botHand, random);

  const std::vector<std::string> safe = SafeCards(pool, playerHand);
  const std::vector<std::string> exposed = ExposedCards(pool, playerHand);

  const int a = random.Range(1, 100);
  // Wide enough that a huge stored streak cannot overflow.
  const long long safeBound = difficulty == kCompetitiveDifficulty ? kSafeChancePerWin * winStreak : 0;
  if (a <= safeBound) return PickOne(safe.empty() ? pool : safe, random);

  const int c = random.Range(1, 100);
  const long long exposedBound = std::max(kExposedChance - safeBound, 0LL);
  if (c <= exposedBound && !exposed.empty()) return PickOne(exposed, random);
  return PickOne(pool, random);
}

}  // namespace game
