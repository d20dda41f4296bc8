#pragma once
// Where the game's chance comes from. A match's deals (who opens, every shuffle, the deal kind, the
// player's share of the jacks) draw from a stream of their own that is seeded at the match start
// from the match number, so one match number always deals the same deals whatever the animations
// and the bot draw meanwhile. The bot has its own stream too. Every other draw (card tilts, flight
// spreads, label names, the pick of the next bot) stays with the engine's source.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"

namespace game {

// Match numbers have 30 bits, so that their readable form has six characters.
using MatchNumber = std::uint32_t;
inline constexpr MatchNumber kMatchNumberCount = MatchNumber{1} << 30;

// The readable form of a match number: six letters and digits in two groups, "7KQ-2MZ". The
// alphabet leaves out I, L, O and U, so what a player copies by hand reads back the same.
std::string DealCode(MatchNumber number);
// The number as the game shows it to a player: "Deal #7KQ-2MZ", in Turkish "El #7KQ-2MZ".
std::string DealCaption(MatchNumber number, bool turkish);
// A match number from its decimal digits or its readable form (either case, the dash optional,
// O read as 0 and I or L as 1; six digits alone read as a decimal number); nullopt for anything
// else or a number out of range.
std::optional<MatchNumber> ParseMatchNumber(std::string_view text);

struct Chance {
  // `botSeed` seeds the bot's stream, `numberSeed` the source of fresh match numbers.
  explicit Chance(std::uint64_t botSeed = 1, std::uint64_t numberSeed = 1);
  // Reseeds the deal stream for the match of that number; the draws of its deals follow.
  void StartMatch(MatchNumber number);
  MatchNumber FreshMatchNumber();

  engine::Random deal;
  engine::Random bot;

 private:
  engine::Random numbers_;
};

}  // namespace game
