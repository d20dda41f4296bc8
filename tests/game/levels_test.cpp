/*
 * Checks two pure calculations against tables: CalculateLevel, which turns the pişti and win
 * counters into a level with its progress digit and labels, and ScoreTextCalculation, which
 * shortens a count for display.
 */
#include "game/profile/levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game {
namespace {

TEST(LevelsTest, LevelGrowsByOneForEveryTenPistiPlusWins) {
  struct Case {
    long long pisti;
    long long wins;
    int level;
    int digit;
    std::string now;
    std::string next;
    bool atCap;
  };
  // Two counters at this limit add up to 4294967294, past 32 bits, which must still give level
  // 429496730 and digit 4.
  constexpr long long kMax32 = INT32_MAX;
  // The level is the sum divided by ten, plus one, and the digit is the remainder: 19 gives level
  // 2, digit 9. From level 1000 on the label stays at 999 and there is no next one, while
  // currentLevel goes on counting.
  const Case cases[] = {
      {0, 0, 1, 0, "1", "2", false},
      {5, 4, 1, 9, "1", "2", false},
      {19, 0, 2, 9, "2", "3", false},
      {10, 10, 3, 0, "3", "4", false},
      {7, 3, 2, 0, "2", "3", false},
      {9980, 0, 999, 0, "999", "1000", false},
      {9989, 0, 999, 9, "999", "1000", false},
      {9990, 0, 1000, 0, "999", "", true},
      {5000, 5005, 1001, 5, "999", "", true},
      {-5, 3, 1, 3, "1", "2", false},  // a corrupt negative counter counts as none
      {-5, -40, 1, 0, "1", "2", false},
      {kMax32, kMax32, 429496730, 4, "999", "", true},
  };
  for (const Case& c : cases) {
    const LevelProgress progress = CalculateLevel(c.pisti, c.wins);
    EXPECT_EQ(progress.currentLevel, c.level) << c.pisti << " + " << c.wins;
    EXPECT_EQ(progress.digit, c.digit) << c.pisti << " + " << c.wins;
    EXPECT_EQ(progress.levelNow, c.now) << c.pisti << " + " << c.wins;
    EXPECT_EQ(progress.levelNext, c.next) << c.pisti << " + " << c.wins;
    EXPECT_EQ(progress.atCap, c.atCap) << c.pisti << " + " << c.wins;
  }
}

TEST(LevelsTest, ShortNumberFormatCutsToTenthsOfThousands) {
  struct Case {
    long long score;
    const char* language;
    std::string text;
  };
  // Tenths are cut, not rounded, and a zero tenth is dropped: 1999 gives 1.9 and 1099 gives 1.
  // Counts from a million up and negative ones keep their plain digits. Only the exact code TR
  // gets the B.
  const Case cases[] = {
      {0, "ENG", "0"},
      {999, "ENG", "999"},
      {1000, "ENG", "1 K"},
      {1050, "ENG", "1 K"},
      {1099, "ENG", "1 K"},
      {1100, "ENG", "1.1 K"},
      {1999, "ENG", "1.9 K"},
      {12345, "ENG", "12.3 K"},
      {100000, "ENG", "100 K"},
      {100500, "ENG", "100.5 K"},
      {999999, "ENG", "999.9 K"},
      {1000000, "ENG", "1000000"},
      {2147483647, "ENG", "2147483647"},
      {1000, "TR", "1 B"},
      {12345, "TR", "12.3 B"},
      {999, "TR", "999"},
      {1000, "tr", "1 K"},
      {1000, "", "1 K"},
      {-1500, "ENG", "-1500"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreTextCalculation(c.score, c.language), c.text) << c.score << " in " << c.language;
  }
}

}  // namespace
}  // namespace game
