#pragma once
// Cards as the expert's search handles them: numbers 0 to 51, suit-major like the deck ("C01" is 0,
// "S13" 51), with each card's rank and points looked up rather than worked out, since the search asks
// millions of times a match; small hands held in place; and a cheap stream of draws.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/model/rules.h"

namespace game::expert {

inline constexpr int kDeckSize = 52;
inline constexpr int kRanks = 13;
inline constexpr int kMaxHand = 4;
inline constexpr int kJackRank = 9;

// 0 to 51 for a card code, -1 for anything else.
constexpr int CardIndex(std::string_view code) {
  // Codes are a suit letter and the value "01" to "13".
  if (code.size() != 3 || code[1] < '0' || code[1] > '1' || code[2] < '0' || code[2] > '9') return -1;
  const auto suit = std::string_view("CDHS").find(code[0]);
  const int value = (code[1] - '0') * 10 + (code[2] - '0');
  if (suit == std::string_view::npos || value < 1 || value > kRanks) return -1;
  return static_cast<int>(suit) * kRanks + value - 1;
}

struct CardFacts {
  std::int8_t rank = 0;    // 0 (the two) to 12 (the ace); 9 is the jack
  std::int8_t points = 0;  // 2 for the two of clubs, 3 for the ten of diamonds, 1 for jacks and aces
  std::int8_t key = 0;     // cards of one rank and of the same points play alike: they share a key
};
constexpr std::array<CardFacts, kDeckSize> MakeCardFacts() {
  constexpr int kTwoOfClubs = 0, kTenOfDiamonds = kRanks + 8, kAce = 12;
  std::array<CardFacts, kDeckSize> facts{};
  for (int card = 0; card < kDeckSize; ++card) {
    const int rank = card % kRanks;
    const int points = card == kTwoOfClubs ? 2 : card == kTenOfDiamonds ? 3 : rank == kJackRank || rank == kAce ? 1 : 0;
    facts[static_cast<std::size_t>(card)] = {static_cast<std::int8_t>(rank), static_cast<std::int8_t>(points),
                                             static_cast<std::int8_t>(rank * 2 + (points > 1 ? 1 : 0))};
  }
  return facts;
}
inline constexpr std::array<CardFacts, kDeckSize> kCardFacts = MakeCardFacts();

inline int RankOfCard(int card) { return kCardFacts[static_cast<std::size_t>(card)].rank; }
inline int PointsOfCard(int card) { return kCardFacts[static_cast<std::size_t>(card)].points; }
inline unsigned ThrowKey(int card) { return static_cast<unsigned>(kCardFacts[static_cast<std::size_t>(card)].key); }
inline unsigned RankBit(int rank) { return 1u << static_cast<unsigned>(rank); }
inline constexpr unsigned kJackBit = 1u << kJackRank;

struct Hand {
  std::array<std::int8_t, kMaxHand> cards{};
  int size = 0;

  int Card(int index) const { return cards[static_cast<std::size_t>(index)]; }
  int Rank(int index) const { return RankOfCard(Card(index)); }
  void Add(int card) { cards[static_cast<std::size_t>(size++)] = static_cast<std::int8_t>(card); }
  // Takes a card out in place: the last card fills its slot.
  void Remove(int index) {
    cards[static_cast<std::size_t>(index)] = cards[static_cast<std::size_t>(size - 1)];
    --size;
  }
  Hand Without(int index) const {
    Hand rest = *this;
    rest.Remove(index);
    return rest;
  }
  int IndexOf(int card) const {
    for (int i = 0; i < size; ++i) {
      if (Card(i) == card) return i;
    }
    return -1;
  }
  // One bit for each rank the hand holds.
  unsigned Ranks() const {
    unsigned ranks = 0;
    for (int i = 0; i < size; ++i) ranks |= RankBit(Rank(i));
    return ranks;
  }
  int CountOfRank(int rank) const {
    int count = 0;
    for (int i = 0; i < size; ++i) count += Rank(i) == rank ? 1 : 0;
    return count;
  }
};

// A cheap stream of draws for the search, which makes thousands of them a choice: xorshift, seeded
// from the game's random source so that a choice stays a function of that source.
class Draws {
 public:
  // The seed is stirred first (splitmix64), so that neighbouring seeds such as a world's number
  // start streams that differ from their first draw.
  explicit Draws(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    state_ = (z ^ (z >> 31)) | 1;
  }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 32);
  }
  // Uniform in [0, bound), bound > 0.
  int Below(int bound) { return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint32_t>(bound)) >> 32); }
  // Uniform in [0, 1).
  double Unit() { return Next() * (1.0 / 4294967296.0); }

 private:
  std::uint64_t state_;
};

}  // namespace game::expert
