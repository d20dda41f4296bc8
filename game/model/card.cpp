/*
 * Converts between a card's index and its three-character code, each function undoing the other
 * for the 52 cards.
 */
#include "game/model/card.h"

namespace game {

namespace {
// The order must match the suit numbers in Card.
constexpr std::string_view kSuitLetters = "CDHS";
}  // namespace

std::string CodeOf(Card card) {
  // Index 22 is suit 1, rank 9, so "D10".
  const int rank = card.Rank() + 1;
  return {kSuitLetters[static_cast<std::size_t>(card.Suit())], static_cast<char>('0' + rank / 10),
          static_cast<char>('0' + rank % 10)};
}

std::optional<Card> CardOfCode(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  const std::size_t suit = kSuitLetters.find(code[0]);
  if (suit == std::string_view::npos) return std::nullopt;
  if (code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return std::nullopt;
  const int rank = (code[1] - '0') * 10 + (code[2] - '0');
  // Rejects "C00" and "C14".
  if (rank < 1 || rank > kRankCount) return std::nullopt;
  return MakeCard(static_cast<int>(suit), rank - 1);
}

}  // namespace game
