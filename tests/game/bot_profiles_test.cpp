/*
 * Checks that a bot's name and avatar come from one of two fixed lists of "name-avatar" entries,
 * and that its rank follows from a level and a win streak. Scripted draws pin the order in which
 * randomness is used: the list, then the entry, then in some cases the rank. Seeded runs cover the
 * reach of the rank and the share of each list.
 */
#include "game/profile/bot_profiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random.h"

namespace game {
namespace {

TEST(BotProfilesTest, ListsPairNamesWithTheirAvatarRanges) {
  struct Case {
    const std::vector<std::string>& list;
    std::size_t size;
    int firstAvatar;
    int lastAvatar;
  };
  const Case cases[] = {{BotListA(), 15, 1, 10}, {BotListB(), 16, 11, 20}};
  for (const Case& c : cases) {
    // A wrong size ends the test here, so the set is not empty when its first and last elements
    // are read below.
    ASSERT_EQ(c.list.size(), c.size);
    std::set<int> avatars;
    for (const std::string& entry : c.list) {
      const std::size_t hyphen = entry.find('-');
      ASSERT_NE(hyphen, std::string::npos) << entry;
      EXPECT_EQ(entry.find('-', hyphen + 1), std::string::npos) << entry;
      avatars.insert(std::stoi(entry.substr(hyphen + 1)));
    }
    EXPECT_EQ(*avatars.begin(), c.firstAvatar);
    EXPECT_EQ(*avatars.rbegin(), c.lastAvatar);
    // Avatars repeat within a list, so the distinct ones are counted: 20 - 11 + 1 = 10 different
    // numbers between 11 and 20 leave no gap.
    EXPECT_EQ(avatars.size(), static_cast<std::size_t>(c.lastAvatar - c.firstAvatar + 1));
  }
}

TEST(BotProfilesTest, ScriptedDrawsPickListEntryAndRank) {
  struct Case {
    const char* name;
    int level;
    int winStreak;
    std::initializer_list<double> draws;  // exactly the draws the pick must take
    BotProfile profile;
  };
  const Case cases[] = {
      {"r = 71 is the male list", 4, 0, {71, 7}, {"Çağrı", "8", "4"}},
      {"r = 99, last entry", 4, 0, {99, 14}, {"Cem", "5", "4"}},
      {"r = 70 is the female list", 4, 0, {70, 0}, {"Pınar", "11", "4"}},
      {"r = 0, last entry", 4, 0, {0, 15}, {"Funda", "16", "4"}},
      {"Turkish letters kept", 1, 0, {0, 8}, {"Songül", "19", "1"}},
      {"a streak draws the rank", 3, 2, {0, 2, 12}, {"Büşra", "13", "12"}},
      {"no draw when the cap is the level", 999, 3, {80, 13}, {"Raşit", "4", "999"}},
      {"no draw when the cap lies below the level", 1200, 3, {80, 9}, {"Riza", "10", "1200"}},
      {"a negative streak keeps the level", 10, -2, {80, 0}, {"Nadir", "1", "10"}},
  };
  for (const Case& c : cases) {
    engine::Random random;
    random.Script(c.draws);
    random.ScriptOne(-1000);  // a sentinel: taking it means one draw too many
    const BotProfile profile = PickBotProfile(c.level, c.winStreak, random);
    EXPECT_EQ(profile.name, c.profile.name) << c.name;
    EXPECT_EQ(profile.avatar, c.profile.avatar) << c.name;
    EXPECT_EQ(profile.rank, c.profile.rank) << c.name;
    // Only the sentinel may be left; a higher count means the pick skipped a draw scripted for it.
    EXPECT_EQ(random.ScriptedLeft(), 1u) << c.name;
  }
}

TEST(BotProfilesTest, RankStaysBetweenTheLevelAndTheStreakBound) {
  struct Case {
    int level;
    int winStreak;
    int lowest;
    int highest;
  };
  const Case cases[] = {{7, 0, 7, 7}, {3, 2, 3, 12}, {995, 4, 995, 998}, {1, 1, 1, 5}};
  for (const Case& c : cases) {
    engine::Random random(77);
    std::set<int> ranks;
    // The fixed seed makes the run repeatable, and 2000 picks give both ends of the range ample
    // chance to turn up.
    for (int i = 0; i < 2000; ++i) ranks.insert(std::stoi(PickBotProfile(c.level, c.winStreak, random).rank));
    EXPECT_EQ(*ranks.begin(), c.lowest) << c.level << ", streak " << c.winStreak;
    EXPECT_EQ(*ranks.rbegin(), c.highest) << c.level << ", streak " << c.winStreak;
  }
}

TEST(BotProfilesTest, AboutTwentyNineInAHundredBotsComeFromTheMaleList) {
  const std::set<std::string> male(BotListA().begin(), BotListA().end());
  engine::Random random(4242);
  constexpr int kPicks = 20000;
  int fromMale = 0;
  for (int i = 0; i < kPicks; ++i) {
    const BotProfile profile = PickBotProfile(5, 1, random);
    // The profile holds the two halves of an entry, so they are joined again for the lookup. The
    // avatar ranges don't overlap, so an entry cannot belong to both lists.
    if (male.count(profile.name + "-" + profile.avatar) > 0) ++fromMale;
  }
  EXPECT_NEAR(static_cast<double>(fromMale) / kPicks, 0.29, 0.02);
}

}  // namespace
}  // namespace game
