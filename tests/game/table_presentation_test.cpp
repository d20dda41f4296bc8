// The dressed table, the reveal of the three first cards and the pişti effect, on a real Game
// screen.

#include <string>
#include <vector>

#include "game/table/pisti_animation.h"
#include "game/table/theme_manager.h"
#include "game/table/three_card_manager.h"
#include "tests/game/table_fixture.h"

namespace game::testing {
namespace {

using TablePresentation = TableFixture;

// FindAny is used because much of what is listed is hidden when a match starts: it finds inactive
// nodes too, such as "cards" below. A renamed node therefore fails here by name, before some popup
// or effect needs it.
TEST_F(TablePresentation, ScriptsAndTheMatchFindEveryObjectTheyNameAndEveryControlTakesTouches) {
  StartMatch();
  const engine::Scene& scene = Screen().GetScene();
  for (const char* name :
       {"MiddleContainer", "PlayerContainer", "OpponentContainer", "PlayerTakenCards", "OpponentTakenCards",
        "PlayerTakenCounter", "OpponentTakenCounter", "PointCollector", "PistiCollector", "PlayerPistiIcon",
        "OpponentPistiIcon", "PlayerPistiScore", "OpponentPistiScore", "MiddleScore", "ThreeCardContainer",
        "ThreeCardAnimCont", "endTurnPopup", "endTurnBlack", "settingPopup", "questionPopup", "endWinPopup",
        "endLosePopup", "endGameBg"}) {
    EXPECT_NE(scene.FindAny(name), nullptr) << name;
  }
  for (const char* name : {"MenuButton", "SoundButton", "LeaveButton", "MenuCloseButton", "QuestionYesButton",
                           "QuestionNoButton", "ThreeCardCloseButton", "NewDeckButton", "HomeButton",
                           "PlayAgainButton"}) {
    const engine::Node* node = scene.FindAny(name);
    // An assert, since the node is dereferenced on the next line.
    ASSERT_NE(node, nullptr) << name;
    // This asks about the control's set-up, not whether it is on view, so buttons inside closed
    // popups count too.
    EXPECT_TRUE(node->TakesTouches()) << name;
  }
  const engine::Node* card = scene.FindAny("cards");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->Active());
  // Node sizes are in world units of 192 reference pixels, so the card is 1 unit wide and about
  // 1.41 high. Half a pixel is allowed for rounding.
  EXPECT_NEAR(card->size.x * 192, 192, 0.5);
  EXPECT_NEAR(card->size.y * 192, 270, 0.5);
}

// No theme setting is written before the match starts, so these are the values the table falls
// back on.
TEST_F(TablePresentation, FirstRunDressesAGreenTableWithBrownBoardsAndBlueBacks) {
  StartMatch();
  EXPECT_EQ(Rgba255(Find("gameBg")->image->color), "(24, 105, 18, 255)");
  for (const char* board : {"playerCardContainer", "opponentCardContainer"}) {
    EXPECT_EQ(SpriteOf(board), "Images/GameThemes/CardContainerBrown") << board;
  }
  for (const char* bar : {"playerInfoBar", "opponentInfoBar"}) {
    EXPECT_EQ(SpriteOf(bar), "Images/GameThemes/PlayerBarBrown") << bar;
  }
  for (const char* back : {"deckPlaceHolder", "PlayerTakenCards", "OpponentTakenCards"}) {
    EXPECT_EQ(SpriteOf(back), "Images/Cards/BackofCards/BlueBack") << back;
  }
}

TEST_F(TablePresentation, TheTableColourFollowsGameBgAndAnUnknownValueKeepsTheScenesOwn) {
  struct Case {
    std::string bg;
    engine::Color color;
  };
  // Names are matched exactly, capitals included: "Green" gives its own colour, while "green", the
  // unknown "Purple" and an empty setting keep the colour of the scene.
  const std::vector<Case> cases{{"Green", engine::Color::Rgb255(24, 105, 18)},
                                {"Blue", engine::Color::Rgb255(29, 89, 157)},
                                {"Red", engine::Color::Rgb255(151, 40, 58)},
                                {"Gold", engine::Color::Rgb255(170, 108, 0)},
                                {"Black", engine::Color::Rgb255(50, 54, 68)},
                                {"Purple", ThemeManager::kSceneTableColor},
                                {"green", ThemeManager::kSceneTableColor},
                                {"", ThemeManager::kSceneTableColor}};
  for (const Case& c : cases) {
    prefs_.SetString("Game Bg", c.bg);
    // Gold and Red differ from the brown boards and blue backs of a first run, so the picture
    // checks cannot pass on defaults. The settings are stored before StartMatch because the table
    // is dressed from them as it starts.
    prefs_.SetString("Board Theme", "Gold");
    prefs_.SetString("Card Color", "Red");
    StartMatch();
    // Both colours go through the same text form, so they are compared as whole channel values and
    // a failure prints them readably.
    EXPECT_EQ(Rgba255(Find("gameBg")->image->color), Rgba255(c.color)) << c.bg;
    // The pictures are dressed whatever the colour.
    EXPECT_EQ(SpriteOf("playerCardContainer"), "Images/GameThemes/CardContainerGold") << c.bg;
    EXPECT_EQ(SpriteOf("opponentInfoBar"), "Images/GameThemes/PlayerBarGold") << c.bg;
    EXPECT_EQ(SpriteOf("OpponentTakenCards"), "Images/Cards/BackofCards/RedBack") << c.bg;
    EXPECT_EQ(SpriteOf("threeCardIcon"), "UI/ThreeCardIconRed") << "the hidden cards show the chosen back";
  }
}

TEST_F(TablePresentation, PlayerBarsShowBothNamesLevelsAndAvatars) {
  StartMatch();
  EXPECT_EQ(ShadowedTextOf("playerName"), "Ayşe");
  EXPECT_EQ(ShadowedTextOf("opponentName"), "Kemal");
  EXPECT_EQ(ShadowedTextOf("playerRank"), "Lvl 5");
  EXPECT_EQ(ShadowedTextOf("opponentRank"), "Lvl 7");
  EXPECT_EQ(SpriteOf("playerAvatar"), "Images/Avatars/3");
  EXPECT_EQ(SpriteOf("opponentAvatar"), "Images/Avatars/12");
}

// The call is followed in steps: the flags change at once, the overlay is still hidden at 0.25 s
// and fully open at 0.6 s, and then it waits for a touch. A second opening in the same match shows
// which settings are read afresh.
TEST_F(TablePresentation, TheOverlayOpensAfterItsDelayWithTheThreeRecordedCardsInTheCurrentStyle) {
  prefs_.SetString("Card Style", "New");
  StartMatch();
  Run(2.5);  // the first layout records the three face-down cards
  const ThreeCardState& recorded = state_.threeCard;
  // The sprite paths below are built from these names. With empty names they would end at the
  // folder and tell nothing about which cards are shown.
  ASSERT_FALSE(recorded.firstCard.empty());
  ASSERT_FALSE(recorded.thirdCard.empty());
  state_.deck.firstThree = true;

  Get<ThreeCardManager>().ShowThreeCards();
  // No time has run since the call, so both flags change inside it and not when the overlay
  // appears after its delay.
  EXPECT_FALSE(state_.deck.firstThree);
  EXPECT_TRUE(recorded.threeCardProtection);
  Run(0.25);
  EXPECT_FALSE(Shown("ThreeCardContainer"));
  Run(0.35);
  ASSERT_TRUE(Shown("ThreeCardContainer"));
  // The veil's final opacity and the full scale of the cards show that the opening has finished,
  // not merely begun.
  EXPECT_NEAR(Find("ThreeCardContainer")->image->color.a, 0.75f, 1e-3);
  EXPECT_NEAR(Find("ThreeCardAnimCont")->LocalScale().x, 1.f, 1e-3);
  EXPECT_EQ(SpriteOf("firstCardPos"), "Images/Cards/New/" + recorded.firstCard);
  EXPECT_EQ(SpriteOf("secondCardPos"), "Images/Cards/New/" + recorded.secondCard);
  EXPECT_EQ(SpriteOf("thirdCardPos"), "Images/Cards/New/" + recorded.thirdCard);
  EXPECT_EQ(ShadowedTextOf("ThreeCardCaption"), "The face-down cards you took");
  EXPECT_EQ(SpriteOf("ThreeCardMark"), "UI/ThreeCardIconBlue");

  // The overlay stays until its close control is touched.
  Run(3);
  // Nothing but a touch is given to close it, so a timer that hid the overlay within these three
  // seconds would show here.
  ASSERT_TRUE(Shown("ThreeCardContainer"));
  Tap("ThreeCardCloseButton", 0.3);
  EXPECT_FALSE(Shown("ThreeCardContainer"));

  // The caption and the marker follow the settings as they are when the overlay opens.
  prefs_.SetString("Game Language", "TR");
  prefs_.SetString("Card Color", "Gold");
  // threeCardProtection stays raised after a close, and it does not keep the overlay from opening
  // again.
  Get<ThreeCardManager>().ShowThreeCards();
  Run(0.6);
  EXPECT_EQ(ShadowedTextOf("ThreeCardCaption"), "Aldığın kapalı kartlar");
  EXPECT_EQ(SpriteOf("ThreeCardMark"), "UI/ThreeCardIconGold");
}

// A refused close cannot be seen on the screen, so the number of running routines is compared
// before and after each call. No time runs between a count and its call, so only the call itself
// can change the number.
TEST_F(TablePresentation, ACloseBeforeAnyOpeningAndASecondCloseWhileClosingStartNothing) {
  StartMatch();
  ThreeCardManager& viewer = Get<ThreeCardManager>();
  engine::RoutineScheduler& routines = Screen().Routines();

  const std::size_t idle = routines.Count();
  viewer.HideThreeCards();
  EXPECT_EQ(routines.Count(), idle);
  // A close with nothing open must not raise the flag either, as that would look as if the cards
  // had been shown.
  EXPECT_FALSE(state_.threeCard.threeCardProtection);

  viewer.ShowThreeCards();
  Run(0.6);
  ASSERT_TRUE(Shown("ThreeCardContainer"));
  // Counted once the overlay is open, so the closing routine is the only one that the next call
  // can add.
  const std::size_t open = routines.Count();
  viewer.HideThreeCards();
  EXPECT_EQ(routines.Count(), open + 1);
  // The first close is still running, as no time has passed. A second routine would animate the
  // same overlay alongside it.
  viewer.HideThreeCards();
  EXPECT_EQ(routines.Count(), open + 1);
  Run(0.3);
  EXPECT_FALSE(Shown("ThreeCardContainer"));
  // The flag records that the overlay was opened in this match, and closing it does not take that
  // back.
  EXPECT_TRUE(state_.threeCard.threeCardProtection);
}

// The effect is followed along its timeline: the badge is there at once, the count is unchanged at
// 0.5 s and raised at 0.7 s, and the badge is still there at 1.03 s and gone at 1.13 s.
TEST_F(TablePresentation, APistiRaisesOnlyTheScorersCounterByOneAndItsBadgeLivesForOnePointOneSeconds) {
  struct Case {
    std::string byWho;
    int playerAfter, opponentAfter;
  };
  // From counts of 2 and 5, a pişti by "player" gives 3 and 5. Both "opponent" and "bot" credit
  // the other side and give 2 and 6.
  for (const Case& c : std::vector<Case>{{"player", 3, 5}, {"opponent", 2, 6}, {"bot", 2, 6}}) {
    StartMatch();
    Run(2.5);
    // The two counts start apart from each other, so a point given to the wrong side cannot go
    // unnoticed.
    state_.score.playerPistiScore = 2;
    state_.score.opponentPistiScore = 5;
    // Remembered before the effect starts, to show that it raises the pişti count alone and adds
    // nothing to the scores.
    const int playerScore = state_.score.playerScore, opponentScore = state_.score.opponentScore;
    engine::Node* collector = Find("PistiCollector");
    ASSERT_NE(collector, nullptr);
    const auto badges = [&] { return collector->Children().size(); };
    // The collector is not empty at rest, so the badges are counted relative to this number and
    // not to zero.
    const std::size_t templateOnly = badges();

    Start(Get<PistiAnimation>().PistiAnim(c.byWho));
    ASSERT_EQ(badges(), templateOnly + 1) << c.byWho;
    Run(0.5);
    // The count must wait for the animation: half a second in, the badge is up but nothing has
    // been credited.
    EXPECT_EQ(state_.score.playerPistiScore, 2) << c.byWho;
    EXPECT_EQ(state_.score.opponentPistiScore, 5) << c.byWho;

    Run(0.2);
    EXPECT_EQ(state_.score.playerPistiScore, c.playerAfter) << c.byWho;
    EXPECT_EQ(state_.score.opponentPistiScore, c.opponentAfter) << c.byWho;
    const std::string scorerLabel = c.byWho == "player" ? "PlayerPistiScore" : "OpponentPistiScore";
    const std::string otherLabel = c.byWho == "player" ? "OpponentPistiScore" : "PlayerPistiScore";
    EXPECT_EQ(ShadowedTextOf(scorerLabel), std::to_string(c.byWho == "player" ? c.playerAfter : c.opponentAfter));
    // The counts were set in the state without touching the labels, so this one still reads "0"
    // although its count is 2 or 5. If the effect rewrote both labels, that number would appear
    // here.
    EXPECT_EQ(ShadowedTextOf(otherLabel), "0") << "the other side's label is left alone";
    EXPECT_EQ(state_.score.playerScore, playerScore);
    EXPECT_EQ(state_.score.opponentScore, opponentScore);

    Run(0.33);  // 1.03 s
    EXPECT_EQ(badges(), templateOnly + 1) << c.byWho;
    Run(0.1);  // 1.13 s
    EXPECT_EQ(badges(), templateOnly) << c.byWho;
    EXPECT_NE(Find("pistiAnimIcon"), nullptr) << "the template stays active";
  }
}

}  // namespace
}  // namespace game::testing
