#include "game/model/card_code.h"

namespace game {

namespace {
constexpr std::string_view kJackRank = "10";
constexpr std::string_view kAceRank = "13";
}  // namespace

std::string_view RankOf(std::string_view code) {
  if (code.size() < 3) return {};
  return code.substr(1, 2);
}

bool IsJack(std::string_view code) { return RankOf(code) == kJackRank; }

bool SameRank(std::string_view a, std::string_view b) {
  const std::string_view rank = RankOf(a);
  return !rank.empty() && rank == RankOf(b);
}

int CardValue(std::string_view code) {
  if (code == "C01") return 2;
  if (code == "D09") return 3;
  const std::string_view rank = RankOf(code);
  if (rank == kAceRank || rank == kJackRank) return 1;
  return 0;
}

}  // namespace game
