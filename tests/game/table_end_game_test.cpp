// The match decided on a real Game screen: the win and loss popups' texts, what is recorded, the
// review prompt after a strong win and the interstitial before a loss.

#include <string>
#include <tuple>
#include <vector>

#include "game/match/game_logic.h"
#include "tests/game/scene_boxes.h"
#include "tests/game/table_fixture.h"

namespace game::testing {
namespace {

class EndOfMatch : public TableFixture {
 protected:
  void Win(int playerPisti) { Get<GameLogic>().Decide({true, 58, playerPisti, 51, 1}); }
  void Lose(int playerPisti) { Get<GameLogic>().Decide({false, 44, playerPisti, 53, 2}); }
};

TEST_F(EndOfMatch, PopupTextsFollowTheStoredLanguageAndShowBothSidesResults) {
  struct Case {
    std::string language;
    bool won;
    std::string title, playAgain;
  };
  // Only the exact code "TR" gives Turkish: "DE" and the lower-case "tr" both fall back to
  // English.
  const std::vector<Case> cases{{"TR", true, "Kazandınız!", "Tekrar Oyna"},
                                {"ENG", true, "You Won!", "Play Again"},
                                {"DE", true, "You Won!", "Play Again"},
                                {"TR", false, "Kaybettiniz :(", "Tekrar Oyna"},
                                {"ENG", false, "You Lost :(", "Play Again"},
                                {"tr", false, "You Lost :(", "Play Again"}};
  for (const Case& c : cases) {
    // Stored before the screen loads, so the whole match, popup included, runs under this
    // language.
    prefs_.SetString("Game Language", c.language);
    StartMatch();
    const std::string kind = c.won ? "Win" : "Lose";
    const std::string trace = c.language + " " + kind;
    c.won ? Win(2) : Lose(2);
    // No frame has run since the routine was started, so the flag must be set before its first
    // wait. The table counts as finished well before the popup is visible.
    EXPECT_TRUE(state_.logic.gameEnd) << trace;
    Run(0.1);
    EXPECT_FALSE(Shown("end" + kind + "Popup")) << trace;
    // Six frames have passed without a popup; after 72 more, about 1.3 seconds in all, it must be
    // open and grown to full scale.
    Run(1.2);
    // An assertion rather than an expectation, because the scale check below dereferences the node
    // that Find returns.
    ASSERT_TRUE(Shown("end" + kind + "Popup")) << trace;
    EXPECT_TRUE(Shown("endGameBg")) << trace;
    EXPECT_NEAR(Find("end" + kind + "Popup")->LocalScale().x, 1.f, 1e-3) << trace;

    // ShadowedTextOf adds a note to the text when the label and its shadow differ, so each
    // comparison here checks both.
    EXPECT_EQ(ShadowedTextOf("popup" + kind + "Title"), c.title) << trace;
    EXPECT_EQ(ShadowedTextOf(c.won ? "endWinPopup/PlayAgainButton/Txt" : "buttonLoseText"), c.playAgain) << trace;
    EXPECT_EQ(ShadowedTextOf("player" + kind + "Name"), "Ayşe") << trace;
    EXPECT_EQ(ShadowedTextOf("opponent" + kind + "Name"), "Kemal") << trace;
    // Names, levels and pictures come from the profile StartMatch fills in: level 5 and picture 3
    // for the player, 7 and 12 for the bot.
    EXPECT_EQ(ShadowedTextOf("player" + kind + "Normal/Txt"), "Lvl 5") << trace;
    EXPECT_EQ(ShadowedTextOf("opponent" + kind + "Normal/Txt"), "Lvl 7") << trace;
    EXPECT_EQ(SpriteOf("player" + kind + "Picture"), "Images/Avatars/3") << trace;
    EXPECT_EQ(SpriteOf("opponent" + kind + "Picture"), "Images/Avatars/12") << trace;
    EXPECT_EQ(ShadowedTextOf("player" + kind + "Score"), c.won ? "58" : "44") << trace;
    EXPECT_EQ(ShadowedTextOf("opponent" + kind + "Score"), c.won ? "51" : "53") << trace;
    EXPECT_EQ(ShadowedTextOf("player" + kind + "PistiScore"), "2") << trace;
    EXPECT_EQ(ShadowedTextOf("opponent" + kind + "PistiScore"), c.won ? "1" : "2") << trace;
  }
}

// The longest names a player may type, in the widest capitals, and the highest levels keep inside
// the panel's inner line and apart from each other on both popups.
TEST_F(EndOfMatch, TheLongestNamesAndLevelsKeepInsideThePanel) {
  for (const bool won : {true, false}) {
    for (const char* name : {"WWWWWWWWWWWWWWWW", "ĞÜŞİÖÇ MMMMMMMMM"}) {
      SCOPED_TRACE(std::string(won ? "win " : "loss ") + name);
      StartMatch();
      state_.profile.playerName = name;
      state_.profile.opponentName = "Çağlayan";
      state_.profile.playerRank = state_.profile.opponentRank = "999";
      won ? Win(2) : Lose(2);
      Run(2.5);
      const std::string kind = won ? "Win" : "Lose";
      // The panel's cream body lies inside its painted frame, as in every large panel of the game.
      const testing::Box panel = testing::BoxOf(*Find(kind + "Panel"));
      const float inset = 0.06f * panel.Width();
      const testing::Box body{panel.left + inset, panel.right - inset, panel.bottom, panel.top};
      for (const std::string side : {"player", "opponent"}) {
        const engine::Node* label = Find(side + kind + "Name");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(testing::Inside(testing::BoxOf(*label), body)) << side << " " << testing::BoxOf(*label);
        EXPECT_EQ(ShadowedTextOf(side + kind + "Normal/Txt"), "Lvl 999");
        EXPECT_TRUE(testing::Inside(testing::BoxOf(*Find(side + kind + "Normal/Txt")),
                                    testing::BoxOf(*Find(side + kind + "Normal"))));
      }
      EXPECT_FALSE(testing::Overlap(testing::BoxOf(*Find("player" + kind + "Name")),
                                    testing::BoxOf(*Find("opponent" + kind + "Name"))));
    }
  }
}

TEST_F(EndOfMatch, AWinRecordsPistiWinAndStreakFinishesTheMatchAndCelebrates) {
  prefs_.SetInt("Pisti Count", 10);
  prefs_.SetInt("Win Count", 4);
  prefs_.SetInt("Win Streak", 2);
  prefs_.SetInt("Win Streak Pre", 2);
  StartMatch();
  // Opening the match marks it "started"; without this check, the "done" below would not prove
  // that the win changed it.
  ASSERT_EQ(prefs_.GetString("Last Game"), "started");
  Win(3);
  Run(2.5);
  // The popup's pisti argument is added to the stored total, 10 + 3 = 13, while the win count and
  // the streak grow by one.
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 13);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 5);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 3);
  EXPECT_EQ(state_.stats.winStreak, 3);
  // A win leaves this second streak value at 2; the loss test below shows it reset to 0.
  EXPECT_EQ(prefs_.GetInt("Win Streak Pre"), 2);
  EXPECT_EQ(prefs_.GetString("Last Game"), "done");
  // Crowns and trumpets have popped up and settled; three fireworks went off.
  for (const char* piece : {"goldCrown", "oliveCrown", "trumpetLeft", "trumpetRight"}) {
    EXPECT_NEAR(Find(piece)->LocalScale().x, 1.f, 1e-3) << piece;
  }
  for (const char* place : {"pos1", "pos2", "pos3"}) {
    ASSERT_EQ(Find(place)->Children().size(), 1u) << place;
    EXPECT_TRUE(Find(place)->Children().front()->Active()) << place;
  }
  // The bursts turn the opposite ways at 20 and about 14.3 degrees a second.
  const float a = Find("burstA")->WorldRotation(), b = Find("burstB")->WorldRotation();
  // Sixty frames make one second, so the change in angle equals the speed in degrees, whatever
  // angle the bursts had already reached.
  Run(1.0);
  EXPECT_NEAR(Find("burstA")->WorldRotation() - a, 20.f, 1.5f);
  EXPECT_NEAR(Find("burstB")->WorldRotation() - b, -14.3f, 1.5f);
}

TEST_F(EndOfMatch, OnlyAWinWithFourOrMorePistiAsksForAReview) {
  struct Case {
    bool won;
    int pisti;
    int requests;
  };
  // Three and four pisti stand on either side of the threshold; the loss with five shows that
  // pisti alone are not enough.
  for (const Case& c : std::vector<Case>{{true, 3, 0}, {true, 4, 1}, {true, 6, 1}, {false, 5, 0}}) {
    // Preferences and the fake service outlive each match, and a granted request leaves "final"
    // behind, so every row has to start from the same values.
    prefs_.SetInt("Game Count", 5);
    prefs_.SetString("Support Us", "");
    review_.requests = 0;
    StartMatch();
    c.won ? Win(c.pisti) : Lose(c.pisti);
    Run(2.0);
    EXPECT_EQ(review_.requests, c.requests) << (c.won ? "win " : "loss ") << c.pisti;
    EXPECT_EQ(prefs_.GetString("Support Us"), c.requests ? "final" : "") << c.pisti;
  }
}

TEST_F(EndOfMatch, ALossShowsTheInterstitialOnlyInTheFirstDealAndAfterTheThirdDeckEnd) {
  for (int deckEnds = 0; deckEnds <= 5; ++deckEnds) {
    StartMatch();
    // The fake network delivers at once, so an interstitial is ready in every round and the
    // deck-end count alone decides whether it is shown.
    ads_->LoadInterstitialAd();
    network_.interstitialsShown = 0;
    // Set after the match has opened, so that opening it cannot replace the value under test.
    state_.logic.endTurnCount = deckEnds;
    Lose(0);
    Run(0.5);
    // The conditional applies to the whole "or": 0 and 3 expect one interstitial, while 1, 2, 4
    // and 5 expect none.
    EXPECT_EQ(network_.interstitialsShown, deckEnds == 0 || deckEnds == 3 ? 1 : 0) << deckEnds << " deck ends";
  }
  StartMatch();
  ads_->LoadInterstitialAd();
  network_.interstitialsShown = 0;
  // With no deck end a loss would show the interstitial, so its absence here is due to the win.
  state_.logic.endTurnCount = 0;
  Win(0);
  Run(0.5);
  EXPECT_EQ(network_.interstitialsShown, 0) << "a win never shows the interstitial";
}

TEST_F(EndOfMatch, ALossResetsTheStreakInMemoryAndInBothPreferencesAndStillCountsThePisti) {
  prefs_.SetInt("Pisti Count", 10);
  prefs_.SetInt("Win Count", 4);
  prefs_.SetInt("Win Streak", 4);
  prefs_.SetInt("Win Streak Pre", 4);
  StartMatch();
  // Confirms that the stored streak reached memory when the match opened; otherwise the zero below
  // might be a value that was never loaded.
  ASSERT_EQ(state_.stats.winStreak, 4);
  Lose(5);
  Run(1.5);
  EXPECT_EQ(state_.stats.winStreak, 0);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 0);
  EXPECT_EQ(prefs_.GetInt("Win Streak Pre"), 0);
  // Pisti made in a lost match still count, 10 + 5 = 15, while the win count stays at 4.
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 15);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 4);
  EXPECT_EQ(prefs_.GetString("Last Game"), "done");
}

// The result reaches the store in the frame its popup opens, whichever way the match went.
TEST_F(EndOfMatch, TheResultIsStoredAsItsPopupOpens) {
  for (const bool won : {true, false}) {
    StartMatch();
    won ? Win(1) : Lose(1);
    const std::string popup = won ? "endWinPopup" : "endLosePopup";
    Run(0.15);
    EXPECT_FALSE(Shown(popup)) << popup;
    EXPECT_EQ(prefs_.GetString("Last Game"), "started") << popup;
    Run(1.0 / 60);
    while (!Shown(popup) && engine_->Time() < 100) {
      EXPECT_EQ(prefs_.GetString("Last Game"), "started") << popup;
      Run(1.0 / 60);
    }
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(prefs_.GetString("Last Game"), "done") << popup;
  }
}

TEST_F(EndOfMatch, HomeLeadsToTheLobbyAndPlayAgainToAFreshMatch) {
  struct Case {
    bool won;
    std::string button, screen;
  };
  for (const Case& c : std::vector<Case>{{true, "HomeButton", "Lobby"},
                                         {true, "PlayAgainButton", "Game"},
                                         {false, "HomeButton", "Lobby"},
                                         {false, "PlayAgainButton", "Game"}}) {
    StartMatch();
    c.won ? Win(1) : Lose(1);
    Run(1.5);
    Tap(c.button, 0.1);
    EXPECT_EQ(engine_->CurrentName(), c.screen) << c.button;
    // After "PlayAgainButton" the screen is called "Game" just as before the tap, so the vanished
    // popup is what shows that a fresh one was loaded.
    EXPECT_FALSE(Shown("endWinPopup") || Shown("endLosePopup")) << c.button;
  }
}

}  // namespace

namespace {

// Each way a match ends adds one row to the history, with what stood on the table: a win and a
// loss together with their counters, a match left through the menu without touching them.
TEST_F(EndOfMatch, EveryEndAndEveryLeaveAddsOneHistoryRow) {
  struct Case {
    const char* how;
    std::string_view result;
    int winCount;
  };
  int rows = 0;
  // The order matters, as preferences and history carry over from row to row: the win raises the
  // count from 0 to 1, and the loss and the leave must keep it there.
  for (const Case& c : {Case{"win", kResultWon, 1}, Case{"loss", kResultLost, 1}, Case{"leave", kResultLeft, 1}}) {
    StartMatch();
    // These differ on purpose from the 58 to 51 and 44 to 53 passed to the popups, so the row must
    // take its scores from the table's state.
    state_.score.playerScore = 61;
    state_.score.opponentScore = 40;
    state_.score.playerPistiScore = 3;
    state_.score.opponentPistiScore = 1;
    state_.logic.endTurnCount = 2;
    const std::string how = c.how;
    if (how == "win") Win(3);
    if (how == "loss") Lose(3);
    if (how == "leave") {
      Tap("MenuButton", 0.7);
      Tap("LeaveButton", 0.7);
      // The last tap needs no wait of its own, since the shared second below lets all three
      // endings finish.
      engine_->TapNode("QuestionYesButton");
    }
    Run(1.0);
    const auto history = context_->history.Last(10);
    ASSERT_EQ(history.size(), static_cast<std::size_t>(++rows)) << how;
    // The newest row comes first, so the front is the match that has just ended.
    const MatchRecord& r = history.front();
    EXPECT_EQ(r.result, c.result) << how;
    EXPECT_EQ(r.number, state_.matchNumber.current) << how;
    // Two deck ends mean that the third deal was being played, hence 3 deals for an endTurnCount
    // of 2.
    EXPECT_EQ(std::tie(r.playerScore, r.opponentScore, r.playerPisti, r.opponentPisti, r.deals),
              std::make_tuple(61, 40, 3, 1, 3))
        << how;
    EXPECT_EQ(std::tie(r.target, r.difficulty), std::make_tuple(51, 0)) << how;
    EXPECT_EQ(prefs_.GetInt("Win Count"), c.winCount) << how;
  }
  // Leaving keeps the match "started", as before: the lobby still ends the streak.
  EXPECT_EQ(prefs_.GetString("Last Game"), "started");
}

}  // namespace

}  // namespace game::testing

namespace game::testing {
namespace {

// Both popups name the match's deals and offer them again; the in-game menu names them too.
TEST_F(EndOfMatch, ReplayButtonStartsAMatchOfTheSameNumber) {
  for (const bool won : {true, false}) {
    prefs_.SetString("Game Language", won ? "ENG" : "TR");
    prefs_.SetInt("Game Dif", 2);
    prefs_.SetString("Game Lenght", "101");
    StartMatch();
    const PlayedSettings played{2, 101};
    EXPECT_EQ(state_.matchNumber.played, played);
    const MatchNumber number = state_.matchNumber.current;
    const std::string caption = (won ? "Deal #" : "El #") + DealCode(number);
    Tap("MenuButton", 0.7);
    EXPECT_EQ(ShadowedTextOf("dealNumberTxt"), caption);
    Tap("MenuCloseButton", 0.7);
    won ? Win(1) : Lose(1);
    Run(1.5);
    const std::string kind = won ? "endWinPopup" : "endLosePopup";
    EXPECT_EQ(ShadowedTextOf(kind + "/dealNumber"), caption);
    EXPECT_EQ(ShadowedTextOf(kind + "/ReplayButton/Txt"), won ? "Replay this deal" : "Bu eli tekrar oyna");
    // Today's settings may differ by now (a row of the Statistics replays a match of long ago): the
    // replay plays as the match did, against the same opponent.
    prefs_.SetInt("Game Dif", 0);
    prefs_.SetString("Game Lenght", "51");
    engine_->TapNode("ReplayButton");
    Run(0.1);
    EXPECT_EQ(engine_->CurrentName(), "Game");
    EXPECT_FALSE(state_.logic.gameEnd) << "a new match is on";
    EXPECT_EQ(state_.matchNumber.current, number);
    EXPECT_EQ(state_.matchNumber.played, played);
    EXPECT_EQ(state_.profile.opponentName, "Kemal");
    EXPECT_EQ(state_.profile.opponentAvatar, "12");
    EXPECT_EQ(state_.profile.opponentRank, "7");
    EXPECT_EQ(TextOf("opponentName"), "Kemal");
    EXPECT_EQ(TextOf("opponentRank"), "Lvl 7");
    // Play again takes a fresh number.
    won ? Win(1) : Lose(1);
    Run(1.5);
    engine_->TapNode("PlayAgainButton");
    Run(0.1);
    EXPECT_NE(state_.matchNumber.current, number);
    EXPECT_EQ(state_.matchNumber.played, (PlayedSettings{0, 51})) << "a new match plays today's settings";
  }
}

// The history keeps who the opponent was, with the difficulty and length the match was played at.
TEST_F(EndOfMatch, TheHistoryRowKeepsTheOpponentDifficultyAndLength) {
  prefs_.SetInt("Game Dif", 1);
  prefs_.SetString("Game Lenght", "101");
  StartMatch();
  Win(1);
  Run(1.5);
  const std::vector<MatchRecord> rows = context_->history.Last(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].difficulty, 1);
  EXPECT_EQ(rows[0].target, 101);
  EXPECT_EQ(rows[0].opponentName, "Kemal");
  EXPECT_EQ(rows[0].opponentAvatar, "12");
  EXPECT_EQ(rows[0].opponentRank, 7);
}

}  // namespace
}  // namespace game::testing
