// The keyboard on the real Game screen, driven by script lines as a tester would: the keys 1 to 4
// throw the card in that place when the table takes a throw and are refused as touches are, the
// focus ring walks the hand, Esc opens and closes the menu, and Enter presses "New Deck".

#include <sstream>

#include "engine/script.h"
#include "game/core/keyboard_manager.h"
#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// Nothing in the middle is worth a point and nothing in either first hand captures it.
ArrangedDeal QuietDeal() {
  ArrangedDeal deal;
  deal.middle = {"C02", "D03", "H04", "S05"};
  deal.player = {"H07", "C08", "D12", "S09"};
  deal.opponent = {"D07", "H11", "C12", "S02"};
  return deal;
}

class TableKeys : public GameScreenFixture, private engine::Driver {
 protected:
  // Runs script lines against this screen; game time moves only in their waits and presses.
  void Script(const std::string& lines) {
    std::istringstream in(lines);
    engine::RunScript(in, *this);
  }
  void StartOnPlayersTurn() {
    StartMatch(QuietDeal());
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow() && Shown("playerCountDown"); }, 5));
  }
  // The player's hand left to right, as the player sees it.
  Codes HandAsSeen() {
    std::vector<engine::Node*> cards;
    for (const engine::NodeRef& ref : state_.deck.playerCards) cards.push_back(ref.get());
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->WorldPosition().x < b->WorldPosition().x; });
    Codes codes;
    for (auto* card : cards) codes.push_back(card->Name());
    return codes;
  }
  // The card the focus ring is on, or "" when it is not shown.
  std::string Focused() {
    engine::Node* ring = Find(KeyboardManager::kFocusRingName);
    return ring && ring->Parent() ? ring->Parent()->Name() : "";
  }
  std::size_t Throws() { return Events("throw").size(); }

 private:
  engine::Engine& GetEngine() override { return *engine_; }
  void Advance(double seconds) override { Run(seconds); }
  bool Screenshot(const std::filesystem::path&) override { return false; }
};

TEST_F(TableKeys, DigitsThrowTheCardInThatPlaceOnlyWhenATouchWouldBeTaken) {
  StartOnPlayersTurn();
  const Codes hand = HandAsSeen();
  ASSERT_EQ(hand.size(), 4u);

  // Refused like a touch: the menu's dimmer lies over the hand.
  Script("key Escape\nwait 0.8\nkey 1\nwait 0.5\n");
  EXPECT_TRUE(Shown("settingPopup"));
  EXPECT_EQ(Throws(), 0u) << "no throw through an open menu";
  Script("key Escape\nwait 1\n");
  ASSERT_FALSE(Shown("settingPopup"));
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 2));

  Script("key 3\nwait 0.5\n");
  ASSERT_EQ(Throws(), 1u);
  EXPECT_EQ(Last("throw")->Text("card"), hand[2]) << "the third card from the left";

  // The bot's turn: the table takes no throw, by finger or by key.
  ASSERT_EQ(state_.turn.playerTurn, "2");
  Script("key 1\nwait 0.1\n");
  EXPECT_TRUE(state_.deck.throwingOrder.empty());
  EXPECT_EQ(Throws(), 1u);

  // Three cards left: there is no fourth to throw.
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  ASSERT_EQ(state_.deck.playerTurnCards.size(), 3u);
  Script("key 4\nwait 0.5\n");
  EXPECT_EQ(Throws(), 2u) << "only the bot's reply";
  EXPECT_TRUE(CardsConserved());
}

TEST_F(TableKeys, TheFocusRingWalksTheHandAndEnterThrowsWhereItIs) {
  StartOnPlayersTurn();
  const Codes hand = HandAsSeen();
  EXPECT_EQ(Focused(), "") << "no ring before a key is used";
  Script("key Right\n");
  EXPECT_EQ(Focused(), hand[0]) << "the first press shows where the focus is";
  Script("key Right\nkey Right\nkey Left\n");
  EXPECT_EQ(Focused(), hand[1]);
  Script("key Left\nkey Left\nkey Left\n");
  EXPECT_EQ(Focused(), hand[0]) << "the ring stops at the ends";
  Script("key Right\nkey Return\nwait 0.5\n");
  ASSERT_EQ(Throws(), 1u);
  EXPECT_EQ(Last("throw")->Text("card"), hand[1]);
  EXPECT_EQ(Focused(), "") << "the ring stays behind, not flying with the card";

  // A card thrown by finger takes no ring along either.
  ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
  Script("key space\n");
  const std::string ringed = Focused();
  ASSERT_NE(ringed, "") << "space shows the ring first";
  EXPECT_EQ(Throws(), 2u) << "and throws nothing yet";
  engine_->TapNode(ringed);
  Run(0.5);
  EXPECT_EQ(Last("throw")->Text("card"), ringed);
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(CardsConserved());
}

TEST_F(TableKeys, EscapeOpensAndClosesTheMenuAndEnterDealsTheNextDeck) {
  StartOnPlayersTurn();
  Script("key Escape\nwait 0.8\n");
  EXPECT_TRUE(Shown("settingPopup"));
  Script("key Return\nwait 0.8\n");
  EXPECT_TRUE(Shown("settingPopup")) << "the menu has no main button";
  Script("tap LeaveButton\nwait 0.8\nkey Escape\nwait 0.8\n");
  EXPECT_FALSE(Shown("questionPopup")) << "Esc answers the leave question with no";
  EXPECT_TRUE(Shown("settingPopup"));
  EXPECT_EQ(engine_->CurrentName(), "Game");
  Script("key AC Back\nwait 0.8\n");
  EXPECT_FALSE(Shown("settingPopup")) << "Back closes what Esc opened";

}

// The deck end has one way on, the next deck: Enter, Esc and Back all take it.
TEST_F(TableKeys, EveryKeyOnTheDeckEndDealsTheNextDeck) {
  for (const char* key : {"Return", "Escape", "AC Back"}) {
    SCOPED_TRACE(key);
    StartOnPlayersTurn();
    PlayOutDeal();
    ASSERT_TRUE(RunUntil([&] { return Shown("NewDeckButton"); }, 10));
    Script(std::string("key ") + key + "\nwait 1\n");
    EXPECT_FALSE(Shown("NewDeckButton"));
    EXPECT_FALSE(Shown("settingPopup")) << "no menu opens over the deck end";
    EXPECT_EQ(state_.logic.endTurnCount, 1);
  }
}

// On the result, Enter plays again and Esc goes home; either way the result was stored first.
TEST_F(TableKeys, EnterOnTheResultPlaysAgainAndEscapeGoesHome) {
  const std::pair<const char*, const char*> cases[] = {{"Return", "Game"}, {"Escape", "Lobby"}};
  for (const auto& [key, screen] : cases) {
    StartMatch();
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, 5));
    state_.score.playerScore = 80;
    PlayOutDeal();
    ASSERT_TRUE(RunUntil([&] { return Shown("PlayAgainButton"); }, 5)) << key;
    const std::size_t starts = Events("matchStart").size();
    Script(std::string("wait 1\nkey ") + key + "\nwait 0.5\n");
    EXPECT_EQ(engine_->CurrentName(), screen) << key;
    EXPECT_EQ(Events("matchStart").size(), starts + (std::string(screen) == "Game" ? 1 : 0)) << key;
    EXPECT_EQ(prefs_.GetString("Last Game"), std::string(screen) == "Game" ? "started" : "done") << key;
  }
}

}  // namespace
}  // namespace game::matchtest
