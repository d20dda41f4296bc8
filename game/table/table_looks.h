#pragma once
// How the table shows cards and scores: a card's picture, the back of the chosen colour, and the
// colour a score label takes once a side has reached the target.

#include <string>
#include <string_view>

namespace game {

// A card's picture in the chosen style, and the back of the chosen colour.
std::string CardFacePath(std::string_view cardStyle, std::string_view code);
std::string CardBackPath(std::string_view cardColor);

// The colour a score label takes; Keep leaves it as it is.
enum class ScoreColour { White, Gold, Keep };
struct ScoreColours {
  ScoreColour side;
  ScoreColour other;
};

// Recolours after `side` scored: a side at or above the target that leads shows gold.
ScoreColours ScoreColorChange(int sideScore, int otherScore, int target);

}  // namespace game
