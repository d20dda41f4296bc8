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
  AppState state;
  state.deck.playerTurnCards = {"C05", "H10", "S02", "D13"};
  state.deck.opponentTurnCards = {"D07", "S05", "C11", "H03"};
  state.deck.cardsInTheMiddle = {"H05"};
  for (const OpponentStyle& style : OpponentStyles()) {
    for (std::string_view side : {"player", "opponent"}) {
      int pistiChances = 0;
      engine::Random random(7);
      const StyleSeat seat{state, side, 51, pistiChances};
      const auto card = style.firstLook(seat, random);
      ASSERT_TRUE(card.has_value()) << style.key << " " << side;
      EXPECT_EQ(*card, side == "player" ? "C05" : "S05") << style.key << " " << side;
    }
  }
  state.deck.cardsInTheMiddle.clear();
  for (const OpponentStyle& style : OpponentStyles()) {
    int pistiChances = 0;
    engine::Random random(7);
    const StyleSeat seat{state, "opponent", 51, pistiChances};
    const auto first = style.firstLook(seat, random);
    if (style.byChance) {
      EXPECT_FALSE(first.has_value()) << style.key;
      const std::string card = style.byChance(seat, random);
      EXPECT_NE(std::find(state.deck.opponentTurnCards.begin(), state.deck.opponentTurnCards.end(), card),
                state.deck.opponentTurnCards.end())
          << style.key << " threw " << card;
    } else {
      ASSERT_TRUE(first.has_value()) << style.key;
      EXPECT_NE(std::find(state.deck.opponentTurnCards.begin(), state.deck.opponentTurnCards.end(), *first),
                state.deck.opponentTurnCards.end())
          << style.key << " threw " << *first;
    }
  }
}

}  // namespace
}  // namespace game
