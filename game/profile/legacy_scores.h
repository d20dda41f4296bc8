#pragma once
// Scores left by an older version of the app: a text file whose lines holding "Value" each carry one
// whole number between "<Value>" and "</Value>". The first such line is the lifetime pişti count, every
// later one the win count (the last one counts).

#include <optional>
#include <string>
#include <vector>

namespace game {

// The counts found in the file; a count the file does not hold, or holds unreadably, stays unset.
struct LegacyScores {
  std::optional<int> pistiCount;
  std::optional<int> winCount;
};

LegacyScores ParseLegacyScores(const std::vector<std::string>& lines);

}  // namespace game
