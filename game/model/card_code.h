#pragma once
// A card's code, as cards travel at the edges (the trace, the dump, the art's paths, stored values, the
// table's lists): a suit letter ("C", "D", "H", "S") and a two-digit rank from "01" (the two) to "13"
// (the ace); "09" is the ten, "10" the jack, "11" the queen, "12" the king. Captures compare ranks only;
// a code's points are its card's (game/model/card.h).

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 4> kSuits = {"C", "D", "H", "S"};
inline constexpr std::array<std::string_view, 13> kValues = {"01", "02", "03", "04", "05", "06", "07",
                                                             "08", "09", "10", "11", "12", "13"};

// The two rank characters after the suit; "" for a code too short to hold a rank.
std::string_view RankOf(std::string_view code);

// Any jack takes the whole pile.
bool IsJack(std::string_view code);

// Two cards match when they carry the same, well-formed rank.
bool SameRank(std::string_view a, std::string_view b);

// The points a card brings to whoever takes it.
int CardValue(std::string_view code);

// The two sides: "player" and "opponent". Any other side string makes the operation given it do nothing.
inline constexpr std::string_view kPlayerSide = "player";
inline constexpr std::string_view kOpponentSide = "opponent";
inline constexpr bool IsSide(std::string_view side) { return side == kPlayerSide || side == kOpponentSide; }

}  // namespace game
