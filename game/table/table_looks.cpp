/*
 * Builds the image paths of cards and picks score label colours, without touching any state.
 */
#include "game/table/table_looks.h"

namespace game {

std::string CardFacePath(std::string_view cardStyle, std::string_view code) {
  std::string path = "Images/Cards/";
  path.append(cardStyle).append("/").append(code);
  return path;
}

std::string CardBackPath(std::string_view cardColor) {
  std::string path = "Images/Cards/BackofCards/";
  path.append(cardColor).append("Back");
  return path;
}

// With a target of 100, 90 against 120 gives White and Keep, 110 against 105 Gold and White, 110
// against 120 White and Gold.
ScoreColours ScoreColorChange(int sideScore, int otherScore, int target) {
  if (sideScore < target) return {ScoreColour::White, ScoreColour::Keep};
  if (sideScore > otherScore) return {ScoreColour::Gold, ScoreColour::White};
  if (sideScore == otherScore) return {ScoreColour::White, ScoreColour::White};
  return {ScoreColour::White, ScoreColour::Gold};
}

}  // namespace game
