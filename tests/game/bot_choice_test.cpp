/*
 * Checks how the bot picks a card: a fixed choice takes the middle by rank or by jack, and where
 * that gives nothing a draw among the hand decides. Helpers turn codes into cards and the chosen
 * card back into a code. The draw is tested with scripted numbers that pin a branch and its exact
 * number of draws, then with seeded runs whose shares are held against the odds of those branches.
 */
#include "game/opponent/bot_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;
constexpr int kRelaxed = 0;

// The cases speak codes; the bot chooses among cards.
template <class Row>
Row RowOf(const Codes& codes) {
  Row row;
  // Every code in a case must name a real card, since the result of CardOfCode is dereferenced
  // without a check. The order is kept and matters: the first match in the hand wins, and the last
  // card of the middle is its top.
  for (const std::string& code : codes) row.push_back(*CardOfCode(code));
  return row;
}

std::optional<std::string> Immediate(const Codes& hand, const Codes& middle, int difficulty, int& pistiCount) {
  const auto card = BotImmediateChoice(RowOf<Hand>(hand), RowOf<Pile>(middle), difficulty, pistiCount);
  return card ? std::optional<std::string>(CodeOf(*card)) : std::nullopt;
}

std::string ByChance(const Codes& hand, const Codes& playerHand, int difficulty, int winStreak,
                     engine::Random& random) {
  const auto card = BotRandomChoice(RowOf<Hand>(hand), RowOf<Hand>(playerHand), difficulty, winStreak, random);
  return card ? CodeOf(*card) : "";
}
constexpr int kCompetitive = 1;

TEST(BotChoiceTest, ImmediateChoiceTakesByRankThenByJack) {
  struct Case {
    const char* name;
    Codes hand;
    Codes middle;
    int difficulty;
    std::optional<std::string> card;
    int pistiCounted;
  };
  // A rank match comes before a jack, so D05, C05, H10 on a lone S05 gives D05; relaxed play also
  // adds one to the count there, competitive play does not. With S05, H07 in the middle the top is
  // H07, so D05 no longer matches and the choice is left open.
  const Case cases[] = {
      {"one card is thrown at once, even a jack on an empty pile", {"H10"}, {}, kCompetitive, "H10", 0},
      {"one card that takes nothing", {"C02"}, {"S05"}, kRelaxed, "C02", 0},
      {"one matching card on a lone card is not a counted choice", {"D05"}, {"S05"}, kRelaxed, "D05", 0},
      {"empty hand", {}, {"S05"}, kRelaxed, std::nullopt, 0},
      {"empty middle leaves it to chance", {"C02", "H10"}, {}, kRelaxed, std::nullopt, 0},
      {"first rank match in hand order, never the jack",
       {"D05", "C05", "H10"},
       {"S05"},
       kCompetitive,
       "D05",
       0},
      {"relaxed counts a pisti chance on a lone card", {"D05", "C05", "H10"}, {"S05"}, kRelaxed, "D05", 1},
      {"relaxed does not count on a bigger pile", {"D05", "C05", "H10"}, {"C02", "S05"}, kRelaxed, "D05", 0},
      {"only the top card's rank counts", {"C02", "D05"}, {"S05", "H07"}, kRelaxed, std::nullopt, 0},
      {"jack when nothing matches", {"H10", "C02"}, {"S05"}, kCompetitive, "H10", 0},
      {"jack on a lone card is not counted", {"H10", "C02"}, {"S05"}, kRelaxed, "H10", 0},
      {"jack on a pile", {"C02", "H10"}, {"C03", "D04", "S05"}, kRelaxed, "H10", 0},
      {"first jack in hand order", {"C02", "S10", "D10"}, {"S05"}, kCompetitive, "S10", 0},
      {"jack on a lone jack by rank, relaxed counts it", {"C02", "D10"}, {"S10"}, kRelaxed, "D10", 1},
      {"jack on a lone jack by rank, competitive", {"C02", "D10"}, {"S10"}, kCompetitive, "D10", 0},
      {"nothing to take", {"C02", "D03"}, {"S05"}, kCompetitive, std::nullopt, 0},
      {"other difficulty values play relaxed", {"D05", "C05"}, {"S05"}, 7, "D05", 1},
      {"negative difficulty plays relaxed", {"D05", "C05"}, {"S05"}, -1, "D05", 1},
  };
  for (const Case& c : cases) {
    // Starting at 3 rather than 0 shows that the choice adds to the count and does not overwrite
    // it.
    int pistiCount = 3;
    EXPECT_EQ(Immediate(c.hand, c.middle, c.difficulty, pistiCount), c.card) << c.name;
    EXPECT_EQ(pistiCount, 3 + c.pistiCounted) << c.name;
  }
}

TEST(BotChoiceTest, RandomChoiceFollowsTheScriptedDraws) {
  const Codes exampleHand = {"D07", "H07", "S02"};
  // Index 0 is S02 in the pool but D07 among the exposed cards, so the result tells which list was
  // used.
  const Codes exposedLater = {"S02", "D07", "H07"};  // the exposed card is not the pool's first
  const Codes playerSeven = {"C07"};
  struct Case {
    const char* name;
    Codes hand;
    Codes playerHand;
    int difficulty;
    int winStreak;
    std::initializer_list<double> draws;  // exactly the draws the choice must take
    std::string card;
  };
  // Competitive play takes a safe card when draw a is at most 10 times the streak, and then draws
  // no c. Otherwise c at or below 50 less 10 times the streak picks an exposed card, and a higher
  // c the pool. At streak 1 the draws 11, 40, 0 pass 11 > 10 and 40 ≤ 40, and index 0 of the
  // exposed list is D07. Relaxed play uses up a without heeding it.
  const Case cases[] = {
      {"empty hand", {}, playerSeven, kRelaxed, 0, {}, ""},
      {"only jacks: any card of the hand, one draw", {"C10", "H10"}, playerSeven, kRelaxed, 0, {1}, "H10"},
      {"relaxed, c = 50 picks an exposed card", exposedLater, playerSeven, kRelaxed, 0, {1, 50, 0}, "D07"},
      {"relaxed, c = 51 picks from the pool", exampleHand, playerSeven, kRelaxed, 0, {1, 51, 2}, "S02"},
      {"relaxed ignores the win streak", exampleHand, playerSeven, kRelaxed, 10, {1, 51, 1}, "H07"},
      {"other difficulty ignores the win streak", exampleHand, playerSeven, 5, 10, {1, 51, 1}, "H07"},
      {"competitive, streak 0 is relaxed", exposedLater, playerSeven, kCompetitive, 0, {1, 50, 0}, "D07"},
      {"competitive, a = 10 ≤ 10·1 picks a safe card",
       exampleHand,
       playerSeven,
       kCompetitive,
       1,
       {10, 0},
       "S02"},
      {"competitive, a = 11, c = 40 ≤ 50 − 10 exposed",
       exposedLater,
       playerSeven,
       kCompetitive,
       1,
       {11, 40, 0},
       "D07"},
      {"competitive, a = 11, c = 41 pool", exampleHand, playerSeven, kCompetitive, 1, {11, 41, 1}, "H07"},
      {"competitive, streak 5, c = 1 still the pool",
       exampleHand,
       playerSeven,
       kCompetitive,
       5,
       {51, 1, 0},
       "D07"},
      {"competitive, streak 10, a = 99 safe", exampleHand, playerSeven, kCompetitive, 10, {99, 0}, "S02"},
      {"safe branch with no safe card uses the pool",
       {"D07", "H07"},
       playerSeven,
       kCompetitive,
       1,
       {5, 1},
       "H07"},
      {"exposed branch with nothing exposed uses the pool",
       {"S02", "S03"},
       playerSeven,
       kRelaxed,
       0,
       {1, 1, 1},
       "S03"},
      {"the pool holds no jack", {"C10", "S02", "H10", "D03"}, {}, kRelaxed, 0, {1, 99, 1}, "D03"},
      {"one exposed card per rank", {"D07", "H07", "S02"}, {"C07", "S07"}, kRelaxed, 0, {1, 1, 0}, "D07"},
      {"exposed cards follow the player's hand",
       {"D02", "H07"},
       {"C07", "S02"},
       kRelaxed,
       0,
       {1, 1, 0},
       "H07"},
  };
  for (const Case& c : cases) {
    engine::Random random;
    random.Script(c.draws);
    random.ScriptOne(-1000);  // a sentinel: taking it means one draw too many
    EXPECT_EQ(ByChance(c.hand, c.playerHand, c.difficulty, c.winStreak, random), c.card) << c.name;
    // Only the sentinel may be left; a higher number means that the choice skipped a scripted
    // draw.
    EXPECT_EQ(random.ScriptedLeft(), 1u) << c.name;
  }
}

// How often each card is chosen over many seeded non-capturing choices.
std::map<std::string, double> ChoiceShares(const Codes& hand, const Codes& playerHand, int difficulty,
                                           int winStreak) {
  constexpr int kRuns = 20000;
  // One generator with a fixed seed serves all the runs, so the shares are repeatable. Over 20000
  // choices a share near 0.67 has a standard deviation of about 0.003, well inside the 0.03 the
  // tests allow.
  engine::Random random(20240611);
  std::map<std::string, double> shares;
  for (int i = 0; i < kRuns; ++i)
    shares[ByChance(hand, playerHand, difficulty, winStreak, random)] += 1.0 / kRuns;
  return shares;
}

TEST(BotChoiceTest, RelaxedBotThrowsTheExposedCardAboutTwoThirdsOfTheTime) {
  // 50/99 from the exposed list (only "D07") plus a third of the remaining 49/99 from the pool.
  auto shares = ChoiceShares({"D07", "H07", "S02"}, {"C07"}, kRelaxed, 3);
  EXPECT_NEAR(shares["D07"], 0.67, 0.03);
  EXPECT_NEAR(shares["H07"], 0.165, 0.03);
  EXPECT_NEAR(shares["S02"], 0.165, 0.03);

  // A second player card of the same rank adds no second exposed card.
  shares = ChoiceShares({"D07", "H07", "S02"}, {"C07", "S07"}, kRelaxed, 0);
  // If H07 were exposed as well, the two sevens would split the 50/99 and D07 would fall to about
  // 0.42.
  EXPECT_NEAR(shares["D07"], 0.67, 0.03);
  EXPECT_NEAR(shares["H07"], 0.165, 0.03);
}

TEST(BotChoiceTest, CompetitiveBotGrowsCarefulWithTheWinStreak) {
  // At streak 2 the safe branch takes 20 of 99 draws. In the other 79, c up to 30 gives the
  // exposed D07, and the rest reach S02 through the pool one time in three: 0.202 + 0.798 · 0.697
  // / 3, about 0.39. From streak 10 on, the safe branch takes every draw.
  struct Case {
    int winStreak;
    double safeShare;  // "S02" is the one card the player cannot take
  };
  // The safe branch (10w/99) always gives S02; so does a third of every whole-pool choice.
  const Case cases[] = {
      {0, (49.0 / 99) / 3},
      {2, 20.0 / 99 + (79.0 / 99) * (1 - 30.0 / 99) / 3},
      {5, 50.0 / 99 + (49.0 / 99) / 3},
      {10, 1.0},
      {40, 1.0},
  };
  for (const Case& c : cases) {
    auto shares = ChoiceShares({"D07", "H07", "S02"}, {"C07"}, kCompetitive, c.winStreak);
    EXPECT_NEAR(shares["S02"], c.safeShare, 0.03) << "win streak " << c.winStreak;
  }
}

TEST(BotChoiceTest, NeverThrowsAJackWhileAnotherCardIsLeft) {
  const auto shares = ChoiceShares({"C10", "D05", "H10"}, {"S05"}, kCompetitive, 2);
  // The player's S05 exposes D05, so the safe branch finds no card and falls back to the pool,
  // which must leave out both jacks.
  EXPECT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares.count("D05"), 1u);
}

}  // namespace
}  // namespace game
