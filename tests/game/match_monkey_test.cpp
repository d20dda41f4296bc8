// Whole matches under a storm of touches: anywhere on the screen, on any card's name and on every
// button, at any moment. The table must never lose or double a card, and matches must still end.

#include <random>
#include <set>

#include "game/model/card_code.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

class MonkeyTest : public GameScreenFixture {};

// What the trace says about one deal: every card thrown once, the sides taking turns, and all 52
// cards reaching a pile when the deal ends.
void CheckDeals(const std::vector<Event>& events, int& dealsChecked) {
  std::set<std::string> thrown;
  std::string lastSide;
  int taken = 0;
  for (const Event& e : events) {
    if (e.ev == "deal") {
      thrown.clear();
      lastSide.clear();
      taken = 0;
    } else if (e.ev == "throw") {
      EXPECT_TRUE(thrown.insert(e.Text("card")).second) << e.Text("card") << " thrown twice at " << e.Text("t");
      EXPECT_NE(e.Text("side"), lastSide) << "a side threw twice in a row at " << e.Text("t");
      lastSide = e.Text("side");
    } else if (e.ev == "capture") {
      taken += e.Int("cards");
    } else if (e.ev == "dealEnd") {
      EXPECT_EQ(thrown.size(), 48u) << "at " << e.Text("t");
      if (!e.Text("lastTaken").empty()) {
        EXPECT_EQ(taken + e.Int("finalCards"), 52) << "at " << e.Text("t");
      }
      ++dealsChecked;
    }
  }
}

TEST_F(MonkeyTest, TapsAnywhereNeverBreakTheTableAndMatchesStillEnd) {
  std::mt19937 monkey(20240611);
  std::vector<std::string> names = {"UNCard",         "NewDeckButton",        "PlayAgainButton",  "HomeButton",
                                    "PlayButton",     "ThreeCardCloseButton", "MenuButton",       "MenuCloseButton",
                                    "SoundButton",    "LeaveButton",          "QuestionNoButton", "endTurnBlack",
                                    "MiddleContainer"};
  for (const std::string& code : CodesOf(GenerateDeck())) names.push_back(code);
  const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(monkey) < p; };
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(monkey); };

  long long framesChecked = 0;
  onFrame_ = [&] {
    if (engine_->CurrentName() != "Game") {
      // Whatever took the monkey away from the table, it comes back to play.
      if (engine_->CurrentName() == "Lobby") {
        engine_->TapNode("PlayButton");
      } else {
        engine_->LoadScreen("Lobby");
      }
      return;
    }
    if (!state_.deck.firstTurn && !state_.deck.lastProtection) {
      ++framesChecked;
      ASSERT_TRUE(CardsConserved()) << "at " << engine_->Time();
    }
    // Asked whether to leave, it thinks a while and mostly stays.
    if (Shown("questionPopup")) {
      if (chance(0.05)) engine_->TapNode(chance(0.99) ? "QuestionNoButton" : "QuestionYesButton");
      return;
    }
    if (chance(0.3)) {
      engine_->Tap({std::uniform_real_distribution<float>(-2.8f, 2.8f)(monkey),
                    std::uniform_real_distribution<float>(-5.f, 5.f)(monkey)});
    }
    if (chance(0.2)) engine_->TapNode(names[pick(names.size())]);
    // Now and then a control is hammered: several touches in the same frame.
    if (chance(0.03)) {
      const std::string& name = names[pick(names.size())];
      for (int i = 0; i < 3; ++i) engine_->TapNode(name);
    }
    const Codes& hand = state_.deck.playerTurnCards;
    if (!hand.empty() && chance(0.05)) engine_->TapNode(hand[pick(hand.size())]);
  };

  StartMatch();
  const bool ended = RunUntil([&] { return matchesEnded_ >= 3 || HasFailure(); }, 3 * 3600);
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(ended) << Events("matchEnd").size() << " matches ended";
  EXPECT_GT(framesChecked, 10000);

  int dealsChecked = 0;
  CheckDeals(Events(), dealsChecked);
  EXPECT_GE(dealsChecked, 6);
  EXPECT_FALSE(log_.Contains("Player Does not have Card!"));
  EXPECT_FALSE(log_.Contains("There Was Problem With Deck!"));
}

}  // namespace
}  // namespace game::matchtest
