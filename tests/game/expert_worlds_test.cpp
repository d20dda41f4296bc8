// The worlds the expert weighs its throws in: every unseen card placed once, and other hands drawn
// as the other side's throws make them likely, the bot's by its public rule, a person's by what the
// match has shown of them.

#include "game/opponent/expert_worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::expert {
namespace {

using Codes = std::vector<std::string>;

// The player's side early in a deal, against the competitive bot, which has thrown once.
ExpertView AgainstTheBot(int streak, ExpertView::SeenThrow botThrow) {
  ExpertView view;
  view.side = "player";
  view.hand = {"C03", "H05", "S09", "D12"};
  view.middle = {"H07", botThrow.card};
  view.hiddenInMiddle = 3;
  view.seen = view.middle;
  view.otherHandSize = 3;
  view.cardsLeftToDeal = 40;
  view.otherBot = 1;
  view.winStreak = streak;
  if (botThrow.topBefore.empty()) view.middle = {botThrow.card};
  botThrow.hand = view.hand;
  view.otherThrows = {botThrow};
  return view;
}

bool HoldsRank(const Hand& hand, int rank) { return hand.CountOfRank(rank) > 0; }

TEST(ExpertWorldsTest, EveryUnseenCardIsPlacedOnce) {
  const Position p = PositionOf(AgainstTheBot(0, {"C04", "H07", {}}));
  Draws draws(3);
  for (const World& world : DrawWorlds(p, 200, draws)) {
    ASSERT_EQ(world.other.size, 3);
    ASSERT_EQ(world.laterCount, 40);
    std::vector<int> placed;
    for (int i = 0; i < world.other.size; ++i) placed.push_back(world.other.Card(i));
    for (int i = 0; i < world.laterCount; ++i) placed.push_back(world.later[static_cast<std::size_t>(i)]);
    int hiddenPoints = 0;
    for (int card : p.unseen) {
      if (std::find(placed.begin(), placed.end(), card) == placed.end()) hiddenPoints += PointsOfCard(card);
    }
    EXPECT_EQ(placed.size() + 3, p.unseen.size()) << "three cards lie face down";
    EXPECT_EQ(world.hiddenPoints, hiddenPoints);
    std::sort(placed.begin(), placed.end());
    EXPECT_TRUE(std::adjacent_find(placed.begin(), placed.end()) == placed.end()) << "a card placed twice";
    for (int card : placed) EXPECT_TRUE(std::count(p.unseen.begin(), p.unseen.end(), card) == 1) << card;
  }
}

// A bot that left the seven lying holds no seven and no jack: it would have taken with either.
TEST(ExpertWorldsTest, ABotThatLeftAPileHoldsNothingThatTakesIt) {
  const Position p = PositionOf(AgainstTheBot(0, {"C04", "H07", {}}));
  Draws draws(5);
  for (const World& world : DrawWorlds(p, 400, draws)) {
    EXPECT_FALSE(HoldsRank(world.other, RankOfCard(CardIndex("H07"))));
    EXPECT_FALSE(HoldsRank(world.other, kJackRank));
    EXPECT_TRUE(world.rule.bot);
  }
}

// At a streak of ten the competitive bot keeps to cards the player cannot take whenever it has one:
// one that laid a three on the empty pile, the player holding a three, had nothing safe. At a streak
// of none the same throw says little.
TEST(ExpertWorldsTest, ACarefulBotThatOfferedACardHadNothingSafe) {
  unsigned playerRanks = 0;
  for (const char* code : {"C03", "H05", "S09", "D12"}) playerRanks |= RankBit(RankOfCard(CardIndex(code)));
  auto safeHands = [&](int streak) {
    ExpertView view = AgainstTheBot(streak, {"D03", "", {}});
    view.hiddenInMiddle = 0;
    const Position p = PositionOf(view);
    Draws draws(7);
    int safe = 0;
    for (const World& world : DrawWorlds(p, 400, draws)) {
      for (int i = 0; i < world.other.size; ++i) {
        const int rank = world.other.Rank(i);
        if (rank != kJackRank && (playerRanks & RankBit(rank)) == 0) {
          ++safe;
          break;
        }
      }
    }
    return safe;
  };
  EXPECT_EQ(safeHands(10), 0);
  EXPECT_GT(safeHands(0), 300);
}

// A person who took every pile they could is read as a taker; one who left piles they could take,
// as someone who throws any card at all.
TEST(ExpertWorldsTest, APersonIsReadFromTheHandsTheMatchHasShown) {
  auto meanWander = [](const std::vector<ExpertView::SeenThrow>& past) {
    ExpertView view;
    view.side = "opponent";
    view.hand = {"C03", "H05", "S09", "D12"};
    view.middle = {"H07"};
    view.hiddenInMiddle = 3;
    view.seen = {"H07"};
    view.otherHandSize = 4;
    view.cardsLeftToDeal = 40;
    view.otherPastThrows = past;
    const Position p = PositionOf(view);
    Draws draws(9);
    double wander = 0;
    const std::vector<World> worlds = DrawWorlds(p, 400, draws);
    for (const World& world : worlds) {
      EXPECT_FALSE(world.rule.bot);
      wander += world.rule.wander / static_cast<double>(worlds.size());
    }
    return wander;
  };
  const std::vector<ExpertView::SeenThrow> took = {
      {"C06", "D06", {"C06", "H02", "S11", "D13"}}, {"H02", "S02", {"H02", "S11", "D13"}},
      {"S11", "C11", {"S11", "D13"}},               {"D08", "H08", {"D08", "C04", "S13", "H12"}},
      {"C04", "S04", {"C04", "S13", "H12"}},        {"H12", "D12", {"S13", "H12"}},
  };
  const std::vector<ExpertView::SeenThrow> left = {
      {"H02", "D06", {"C06", "H02", "S11", "D13"}}, {"S11", "S02", {"C06", "S11", "D13", "C02"}},
      {"D13", "C06", {"C06", "D13", "C02"}},        {"C04", "H08", {"D08", "C04", "S13", "H12"}},
      {"S13", "D08", {"D08", "S13", "H12"}},        {"H04", "D12", {"H04", "S12"}},
  };
  EXPECT_LT(meanWander(took), 0.1);
  EXPECT_GT(meanWander(left), 0.8);
  const double before = meanWander({});
  EXPECT_GT(before, 0.1);
  EXPECT_LT(before, 0.8);
}

}  // namespace
}  // namespace game::expert
