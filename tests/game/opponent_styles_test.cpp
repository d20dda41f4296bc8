#include "game/opponent/opponent_styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/random.h"

namespace game {
namespace {

// Stored ids live in every player's preferences and history: a row may be added, never renumbered.
TEST(OpponentStylesTest, StoredIdsKeepTheirStyles) {
  struct Case {
    int id;
    std::string_view key, english, turkish;
    bool fairDeals, seatsThePlayer;
  };
  const Case cases[] = {
      {0, "relaxed", "Relaxed", "Rahat", false, false},
      {1, "competitive", "Competitive", "Rekabetçi", false, false},
      {2, "expert", "Expert", "Usta", true, true},
  };
  for (const Case& c : cases) {
    const OpponentStyle* style = StyleWithId(c.id);
    ASSERT_NE(style, nullptr) << c.id;
    EXPECT_EQ(style->key, c.key);
    EXPECT_EQ(style->english, c.english);
    EXPECT_EQ(style->turkish, c.turkish);
    EXPECT_EQ(style->fairDeals, c.fairDeals) << c.key;
    EXPECT_EQ(style->seatsThePlayer, c.seatsThePlayer) << c.key;
    EXPECT_EQ(StyleWithKey(c.key), style);
    EXPECT_EQ(StyleIndex(*style), static_cast<std::size_t>(c.id));
  }
  EXPECT_EQ(StyleWithKey("greedy"), nullptr);
}

// A value written from outside plays relaxed but shows as competitive, and the settings' button
// starts the cycle again from it.
TEST(OpponentStylesTest, StoredValuesNoStyleHasPlayRelaxedAndShowCompetitive) {
  struct Case {
    int stored;
    std::string_view played, shown, next;
  };
  const Case cases[] = {
      {0, "relaxed", "relaxed", "competitive"}, {1, "competitive", "competitive", "expert"},
      {2, "expert", "expert", "relaxed"},        {3, "relaxed", "competitive", "relaxed"},
      {-1, "relaxed", "competitive", "relaxed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleWithId(c.stored) != nullptr, c.stored >= 0 && c.stored <= 2) << c.stored;
    EXPECT_EQ(PlayedStyle(c.stored).key, c.played) << c.stored;
    EXPECT_EQ(ShownStyle(c.stored).key, c.shown) << c.stored;
    EXPECT_EQ(NextStyle(c.stored).key, c.next) << c.stored;
  }
}

// Each style picks from its own seat: the bots take a pile by rank at once and leave an empty pile to
// chance; the expert always names a card of its hand at once.
TEST(OpponentStylesTest, EachStyleChoosesFromTheSeatItPlays) {
  const auto row = [](std::initializer_list<const char*> codes) {
    Hand hand;
    for (const char* code : codes) hand.push_back(*CardOfCode(code));
    return hand;
  };
  MatchState match;
  match.hands[kPlayerSeat] = row({"C05", "H10", "S02", "D13"});
  match.hands[kOpponentSeat] = row({"D07", "S05", "C11", "H03"});
  match.middle.push_back(*CardOfCode("H05"));
  match.faceUp = *CardOfCode("H05");
  match.faceDownTaker = kPlayerSeat;
  for (const OpponentStyle& style : OpponentStyles()) {
    for (const Seat seat : {kPlayerSeat, kOpponentSeat}) {
      int pistiChances = 0;
      engine::Random random(7);
      const auto card = style.firstLook({match, seat, 0, pistiChances}, random);
      ASSERT_TRUE(card.has_value()) << style.key << " " << SideName(seat);
      EXPECT_EQ(CodeOf(*card), seat == kPlayerSeat ? "C05" : "S05") << style.key << " " << SideName(seat);
    }
  }
  match.middle.clear();
  const Hand& hand = match.hands[kOpponentSeat];
  for (const OpponentStyle& style : OpponentStyles()) {
    int pistiChances = 0;
    engine::Random random(7);
    const StyleSeat seat{match, kOpponentSeat, 0, pistiChances};
    const auto first = style.firstLook(seat, random);
    if (style.byChance) {
      EXPECT_FALSE(first.has_value()) << style.key;
      const auto card = style.byChance(seat, random);
      ASSERT_TRUE(card.has_value()) << style.key;
      EXPECT_TRUE(hand.contains(*card)) << style.key << " threw " << CodeOf(*card);
    } else {
      ASSERT_TRUE(first.has_value()) << style.key;
      EXPECT_TRUE(hand.contains(*first)) << style.key << " threw " << CodeOf(*first);
    }
  }
}

}  // namespace
}  // namespace game
