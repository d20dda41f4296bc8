#pragma once
// The card as the game holds it: one byte, its place in a fresh deck. The deck is generated suit by
// suit (clubs, diamonds, hearts, spades), each suit from the two to the ace, so the two of clubs is 0,
// the ace of clubs 12, the two of diamonds 13 and the ace of spades 51. A card's rank is its place in
// its suit: 0 the two … 8 the ten, 9 the jack, 10 the queen, 11 the king, 12 the ace.
//
// The three-character code ("C01", "D09", "S10") is how a card travels at the edges: the trace, the
// dump, the art's resource paths, stored values. Inside the rules a card is this type.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kDeckSize = 52;
inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kJackRank = 9;
inline constexpr int kAceRank = 12;

struct Card {
  std::uint8_t index = 0;  // 0 to 51

  constexpr int Suit() const { return index / kRankCount; }
  constexpr int Rank() const { return index % kRankCount; }
  constexpr bool IsJack() const { return Rank() == kJackRank; }
  // The points it brings whoever takes it: the two of clubs 2, the ten of diamonds 3, every jack and
  // every ace 1, everything else nothing; 13 in a deck.
  constexpr int Points() const {
    if (index == 0) return 2;                 // the two of clubs
    if (index == kRankCount + 8) return 3;    // the ten of diamonds
    return Rank() == kJackRank || Rank() == kAceRank ? 1 : 0;
  }
  friend constexpr bool operator==(Card, Card) = default;
};

constexpr Card MakeCard(int suit, int rank) { return Card{static_cast<std::uint8_t>(suit * kRankCount + rank)}; }

// Captures compare ranks only.
constexpr bool SameRank(Card a, Card b) { return a.Rank() == b.Rank(); }

// "C01" for the two of clubs … "S13" for the ace of spades.
std::string CodeOf(Card card);
// The card of a code; nullopt for anything that is not one of the 52 codes.
std::optional<Card> CardOfCode(std::string_view code);

// A short list of cards kept in place, for hands, piles and decks: no allocation, cheap to copy.
template <std::size_t Capacity>
class CardRow {
 public:
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }
  constexpr Card& operator[](std::size_t i) { return cards_[i]; }
  constexpr const Card& operator[](std::size_t i) const { return cards_[i]; }
  constexpr Card front() const { return cards_[0]; }
  constexpr Card back() const { return cards_[size_ - 1]; }
  constexpr Card* begin() { return cards_.data(); }
  constexpr Card* end() { return cards_.data() + size_; }
  constexpr const Card* begin() const { return cards_.data(); }
  constexpr const Card* end() const { return cards_.data() + size_; }

  // A full row takes nothing more: the rules never ask a row for more than it holds.
  constexpr void push_back(Card card) {
    if (size_ < Capacity) cards_[size_++] = card;
  }
  constexpr void pop_back() { --size_; }
  constexpr void clear() { size_ = 0; }
  constexpr void resize(std::size_t size) { size_ = static_cast<std::uint8_t>(size); }
  // Takes out the card at `at`, keeping the order of the others.
  constexpr void erase_at(std::size_t at) {
    for (std::size_t i = at + 1; i < size_; ++i) cards_[i - 1] = cards_[i];
    --size_;
  }
  // Where the card lies, or size() when it is not here.
  constexpr std::size_t find(Card card) const {
    for (std::size_t i = 0; i < size_; ++i) {
      if (cards_[i] == card) return i;
    }
    return size_;
  }
  constexpr bool contains(Card card) const { return find(card) != size_; }

  friend constexpr bool operator==(const CardRow& a, const CardRow& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (a.cards_[i] != b.cards_[i]) return false;
    }
    return true;
  }

 private:
  std::array<Card, Capacity> cards_{};
  std::uint8_t size_ = 0;
  static_assert(Capacity < 256);
};

// The codes of a row of cards, in order, for the edges that speak codes.
template <class Row>
std::vector<std::string> CodesOf(const Row& row) {
  std::vector<std::string> codes;
  codes.reserve(row.size());
  for (const Card card : row) codes.push_back(CodeOf(card));
  return codes;
}

}  // namespace game
