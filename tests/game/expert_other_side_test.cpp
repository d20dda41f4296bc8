// The expert's reading of the other side: the chances it gives the bot's throws are the chances the
// bot's own code throws them with, at every difficulty and win streak, and its play-outs throw by the
// same chances it weighs hands with.

#include "game/opponent/expert_other_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/opponent/bot_choice.h"

namespace game::expert {
namespace {

using Codes = std::vector<std::string>;

Hand HandOf(const Codes& codes) {
  Hand hand;
  for (const std::string& code : codes) hand.Add(CardIndex(code));
  return hand;
}

int TopOf(const Codes& middle) { return middle.empty() ? -1 : RankOfCard(CardIndex(middle.back())); }

struct Case {
  const char* name;
  Codes bot, player, middle;
  int difficulty, streak;
};

const Case kCases[] = {
    {"relaxed, empty pile: half the time a card the player can take", {"D07", "H07", "S02"}, {"C07"}, {}, 0, 0},
    {"competitive, streak 2", {"D07", "H03", "S02", "C09"}, {"C07", "H09", "D12"}, {}, 1, 2},
    {"competitive, streak 10: always safe", {"D07", "H03", "C09"}, {"C07", "H09"}, {}, 1, 10},
    {"competitive, streak 5, nothing safe", {"D07", "C09"}, {"C07", "H09", "S09"}, {}, 1, 5},
    {"competitive, streak 3, nothing to take", {"D07", "H03", "S02", "C13"}, {"C07", "H03", "S13"}, {"D11"}, 1, 3},
    {"two of the top's rank", {"D05", "C05", "H10"}, {"C07"}, {"S05"}, 1, 0},
    {"a jack when nothing else takes", {"H10", "C02"}, {"C07"}, {"S05"}, 0, 0},
    {"only jacks onto an empty pile", {"H10", "C10"}, {"C07"}, {}, 1, 4},
    {"a jack and plain cards onto an empty pile", {"H10", "C03", "D03"}, {"C03"}, {}, 0, 0},
    {"its last card", {"H10"}, {"C07"}, {}, 1, 1},
};

template <class Row>
Row RowOf(const Codes& codes) {
  Row row;
  for (const std::string& code : codes) row.push_back(*CardOfCode(code));
  return row;
}

// The bot as the game plays it, its hand in an order drawn each time, as the expert cannot know it.
std::map<std::string, double> BotFrequencies(const Case& c, int draws) {
  engine::Random random(7);
  std::map<std::string, double> counts;
  const auto middle = RowOf<game::Pile>(c.middle);
  const auto player = RowOf<game::Hand>(c.player);
  for (int i = 0; i < draws; ++i) {
    Codes order = c.bot;
    for (std::size_t n = order.size(); n > 1; --n) {
      std::swap(order[n - 1], order[static_cast<std::size_t>(random.Range(0, static_cast<int>(n)))]);
    }
    const auto hand = RowOf<game::Hand>(order);
    int pistiCount = 0;
    auto card = BotImmediateChoice(hand, middle, c.difficulty, pistiCount);
    if (!card) card = BotRandomChoice(hand, player, c.difficulty, c.streak, random);
    counts[CodeOf(*card)] += 1.0 / draws;
  }
  return counts;
}

TEST(ExpertOtherSideTest, TheBotsThrowsAreAsLikelyAsTheBotMakesThem) {
  constexpr int kDraws = 40000;
  for (const Case& c : kCases) {
    const std::map<std::string, double> seen = BotFrequencies(c, kDraws);
    const OtherRule rule = BotRule(c.difficulty, c.streak);
    const Hand hand = HandOf(c.bot);
    double total = 0;
    for (const std::string& code : c.bot) {
      const double chance = ThrowChance(rule, hand, CardIndex(code), TopOf(c.middle), HandOf(c.player).Ranks());
      total += chance;
      const auto found = seen.find(code);
      EXPECT_NEAR(chance, found == seen.end() ? 0.0 : found->second, 0.01) << c.name << ": " << code;
    }
    EXPECT_NEAR(total, 1.0, 1e-9) << c.name;
  }
}

// What the play-outs throw is what the weighing expects, for the bot and for a person.
TEST(ExpertOtherSideTest, PlayOutsThrowByTheChancesTheHandsAreWeighedWith) {
  constexpr int kDraws = 40000;
  for (const Case& c : kCases) {
    for (const OtherRule& rule : {BotRule(c.difficulty, c.streak), PersonRule(0.03), PersonRule(0.4), PersonRule(1)}) {
      const Hand hand = HandOf(c.bot);
      const unsigned expertRanks = HandOf(c.player).Ranks();
      Draws draws(11);
      std::vector<double> counts(static_cast<std::size_t>(hand.size), 0.0);
      for (int i = 0; i < kDraws; ++i) {
        counts[static_cast<std::size_t>(OtherThrow(rule, hand, TopOf(c.middle), expertRanks, draws))] += 1.0 / kDraws;
      }
      double total = 0;
      for (int i = 0; i < hand.size; ++i) {
        const double chance = ThrowChance(rule, hand, hand.Card(i), TopOf(c.middle), expertRanks);
        total += chance;
        EXPECT_NEAR(chance, counts[static_cast<std::size_t>(i)], 0.01)
            << c.name << ": " << c.bot[static_cast<std::size_t>(i)] << (rule.bot ? " (bot)" : " (person)");
      }
      EXPECT_NEAR(total, 1.0, 1e-9) << c.name;
    }
  }
}

// A person read as a taker never leaves a pile it can take, save by wandering.
TEST(ExpertOtherSideTest, APersonsWanderingIsTheOnlyWayToLeaveAPile) {
  const Hand hand = HandOf({"D05", "C08", "H12"});
  const int top = RankOfCard(CardIndex("S05"));
  EXPECT_NEAR(ThrowChance(PersonRule(0), hand, CardIndex("D05"), top, 0), 1.0, 1e-12);
  EXPECT_NEAR(ThrowChance(PersonRule(0), hand, CardIndex("C08"), top, 0), 0.0, 1e-12);
  EXPECT_NEAR(ThrowChance(PersonRule(0.3), hand, CardIndex("C08"), top, 0), 0.1, 1e-12);
  EXPECT_NEAR(ThrowChance(PersonRule(1), hand, CardIndex("D05"), top, 0), 1.0 / 3, 1e-12);
}

}  // namespace
}  // namespace game::expert
