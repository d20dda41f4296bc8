// The lobby on the headless engine: the first-run tutorial offer and the popup order after it, the
// level widget and the level-up popup, the win-streak badge, the short counts and the play button.

#include <gtest/gtest.h>

#include <string>

#include "game/profile/level_manager.h"
#include "tests/game/lobby_fixture.h"
#include "tests/game/scene_boxes.h"

namespace game {
namespace {

// Stored preferences are the input of these tests: each one writes prefs_ first and only then
// calls StartRun, then moves time on with Run or Tap and reads the scene, the state and the
// preferences back.
class LobbyTest : public testing::LobbyFixture {
 protected:
  // Without a call to OfferAlreadyAnswered a run opens the tutorial offer, which holds back the
  // level-up popup.
  void SetUp() override { SeedFirstLaunch(); }
  // A player who has seen the tutorial offer before, so the popup order runs at once.
  void OfferAlreadyAnswered() { prefs_.SetString("Tutorial", "Know"); }
  // The level follows from the sum of both counts: one level for each full ten, plus one. 6 + 4 =
  // 10 gives level 2, while 5 + 4 = 9 is still level 1.
  void SetCounts(int pisti, int wins) {
    prefs_.SetInt("Pisti Count", pisti);
    prefs_.SetInt("Win Count", wins);
  }
  int Played(const std::string& clip) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise, so a clip played twice counts as 2.
    for (const auto& sound : Eng().PlayedSounds()) count += sound.clip == clip;
    return count;
  }
};

TEST_F(LobbyTest, FirstRunOffersTheTutorialAndNoThenRunsThePopupOrder) {
  SetCounts(6, 4);  // level 2, never celebrated
  StartRun();
  Run(1);
  // The offer is recorded as soon as it opens; the answer then replaces "Opened" with "Know" for
  // No or "Started" for Yes.
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Opened");
  ASSERT_TRUE(Shown("tutorialPopup"));
  EXPECT_TRUE(Shown("tutorialBlack"));
  EXPECT_EQ(TextOf("tutorialPopup/Txt"), "Would You Like To Play Tutorial Game?");
  EXPECT_EQ(TextOf("LogoutYes/Txt"), "Yes");
  EXPECT_EQ(TextOf("LogoutYes/Txt/Sub"), "Yes");
  EXPECT_EQ(TextOf("LogoutNo/Txt"), "No");
  EXPECT_FLOAT_EQ(Find("tutorialPopup")->LocalScale().x, 1.f);
  // While the offer waits nothing else opens.
  Run(5);
  EXPECT_FALSE(Shown("levelPopup"));
  // The level is not stored while the offer waits, so the celebration is still due after the
  // answer.
  EXPECT_EQ(prefs_.GetInt("Last Level"), 0);

  // One frame is enough for the answer to be stored; the popup shrinks afterwards. Counted from
  // the tap, it is still visible after about 0.32 s, gone by 0.47 s, and the level-up popup is
  // open by 0.72 s.
  Tap("LogoutNo", 1.f / 60);
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Know");
  Run(0.3);
  EXPECT_TRUE(Shown("tutorialPopup")) << "still shrinking";
  Run(0.15);
  EXPECT_FALSE(Shown("tutorialPopup"));
  EXPECT_FALSE(Shown("tutorialBlack"));
  EXPECT_FALSE(Shown("levelPopup")) << "the level check waits 0.2 s";
  Run(0.25);
  ASSERT_TRUE(Shown("levelPopup"));
  // The celebrated level is stored while the popup is still open, not when it is closed.
  EXPECT_EQ(prefs_.GetInt("Last Level"), 2);
  EXPECT_EQ(TextOf("levelText"), "2");
  EXPECT_EQ(TextOf("levelText/Sub"), "2");
  EXPECT_EQ(SpriteOf("LowerText"), "Images/LandingScreen/LevelUpENG");
  EXPECT_EQ(TextOf("tapToClose"), "Tap to Close");
  EXPECT_EQ(Played("applause"), 1);
  EXPECT_EQ(Played("winGame"), 1);
  // The flag stays false as long as the popup is open and turns true once it has closed.
  EXPECT_FALSE(State().lobby.levelPassed);

  // The burst keeps turning a degree every 0.05 s.
  const float before = Find("BurstLevel")->LocalRotation();
  // One second holds 20 steps of 0.05 s, hence 20 degrees; the tolerance leaves room for a step
  // falling just inside or outside the measured span.
  Run(1);
  EXPECT_NEAR(Find("BurstLevel")->LocalRotation() - before, 20.f, 1.5f);

  Tap("levelBlack", 0.45);
  EXPECT_FALSE(Shown("levelPopup"));
  EXPECT_FALSE(Shown("levelBlack"));
  EXPECT_TRUE(State().lobby.levelPassed);
  EXPECT_FALSE(Eng().Busy()) << "no endless animation is left behind a closed popup";
}

TEST_F(LobbyTest, AnsweringNoTwiceWhileTheOfferShrinksCelebratesOnce) {
  SetCounts(10, 0);
  StartRun();
  Run(1);
  // The second tap comes 0.1 s after the first, while the popup is still shrinking and can still
  // be hit. The 1.5 s after it cover the rest of the shrinking and the wait before the level
  // check.
  Tap("LogoutNo", 0.1);
  Tap("LogoutNo", 1.5);
  EXPECT_TRUE(Shown("levelPopup")) << "a second level check would close it again";
  EXPECT_EQ(Played("applause"), 1);
}

TEST_F(LobbyTest, TurkishOfferAndLevelUpTexts) {
  // Seeds again over what SetUp wrote, this time with a Turkish locale. No "Game Language" is set
  // here, so the texts depend on the locale alone.
  SeedFirstLaunch("tr_TR.UTF-8");
  SetCounts(10, 0);
  StartRun();
  Run(1);
  EXPECT_EQ(TextOf("tutorialPopup/Txt"), "Hızlı Bir Pişti Eğitimine Ne Dersin?");
  EXPECT_EQ(TextOf("LogoutYes/Txt"), "Evet");
  EXPECT_EQ(TextOf("LogoutNo/Txt/Sub"), "Hayır");
  EXPECT_EQ(TextOf("PlayButton/Txt"), "OYNA");
  Tap("LogoutNo", 1.5);
  ASSERT_TRUE(Shown("levelPopup"));
  EXPECT_EQ(SpriteOf("LowerText"), "Images/LandingScreen/LevelUpTR");
  EXPECT_EQ(TextOf("tapToClose"), "Tıkla Kapat");
}

// The offer answers as every question of the game does: No on the left, Yes on the right.
TEST_F(LobbyTest, TheOfferAnswersNoOnTheLeftAndYesOnTheRight) {
  StartRun();
  Run(1);
  ASSERT_TRUE(Shown("tutorialPopup"));
  const testing::Box no = testing::BoxOf(*Find("LogoutNo")), yes = testing::BoxOf(*Find("LogoutYes"));
  EXPECT_TRUE(testing::LeftOfOnOneLine(no, yes)) << no << " then " << yes;
}

TEST_F(LobbyTest, YesOpensTheTutorialAndTheRunShowsNoAutomaticPopupAfterwards) {
  SetCounts(10, 0);
  StartRun();
  Run(1);
  Tap("LogoutYes", 1.f / 60);
  EXPECT_EQ(Eng().CurrentName(), "Tutorial");
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Started");

  ReturnToLobby();
  Run(3);
  EXPECT_FALSE(Shown("tutorialPopup"));
  EXPECT_FALSE(Shown("levelPopup"));
  // The counts make level 2, yet nothing is stored: a skipped popup does not use up its
  // celebration.
  EXPECT_EQ(prefs_.GetInt("Last Level"), 0);
}

TEST_F(LobbyTest, LevelUpPopupOnlyForANewLevelFromTwoTo999) {
  struct Case {
    int pisti, wins, lastLevel;
    bool popup;
    int storedLastLevel;
  };
  // A popup needs a level above the stored one and within 2 to 999. In the last row 60005 gives
  // level 6001, which is above 998 but out of range, so 998 stays stored.
  const Case cases[] = {
      {6, 4, 0, true, 2},         // level 2 reached for the first time
      {5, 4, 0, false, 0},        // level 1 never celebrates
      {10, 0, 2, false, 2},       // level 2 was celebrated in an earlier run
      {25, 4, 2, true, 3},        // level 3
      {9980, 9, 0, true, 999},    // the last level with a popup
      {9990, 0, 0, false, 0},     // level 1000
      {60000, 5, 998, false, 998},
  };
  // Preferences carry over from one case to the next, so each pass rewrites every value it depends
  // on before it starts a new run.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pisti) + " + " + std::to_string(c.wins) + ", last " + std::to_string(c.lastLevel));
    OfferAlreadyAnswered();
    SetCounts(c.pisti, c.wins);
    prefs_.SetInt("Last Level", c.lastLevel);
    StartRun();
    Run(1);
    EXPECT_EQ(Shown("levelPopup"), c.popup);
    EXPECT_EQ(prefs_.GetInt("Last Level"), c.storedLastLevel);
    // With no popup due, the level check counts as passed straight away.
    EXPECT_EQ(State().lobby.levelPassed, !c.popup);
    EXPECT_FALSE(Shown("tutorialPopup"));
  }
}

TEST_F(LobbyTest, LevelWidgetShowsLevelNextLevelAndProgress) {
  struct Case {
    int pisti, wins;
    std::string now, next;
    float fill;
    bool atCap;
  };
  // The fill is the last digit of the sum in tenths: 12 + 7 = 19 is level 2 with 0.9, and 15 + 5 =
  // 20 is level 3 with an empty bar. From 9990 on the widget stays at "999" and swaps its active
  // bar for the end bar.
  const Case cases[] = {
      {0, 0, "1", "2", 0.f, false},     {12, 7, "2", "3", 0.9f, false},  {15, 5, "3", "4", 0.f, false},
      {9989, 0, "999", "1000", 0.9f, false}, {9990, 0, "999", "", 0.f, true}, {50000, 3, "999", "", 0.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pisti) + " + " + std::to_string(c.wins));
    OfferAlreadyAnswered();
    SetCounts(c.pisti, c.wins);
    prefs_.SetInt("Last Level", 100000);  // keeps the level-up popup out of the way
    StartRun();
    Run(0.5);
    EXPECT_EQ(TextOf("levelNow"), c.now);
    EXPECT_EQ(TextOf("levelNow/Sub"), c.now);
    EXPECT_EQ(Shown("levelNextContainer"), !c.atCap);
    EXPECT_EQ(Shown("levelActiveBar"), !c.atCap);
    EXPECT_EQ(Shown("levelEndBar"), c.atCap);
    // At the cap the next level is hidden, so there is a next level and a fill to compare only
    // below it.
    if (!c.atCap) {
      EXPECT_EQ(TextOf("levelNext"), c.next);
      EXPECT_NEAR(Find("levelBar")->image->fill, c.fill, 1e-4);
    }
  }
}

TEST(LevelManagerTest, FillRateIsAWholeNumberOfTenthsAndAnythingElseIsNothing) {
  struct Case {
    const char* text;
    int value;
  };
  // The whole text has to be a number: blanks around it are accepted, but "5a" and "3.5" give 0
  // rather than their leading digits. The eleven-digit value does not fit a 32-bit int and also
  // gives 0, while a minus sign is kept.
  const Case cases[] = {{"7", 7}, {"0", 0}, {" 4 ", 4}, {"10", 10}, {"", 0},  {"x", 0},
                        {"5a", 0}, {"3.5", 0}, {"-", 0}, {"99999999999", 0}, {"-3", -3}};
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(LobbyTest, StreakBadgeFliesInOnceForANewStreakAndStaysStillAfterwards) {
  OfferAlreadyAnswered();
  // No "Win Streak Pre" is written here, which makes 3 a new streak.
  prefs_.SetInt("Win Streak", 3);
  prefs_.SetString("Last Game", "done");
  StartRun();
  ASSERT_TRUE(Shown("winStreakContainer"));
  for (const char* label : {"winStreakTxt", "winStreakSubTxt"}) {
    EXPECT_EQ(TextOf(label), "3");
    // Before any time has run the labels stand at five times their size and fully transparent, the
    // start of the flight.
    EXPECT_FLOAT_EQ(Find(label)->LocalScale().x, 5.f) << label;
    EXPECT_FLOAT_EQ(Find(label)->text->color.a, 0.f) << label;
  }
  // The streak is marked as shown before the animation has played, so returning to the lobby finds
  // both values equal and shows the badge at rest.
  EXPECT_EQ(prefs_.GetInt("Win Streak Pre"), 3);
  Run(0.3 + 0.05);
  EXPECT_GT(Find("winStreakTxt")->LocalScale().x, 1.f) << "shrinking in";
  Run(0.5);
  for (const char* label : {"winStreakTxt", "winStreakSubTxt"}) {
    EXPECT_FLOAT_EQ(Find(label)->LocalScale().x, 1.f) << label;
    EXPECT_FLOAT_EQ(Find(label)->text->color.a, 1.f) << label;
  }

  ReturnToLobby();
  ASSERT_TRUE(Shown("winStreakContainer"));
  EXPECT_EQ(TextOf("winStreakTxt"), "3");
  EXPECT_FLOAT_EQ(Find("winStreakTxt")->LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(Find("winStreakSubTxt")->text->color.a, 1.f);
}

TEST_F(LobbyTest, AMatchLeftUnfinishedLosesTheStreak) {
  OfferAlreadyAnswered();
  // Both values are equal and the streak is above zero, so only the "started" mark can take the
  // badge away.
  prefs_.SetInt("Win Streak", 4);
  prefs_.SetInt("Win Streak Pre", 4);
  prefs_.SetString("Last Game", "started");
  StartRun();
  Run(0.5);
  EXPECT_FALSE(Shown("winStreakContainer"));
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 0);
  EXPECT_EQ(prefs_.GetInt("Win Streak Pre"), 0);
  EXPECT_EQ(State().stats.winStreak, 0);
}

TEST_F(LobbyTest, LobbyShowsProfileAndShortCountsInTheStoredLanguage) {
  struct Case {
    const char* language;
    int pisti, wins;
    std::string pistiText, winText, play;
  };
  // Thousands keep one decimal, which is dropped when it is zero: 1234 becomes 1.2 and 1000
  // becomes 1, while 999 stays as it is. The suffix follows the language, and the unknown "XX"
  // falls back to English.
  const Case cases[] = {{"ENG", 1234, 5, "1.2 K", "5", "PLAY"},
                        {"TR", 1234, 100500, "1.2 B", "100.5 B", "OYNA"},
                        {"XX", 1000, 999, "1 K", "999", "PLAY"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    OfferAlreadyAnswered();
    prefs_.SetString("Game Language", c.language);
    prefs_.SetString("Player Avatar", "13");
    prefs_.SetString("Player Name", "Çağlayan");
    prefs_.SetInt("Last Level", 100000);
    SetCounts(c.pisti, c.wins);
    StartRun();
    Run(0.2);
    EXPECT_EQ(TextOf("playerPisti"), c.pistiText);
    EXPECT_EQ(TextOf("playerPisti/Sub"), c.pistiText);
    EXPECT_EQ(TextOf("playerWin"), c.winText);
    EXPECT_EQ(TextOf("PlayButton/Txt"), c.play);
    EXPECT_EQ(TextOf("PlayerNameTxt"), "Çağlayan");
    EXPECT_EQ(SpriteOf("playerPicture"), "Images/Avatars/13");
    const engine::Color bg = Find("landingBg")->image->color;
    // The channels are 24, 105 and 18 out of 255.
    EXPECT_NEAR(bg.r, 0.09411765f, 1e-6);
    EXPECT_NEAR(bg.g, 0.4117647f, 1e-6);
    EXPECT_NEAR(bg.b, 0.07058824f, 1e-6);
    EXPECT_FLOAT_EQ(bg.a, 1.f);
  }
}

TEST_F(LobbyTest, PlayCopiesTheProfilePicksABotAndOpensTheGame) {
  OfferAlreadyAnswered();
  prefs_.SetString("Player Name", "Deniz");
  prefs_.SetString("Player Avatar", "4");
  prefs_.SetInt("Last Level", 100000);
  // 30 + 2 = 32 is level 4, the rank expected below for both sides.
  SetCounts(30, 2);
  StartRun();
  Run(0.2);
  Tap("PlayButton", 1.f / 60);
  EXPECT_EQ(Eng().CurrentName(), "Game");
  const ProfileState& profile = State().profile;
  EXPECT_EQ(profile.playerName, "Deniz");
  EXPECT_EQ(profile.playerAvatar, "4");
  EXPECT_EQ(profile.playerRank, "4");
  // The test does not fix which bot is picked, so it only asks for some name.
  EXPECT_FALSE(profile.opponentName.empty());
  EXPECT_EQ(profile.opponentRank, "4") << "no streak: the bot is at the player's level";
}

}  // namespace
}  // namespace game
