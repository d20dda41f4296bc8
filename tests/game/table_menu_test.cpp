// The in-game menu on a real Game screen: its sound switch, the leave question and the dimmers
// that keep touches off the table while a popup is open.

#include <string>
#include <vector>

#include "game/lobby/in_game_settings.h"
#include "game/table/three_card_manager.h"
#include "tests/game/scene_boxes.h"
#include "tests/game/table_fixture.h"

namespace game::testing {
namespace {

using InGameMenu = TableFixture;

// Each case begins with a stored value and a new match and taps the switch twice. The setting and
// the picture are checked after both taps, so they cannot drift apart.
TEST_F(InGameMenu, TheSoundSwitchTurnsSoundOffAndOnAgain) {
  struct Case {
    int stored;
    int afterOne, afterTwo;
  };
  // Only 1 counts as on. A stored 5 is treated as off, so the first tap writes 1 and the second 0,
  // just as it goes from a stored 0.
  for (const Case& c : std::vector<Case>{{1, 0, 1}, {0, 1, 0}, {5, 1, 0}}) {
    prefs_.SetInt("Master Volume", c.stored);
    StartMatch();
    Tap("MenuButton", 0.7);
    ASSERT_TRUE(Shown("settingPopup"));
    EXPECT_TRUE(Shown("settingBlack"));
    Tap("SoundButton", 0.1);
    // The menu is still open here, so the setting is written by the tap itself and not when the
    // menu closes.
    EXPECT_EQ(prefs_.GetInt("Master Volume"), c.afterOne) << c.stored;
    EXPECT_EQ(SpriteOf("SoundButton"), c.afterOne ? "Images/SmallSetting/SmallSettingSoundOn"
                                                  : "Images/SmallSetting/SmallSettingSoundOff");
    Tap("SoundButton", 0.1);
    EXPECT_EQ(prefs_.GetInt("Master Volume"), c.afterTwo) << c.stored;
    EXPECT_EQ(SpriteOf("SoundButton"), c.afterTwo ? "Images/SmallSetting/SmallSettingSoundOn"
                                                  : "Images/SmallSetting/SmallSettingSoundOff");
  }
}

TEST_F(InGameMenu, TheLeaveQuestionAsksInTheStoredLanguageAndNoKeepsTheMatch) {
  struct Case {
    std::string language, question, yes, no;
  };
  const std::vector<Case> cases{
      {"TR", "Oyundan Ayrılmak İstediğine Emin misin?", "Evet", "Hayır"},
      {"ENG", "Are You Sure You Want to Leave The Game?", "Yes", "No"},
  };
  for (const Case& c : cases) {
    // Stored before the match starts, so the screen is built with this language already in place.
    prefs_.SetString("Game Language", c.language);
    StartMatch();
    Tap("MenuButton", 0.7);
    Tap("LeaveButton", 0.7);
    ASSERT_TRUE(Shown("questionPopup")) << c.language;
    EXPECT_TRUE(Shown("questionBlack"));
    // A scale of 1 shows that the opening animation has run to its end within the 0.7 s.
    EXPECT_NEAR(Find("questionPopup")->LocalScale().x, 1.f, 1e-3);
    EXPECT_EQ(TextOf("questionTxt"), c.question);
    EXPECT_EQ(ShadowedTextOf("questionYes"), c.yes);
    EXPECT_EQ(ShadowedTextOf("questionNo"), c.no);

    // No takes away the question and its own dimmer only. The menu beneath has a dimmer of its own
    // and needs its own close.
    Tap("QuestionNoButton", 0.5);
    EXPECT_FALSE(Shown("questionPopup")) << c.language;
    EXPECT_FALSE(Shown("questionBlack")) << c.language;
    EXPECT_TRUE(Shown("settingPopup")) << "the menu stays open behind the question";
    Tap("MenuCloseButton", 0.5);
    EXPECT_FALSE(Shown("settingPopup"));
    EXPECT_FALSE(Shown("settingBlack"));
    EXPECT_EQ(engine_->CurrentName(), "Game");
  }
}

// Every question of the game answers No on the left and Yes on the right (the lobby's tutorial
// offer does the same).
TEST_F(InGameMenu, TheLeaveQuestionAnswersNoOnTheLeftAndYesOnTheRight) {
  StartMatch();
  Tap("MenuButton", 0.7);
  Tap("LeaveButton", 1.0);
  ASSERT_TRUE(Shown("questionPopup"));
  EXPECT_TRUE(LeftOfOnOneLine(BoxOf(*Find("QuestionNoButton")), BoxOf(*Find("QuestionYesButton"))))
      << BoxOf(*Find("QuestionNoButton")) << " then " << BoxOf(*Find("QuestionYesButton"));
}

// One overlay at a time: the menu closes the three face-down cards, and three cards taken while the
// menu is open wait until it closes. No frame shows both.
TEST_F(InGameMenu, TheMenuAndTheThreeCardsNeverShowTogether) {
  const auto both = [&] { return Shown("settingPopup") && Shown("ThreeCardContainer"); };
  const auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Run(1.0 / 60);
      ASSERT_FALSE(both()) << "the menu and the three cards are open together";
    }
  };
  StartMatch();
  run(2.5);
  // Taken just before the menu opens (a key throws, a finger opens the menu): the cards wait.
  Get<ThreeCardManager>().ShowThreeCards();
  run(0.1);
  Get<InGameSettings>().SettingsToggleButton();
  run(1.0);
  EXPECT_TRUE(Shown("settingPopup"));
  EXPECT_FALSE(Shown("ThreeCardContainer"));
  Tap("MenuCloseButton", 0);
  run(1.5);
  EXPECT_FALSE(Shown("settingPopup"));
  EXPECT_TRUE(Shown("ThreeCardContainer")) << "the cards are shown once the menu is gone";

  // Open first, the cards close for the menu (Esc on the table opens it).
  engine_->PressKey(engine::Key::Escape);
  run(1.0);
  EXPECT_FALSE(Shown("ThreeCardContainer")) << "Esc closes the topmost, the three cards";
  Get<ThreeCardManager>().ShowThreeCards();
  run(1.0);
  ASSERT_TRUE(Shown("ThreeCardContainer"));
  Get<InGameSettings>().SettingsToggleButton();
  run(1.0);
  EXPECT_TRUE(Shown("settingPopup"));
  EXPECT_FALSE(Shown("ThreeCardContainer"));
}

TEST_F(InGameMenu, YesLeavesForTheLobbyAtOnceWithoutFinishingTheMatch) {
  StartMatch();
  Tap("MenuButton", 0.7);
  Tap("LeaveButton", 0.7);
  // TapNode with a single frame after it, where the other taps wait longer: a fade or delay before
  // the lobby would fail the next check.
  engine_->TapNode("QuestionYesButton");
  Run(1.0 / 60);
  EXPECT_EQ(engine_->CurrentName(), "Lobby");
  // Leaving in the middle of a match must not be counted as a win.
  EXPECT_EQ(prefs_.GetInt("Win Count"), 0);
}

TEST_F(InGameMenu, AnOpenPopupsDimmerKeepsTouchesOffTheHand) {
  StartMatch();
  // The hand has to be at rest, since the point touched below is taken once from the card's
  // position and used three times.
  Run(2.5);
  ASSERT_FALSE(state_.deck.playerCards.empty());
  engine::Node* card = state_.deck.playerCards.front().get();
  ASSERT_NE(card, nullptr);
  const engine::Vec2 at = card->WorldPosition().xy();
  EXPECT_EQ(engine_->HitTest(at), card);
  Tap("MenuButton", 0.7);
  // The same point now yields no node at all, although the card has not moved. Once the menu is
  // closed it must yield the card again, so a dimmer that lingered unseen would be caught.
  EXPECT_EQ(engine_->HitTest(at), nullptr);
  Tap("MenuCloseButton", 0.5);
  EXPECT_EQ(engine_->HitTest(at), card);
}

}  // namespace
}  // namespace game::testing
