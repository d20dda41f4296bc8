// The expert's play-outs keep the table in a few numbers of their own, for speed: on random deals
// they must score every throw and every deal's end as the match model does.

#include "game/opponent/expert_search.h"

#include <gtest/gtest.h>

#include "game/model/match.h"

namespace game::expert {
namespace {

// Steps two tables through the same random legal throws: the match model, and a Table holding only
// counts and gains. They are compared after each throw and again once the deal is settled.
TEST(ExpertSearchTest, ThePlayOutsTableScoresAsTheMatchModelDoes) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random dealStream(seed);
    MatchEvents events;
    MatchState match = StartMatch({.target = 101, .fairDeals = seed % 2 == 0}, dealStream, events);
    Draws draws(seed);
    for (int deal = 0; deal < 2 && !match.Decided(); ++deal) {
      if (match.dealOver) {
        events.clear();
        ASSERT_TRUE(StartNextDeal(match, dealStream, events));
      }
      // The Table joins after the deal, so it takes over the cards already in the middle; back()
      // needs that pile not to be empty.
      Table table;
      table.pileCount = static_cast<int>(match.middle.size());
      table.pilePoints = match.middlePoints;
      table.top = match.middle.back().Rank();
      // Match scores run on from deal to deal while a new Table's gains count from this deal, so
      // comparisons subtract this starting score.
      const auto before = match.score;
      while (!match.dealOver) {
        const game::Hand legal = LegalThrows(match);
        ASSERT_FALSE(legal.empty());
        const Card card = legal[static_cast<std::size_t>(draws.Below(static_cast<int>(legal.size())))];
        // Goes before Apply, while match.turn still names the thrower; 1 is the player's side, -1
        // the opponent's.
        Throw(table, card.index, match.turn == kPlayerSeat ? 1 : -1);
        events.clear();
        ASSERT_TRUE(Apply(match, card, events));
        // On the last throw Apply also settles the deal's end, which the Table leaves to DealEnd
        // below.
        if (match.dealOver) break;
        ASSERT_EQ(table.pileCount, static_cast<int>(match.middle.size())) << "seed " << seed;
        ASSERT_EQ(table.pilePoints, match.middlePoints) << "seed " << seed;
        if (!match.middle.empty()) {
          ASSERT_EQ(table.top, match.middle.back().Rank()) << "seed " << seed;
        }
        ASSERT_EQ(table.ownGain, match.score[kPlayerSeat] - before[kPlayerSeat]) << "seed " << seed;
        ASSERT_EQ(table.otherGain, match.score[kOpponentSeat] - before[kOpponentSeat]) << "seed " << seed;
        ASSERT_EQ(table.ownTaken, match.takenCount[kPlayerSeat]) << "seed " << seed;
        ASSERT_EQ(table.otherTaken, match.takenCount[kOpponentSeat]) << "seed " << seed;
        ASSERT_EQ(table.lastTaker, match.lastTaker == kPlayerSeat ? 1 : match.lastTaker == kOpponentSeat ? -1 : 0);
      }
      const Table end = DealEnd(table);
      // A player starting the deal on 30 with an ownGain of 12 must stand at 42.
      EXPECT_EQ(before[kPlayerSeat] + end.ownGain, match.score[kPlayerSeat]) << "seed " << seed;
      EXPECT_EQ(before[kOpponentSeat] + end.otherGain, match.score[kOpponentSeat]) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace game::expert
