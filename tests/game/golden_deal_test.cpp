// A match number is what a player keeps to replay a deal ("Replay this deal", a shared code). These
// pin the very cards some numbers deal, so a change that moves any draw of the deal stream shows
// here instead of quietly dealing every stored number something else.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/core/chance.h"
#include "game/model/deal.h"
#include "game/opponent/opponent_styles.h"
#include "game/model/match.h"
#include "game_screen_fixture.h"

namespace game {
namespace {

// One deal as a line of codes each: the four middle cards (the last face up), then each side's 24 in
// the order its hands take them.
struct PinnedDeal {
  std::string middle, player, opponent;
};

std::string Joined(const Codes& codes) {
  std::string line;
  for (const std::string& code : codes) line += (line.empty() ? "" : " ") + code;
  return line;
}

// A match's opener and its first deals, as the match model deals them: the opener drawn first, then
// for each deal a fresh deck shuffled and dealt, the jack list living on from deal to deal. How the
// deals are played changes nothing of what the next one deals.
struct DealtMatch {
  std::string opener;
  std::vector<PinnedDeal> deals;
};

DealtMatch DealMatch(MatchNumber number, bool fairDeals, int deals) {
  Chance chance;
  chance.StartMatch(number);
  MatchEvents events;
  // A target no deal reaches, so that every deal asked for is dealt.
  MatchState state = StartMatch({.target = 100000, .fairDeals = fairDeals}, chance.deal, events);
  DealtMatch match;
  match.opener = std::string(SideName(state.opener));
  for (int i = 0; i < deals; ++i) {
    if (i > 0) {
      while (!state.dealOver) Apply(state, LegalThrows(state).front(), events);
      StartNextDeal(state, chance.deal, events);
    }
    match.deals.push_back({Joined(CodesOf(state.middle)), Joined(CodesOf(state.toDeal[kPlayerSeat])),
                           Joined(CodesOf(state.toDeal[kOpponentSeat]))});
  }
  return match;
}

struct PinnedMatch {
  MatchNumber number;
  bool fairDeals;  // the expert's matches
  const char* opener;
  std::vector<PinnedDeal> deals;
};

const std::vector<PinnedMatch>& Pinned() {
  static const std::vector<PinnedMatch> pinned = {
      {1, false, "player", {
          {"S03 D05 H01 C03",
           "H11 C02 D10 C11 C13 C07 H04 H06 H08 D12 C05 H02 D08 S08 H05 C10 D02 D09 H09 C09 S02 S01 D04 C08",
           "H10 H07 D07 S06 S10 C01 S12 D06 S13 S04 D03 S07 H12 S11 C04 H13 D11 S05 D13 C06 S09 D01 C12 H03"},
          {"C07 C08 S07 D06",
           "H02 D12 D05 D09 S09 C01 S01 C04 S10 C03 C06 H10 S12 H01 H07 S11 D10 C02 D01 C10 H03 D13 H06 H11",
           "H08 H05 S02 H04 H12 C11 D04 S13 D02 D07 S08 S05 D03 S06 D08 C05 C09 S03 D11 S04 C12 H09 C13 H13"},
          {"H01 C11 D12 D10",
           "H02 C01 S01 S03 H04 S05 D07 S11 D09 H07 H09 C12 D04 C06 H10 D06 H13 C08 C05 S13 D11 C07 H05 D13",
           "S04 C03 C09 D03 C02 H11 C13 D02 H12 D08 H03 D05 H06 H08 C10 S08 S06 S10 S07 S12 C04 S02 D01 S09"},
      }},
      {1, true, "player", {
          {"S03 D05 H01 C03",
           "D09 S01 S02 C05 C08 H05 D12 D08 C11 C07 H09 D04 H02 S08 H10 H06 C13 C09 H11 D02 C02 H04 C10 H08",
           "D01 S06 C06 D10 H03 S12 D07 S05 S13 D06 S11 H12 D13 S09 H13 S07 C04 S04 S10 H07 C01 C12 D03 D11"},
          {"C12 S10 D04 C03",
           "C11 D03 D11 H05 S06 S02 S12 C01 H12 C06 D06 D01 H07 S07 C13 H01 H02 H06 S03 H09 C09 D13 H04 H11",
           "C10 S05 S09 C07 H10 C05 D05 H08 D10 S13 C02 H03 C04 D12 D08 S08 S01 D02 S04 C08 D07 D09 S11 H13"},
          {"D09 D07 C06 D13",
           "D12 C05 D03 S10 D11 S04 S03 H08 S06 C07 H11 S08 D08 C09 S07 D05 C08 S09 H07 S02 D04 D01 H10 C03",
           "C10 D02 D06 C01 H03 C04 S12 S11 C02 H06 H13 D10 H12 C11 H04 C13 H01 H02 S13 H09 C12 H05 S05 S01"},
      }},
      {54, false, "opponent", {
          {"D13 C01 S13 C04",
           "H12 S05 H09 H08 D09 S02 C09 S07 C07 C05 H13 C11 S06 D10 C10 C03 S01 C13 H01 D07 S12 S03 D02 D06",
           "S04 D03 H05 H10 H04 D01 H03 S10 D05 D04 S09 H11 C06 H07 H02 H06 D11 C12 D08 D12 S11 C08 C02 S08"},
      }},
      {54, true, "opponent", {
          {"D13 C01 S13 C04",
           "H01 C13 S03 C09 S07 H09 C10 D07 S06 C07 D06 H12 S02 S01 S05 D02 D09 S12 C11 C02 H13 C05 H08 C03",
           "D10 H06 H03 C12 C06 H02 C08 D12 H11 S04 H07 S11 S09 D08 H05 D01 D05 S08 H04 D03 D11 S10 D04 H10"},
      }},
      {123456789, false, "player", {
          {"D13 S06 H12 H07",
           "H03 S13 C12 S01 D01 C08 C02 D06 C10 S08 S04 C07 C03 D11 S05 H05 H09 D07 D09 S02 D10 C13 C04 H06",
           "C01 S07 H04 H11 S09 D12 S03 H08 S11 S10 S12 H10 C06 C05 H01 D08 H02 D05 D04 D03 H13 C09 C11 D02"},
      }},
      {123456789, true, "player", {
          {"D10 D13 S06 H12",
           "C03 C12 D09 S13 H07 S05 C07 C10 H09 C02 S02 H05 C13 C08 H06 D06 S01 D01 D07 S04 D11 S08 C04 H03",
           "H13 D08 D03 C11 H10 H04 D05 H11 C01 C05 C09 H01 S09 S12 S03 D04 H02 D12 S07 C06 H08 D02 S11 S10"},
      }},
  };
  return pinned;
}

std::string Describe(const DealtMatch& match) {
  std::ostringstream text;
  text << "opener " << match.opener << "\n";
  for (const PinnedDeal& deal : match.deals) {
    text << "{\"" << deal.middle << "\",\n \"" << deal.player << "\",\n \"" << deal.opponent << "\"},\n";
  }
  return text.str();
}

TEST(GoldenDeal, NumbersDealTheCardsTheyAlwaysDealt) {
  for (const PinnedMatch& pin : Pinned()) {
    const DealtMatch match = DealMatch(pin.number, pin.fairDeals, static_cast<int>(pin.deals.size()));
    SCOPED_TRACE(::testing::Message() << "match " << pin.number << (pin.fairDeals ? " (fair)" : "") << "\n"
                                      << Describe(match));
    EXPECT_EQ(match.opener, pin.opener);
    for (std::size_t i = 0; i < pin.deals.size(); ++i) {
      EXPECT_EQ(match.deals[i].middle, pin.deals[i].middle) << "deal " << i + 1;
      EXPECT_EQ(match.deals[i].player, pin.deals[i].player) << "deal " << i + 1;
      EXPECT_EQ(match.deals[i].opponent, pin.deals[i].opponent) << "deal " << i + 1;
    }
  }
}

// The Game screen at each difficulty deals a replayed number's first deal exactly as pinned.
class GoldenDealScreenTest : public matchtest::GameScreenFixture {};

TEST_F(GoldenDealScreenTest, ReplayedNumberDealsThePinnedCardsAtEveryDifficulty) {
  for (const PinnedMatch& pin : Pinned()) {
    for (const int difficulty : {0, 1, 2}) {
      if (pin.fairDeals != PlayedStyle(difficulty).fairDeals) continue;
      SCOPED_TRACE(::testing::Message() << "match " << pin.number << " at difficulty " << difficulty);
      prefs_.SetInt("Game Dif", difficulty);
      state_.matchNumber.next = pin.number;
      StartMatch();
      const auto start = Last("matchStart");
      const auto deal = Last("deal");
      ASSERT_TRUE(start && deal);
      EXPECT_EQ(start->Text("opener"), pin.opener);
      EXPECT_EQ(Joined(deal->lists.at("middle")), pin.deals.front().middle);
      EXPECT_EQ(Joined(deal->lists.at("player")), pin.deals.front().player);
      EXPECT_EQ(Joined(deal->lists.at("opponent")), pin.deals.front().opponent);
    }
  }
}

}  // namespace
}  // namespace game
