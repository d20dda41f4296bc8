/*
 * Checks that a match number stands for one deal, from the text a player types to the cards on the
 * table. The first tests call the conversions and the Chance source directly: a number becomes a
 * code, typed text becomes a number again, and fresh numbers follow a seed of their own. The
 * screen tests then set state_.matchNumber.next before StartMatch, or leave it empty, and read the
 * opener and the deal back from the trace.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/chance.h"
#include "game_screen_fixture.h"

namespace game {
namespace {

TEST(MatchNumber, ReadableFormReadsBackAndNeighboursLookApart) {
  // The code is the number in base 32, padded to six symbols with a dash in the middle: 31 is the
  // single symbol Z, and 32 carries over to 10. Six symbols hold 32^6 = 1073741824 numbers, so the
  // last one is all Z.
  const struct {
    MatchNumber number;
    const char* code;
  } cases[] = {{0, "000-000"}, {1, "000-001"}, {31, "000-00Z"}, {32, "000-010"}, {kMatchNumberCount - 1, "ZZZ-ZZZ"},
               {123456789, "3NQ-K8N"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DealCode(c.number), c.code) << c.number;
    EXPECT_EQ(ParseMatchNumber(c.code), c.number) << c.code;
  }
  // A step of 7 shares no factor with 32, so the last symbol runs through all its 32 values.
  for (MatchNumber n = 0; n < 5000; n += 7) ASSERT_EQ(ParseMatchNumber(DealCode(n)), n) << n;
}

TEST(MatchNumber, ParsingTakesWhatAPlayerTypesAndRefusesTheRest) {
  const struct {
    const char* text;
    std::optional<MatchNumber> number;
  } cases[] = {
      {"123456789", 123456789},          // decimal
      {"1073741823", kMatchNumberCount - 1},
      {"3nq-k8n", 123456789},            // lower case
      {"3NQK8N", 123456789},             // without the dash
      {"OOO-OOI", 1},                    // O as 0, I as 1
      {"000-00L", 1},                    // L as 1
      {"1073741824", std::nullopt},      // one past the last number
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"3NQ-K8", std::nullopt},          // too short
      {"3NQ-K8NN", std::nullopt},        // too long
      {"3N-QK8N", std::nullopt},         // the dash in the wrong place
      {"3NQ-K8U", std::nullopt},         // U is not in the alphabet
      {"12 34", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMatchNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(MatchNumber, FreshNumbersFollowTheirSeedAndSpread) {
  Chance a(1, 77), b(2, 77), c(1, 78);
  std::set<MatchNumber> seen;
  for (int i = 0; i < 200; ++i) {
    const MatchNumber n = a.FreshMatchNumber();
    EXPECT_EQ(n, b.FreshMatchNumber()) << "the bot's seed does not move the match numbers";
    EXPECT_LT(n, kMatchNumberCount);
    seen.insert(n);
  }
  // The set drops repeats, so a size of 200 means that no draw came twice.
  EXPECT_EQ(seen.size(), 200u);
  // c has not drawn yet, so a new source is needed here to compare first draw with first draw.
  EXPECT_NE(Chance(1, 77).FreshMatchNumber(), c.FreshMatchNumber());
}

using matchtest::Event;

class MatchNumberScreenTest : public matchtest::GameScreenFixture {
 protected:
  // Starts a match of that number after `cosmeticDraws` draws of the cosmetic source, and returns
  // its opener and first deal.
  std::pair<std::string, Event> DealOf(MatchNumber number, int cosmeticDraws) {
    for (int i = 0; i < cosmeticDraws; ++i) engine_->GetRandom().Range(0, 100);
    state_.matchNumber.next = number;
    StartMatch();
    EXPECT_EQ(state_.matchNumber.current, number);
    EXPECT_FALSE(state_.matchNumber.next) << "a replay number is used once";
    // The deal goes out by value, so the caller can still compare it after a second match has
    // written its own.
    return {Last("matchStart")->Text("opener"), *Last("deal")};
  }
};

TEST_F(MatchNumberScreenTest, SameNumberDealsTheSameWhateverElseWasDrawn) {
  const auto [opener, deal] = DealOf(4242, 0);
  EXPECT_EQ(Last("matchStart")->Text("deal"), DealCode(4242));
  const auto [againOpener, again] = DealOf(4242, 13);
  EXPECT_EQ(againOpener, opener);
  EXPECT_EQ(again.lists, deal.lists);

  const auto [otherOpener, other] = DealOf(4243, 0);
  EXPECT_NE(other.lists, deal.lists) << "a neighbouring number deals another deal";
}

TEST_F(MatchNumberScreenTest, MatchWithoutAReplayNumberTakesAFreshOne) {
  StartMatch();
  const MatchNumber first = state_.matchNumber.current;
  StartMatch();
  EXPECT_NE(state_.matchNumber.current, first);
  EXPECT_EQ(Last("matchStart")->Text("deal"), DealCode(state_.matchNumber.current));
}

}  // namespace
}  // namespace game
