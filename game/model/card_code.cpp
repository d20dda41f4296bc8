/*
 * Reads rank and points straight from code strings. Rank tests look only at characters two and
 * three, while CardValue needs a complete valid code.
 */
#include "game/model/card_code.h"

#include "game/model/card.h"

namespace game {

namespace {
constexpr std::string_view kJackCode = "10";
}  // namespace

std::string_view RankOf(std::string_view code) {
  if (code.size() < 3) return {};
  return code.substr(1, 2);
}

bool IsJack(std::string_view code) { return RankOf(code) == kJackCode; }

bool SameRank(std::string_view a, std::string_view b) {
  const std::string_view rank = RankOf(a);
  // Without the empty test, two short codes would match.
  return !rank.empty() && rank == RankOf(b);
}

int CardValue(std::string_view code) {
  const auto card = CardOfCode(code);
  return card ? card->Points() : 0;
}

}  // namespace game
