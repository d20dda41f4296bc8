#pragma once
// The opponent's styles of play, one row each: the number stored under "Game Dif", the names the
// settings and the statistics show, whether its matches are dealt fairly, and how it picks its card.
// A new style is a new row here and its choice functions; every screen, the deal, the history and the
// simulator find it through this table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "game/model/match.h"
#include "game/opponent/expert.h"

namespace game {

// What a style chooses from: the match as it stands and the seat it plays.
struct StyleSeat {
  const MatchState& match;
  Seat seat;
  int winStreak;       // the player's current win streak
  int& pistiChances;   // the lone cards the relaxed bot took by rank in this match
  int otherBot = -1;   // the bot across the table whose rule is public (FacedBot), -1 for none
  int expertWorlds = kExpertWorlds;  // the worlds the expert plays out a choice
};

// A style picks its card in up to two steps: the card it throws at once, or nullopt when it leaves the
// choice to chance, which it draws a frame later with `byChance` (nullopt only for an empty hand).
using FirstLook = std::optional<Card> (*)(const StyleSeat& seat, engine::Random& random);
using ByChance = std::optional<Card> (*)(const StyleSeat& seat, engine::Random& random);

struct OpponentStyle {
  int storedId;                // "Game Dif"; also the history's difficulty and --difficulty
  std::string_view key;        // the word a command line names it by
  std::string_view turkish;    // what the settings and the statistics call it
  std::string_view english;
  std::string_view icon;       // the settings row's picture, under Images/BigSetting/
  bool fairDeals;              // its matches are dealt from the plain shuffled deck, no help for the player
  bool seatsThePlayer;         // it can also play the player's cards (the simulator's --player)
  FirstLook firstLook;
  ByChance byChance;           // nullptr for a style whose first look always names a card
};

inline constexpr std::size_t kOpponentStyleCount = 3;
const std::array<OpponentStyle, kOpponentStyleCount>& OpponentStyles();

// Where a style stands in the table: its column in the statistics.
std::size_t StyleIndex(const OpponentStyle& style);
// The row of a stored id; nullptr for a value no style has.
const OpponentStyle* StyleWithId(int storedId);
// The style a stored value plays: a value no style has plays relaxed.
const OpponentStyle& PlayedStyle(int storedId);
// The style a stored value shows in the settings: 0 is relaxed, a value no style has reads as
// competitive, as it always has.
const OpponentStyle& ShownStyle(int storedId);
// The style after this one in the settings' cycle; a value no style has starts the cycle again.
const OpponentStyle& NextStyle(int storedId);
// The bot across the table from `seat` whose way of choosing is public, when the settings hold
// `storedId`: on the player's seat, the bot of that style (its stored id: 0 relaxed, 1 competitive);
// -1 when a person sits across (the opponent's seat) or the expert, which plays as a person might.
int FacedBot(Seat seat, int storedId);

// The row of a command-line word; nullptr for a word no style has.
const OpponentStyle* StyleWithKey(std::string_view key);

}  // namespace game
