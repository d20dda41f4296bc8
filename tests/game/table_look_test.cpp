// What a player sees of the table: no card face shows on the deck, and the pişti badge lies over
// the whole table and over the three-card overlay.

#include <cmath>
#include <string>
#include <vector>

#include "game/match/deck_end_manager.h"
#include "game/table/end_game_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/theme_manager.h"
#include "game/table/three_card_manager.h"
#include "tests/game/scene_boxes.h"
#include "tests/game/table_fixture.h"
#include "tests/game/text_fit.h"

namespace game::testing {
namespace {

using TableLook = TableFixture;

// The visible nodes drawn after `node` that overlap it.
std::vector<std::string> DrawnOver(const engine::Scene& scene, const engine::Node& node) {
  // The list runs in drawing order, so whatever stands after the node is painted later and can
  // cover it.
  const std::vector<const engine::Node*> order = scene.DrawOrder();
  const auto at = std::find(order.begin(), order.end(), &node);
  std::vector<std::string> over;
  // A node missing from the draw order gives one entry, not an empty list. A caller that expects
  // an empty list then fails, where it would otherwise pass because the node was never drawn.
  if (at == order.end()) return {"<" + node.Name() + " is not drawn>"};
  for (auto it = at + 1; it != order.end(); ++it) {
    if (Visible(**it) && Overlap(BoxOf(**it), BoxOf(node))) over.push_back((*it)->Path());
  }
  return over;
}

// The deal is stepped one frame at a time, and the whole deck is looked at after each step, so a
// face that flashes up for a single frame is caught. The hand is checked afterwards, because a
// table whose cards stayed face down for good would pass the first part.
TEST_F(TableLook, CardsWaitingOnTheDeckShowTheirBacksUntilTheyHaveFlown) {
  StartMatch();
  const engine::Vec3 deck = Find("deckPlaceHolder")->WorldPosition();
  const auto faceUpOnTheDeck = [&] {
    std::vector<std::string> shown;
    // Position decides, not the parent: a card that already belongs to a hand or to the middle may
    // still be lying on the deck, so the holder and the three containers are all searched.
    for (const char* place : {"cardHolder", "PlayerContainer", "MiddleContainer", "OpponentContainer"}) {
      for (const auto& card : Find(place)->Children()) {
        const engine::Vec3 at = card->WorldPosition();
        // The limits are about half a card. At 192 reference pixels a unit, a card of 192 by 270
        // pixels is 1 by 1.41 units, so it counts as on the deck while its centre is within 0.5
        // across and 0.7 up or down.
        const bool onDeck = std::abs(at.x - deck.x) < 0.5f && std::abs(at.y - deck.y) < 0.7f;
        // The back is known by its folder, so the test holds for a back of another colour too:
        // "Images/Cards/BackofCards/BlueBack" is no face, "Images/Cards/Classic/" and a card name
        // is one. A card without an image shows no face.
        const bool face = card->image && card->image->sprite.path.find("BackofCards") == std::string::npos;
        if (onDeck && face) shown.push_back(card->Name());
      }
    }
    return shown;
  };
  // The first layout of a deal takes 2.04 s.
  for (int frame = 0; frame < 130; ++frame) {
    // 130 steps of 1/60 s make about 2.17 s, just past the end of the layout.
    Run(1.0 / 60);
    // The lists are compared, not their sizes, so a failure prints the names of the cards that
    // showed. The assert stops at the first bad frame.
    ASSERT_EQ(faceUpOnTheDeck(), std::vector<std::string>{}) << "frame " << frame;
  }
  for (const engine::NodeRef& card : state_.deck.playerCards) {
    // The test stores no "Card Style", so the faces are expected from the Classic folder.
    EXPECT_EQ(card->image->sprite.path, "Images/Cards/Classic/" + card->Name()) << "turned up in the hand";
  }
}

TEST_F(TableLook, EveryHandLiesWithinItsBoard) {
  StartMatch();
  // This is longer than the 2.04 s of the first layout, so the boxes below belong to cards at rest
  // and not in flight.
  Run(2.2);
  // A fresh hand of four reaches furthest out.
  const struct {
    const char* hand;
    const char* board;
    // A reference to the match's own list, so the loop below measures the cards that were really
    // dealt.
    Cards& cards;
  } sides[] = {{"PlayerContainer", "playerCardContainer", state_.deck.playerCards},
               {"OpponentContainer", "opponentCardContainer", state_.deck.opponentCards}};
  // Nor does anything of the middle band reach into a board.
  for (const char* board : {"playerCardContainer", "opponentCardContainer"}) {
    // Seven parts against two boards make fourteen pairs. Both boards are tried for each part, so
    // a plate that slides towards the far side is noticed as well.
    for (const char* part : {"PlayerTakenPlate", "OpponentTakenPlate", "PlayerTakenCards", "OpponentTakenCards",
                             "MiddlePlate", "threeCardIcon", "DeckCountPlate"}) {
      EXPECT_FALSE(Overlap(BoxOf(*Find(part)), BoxOf(*Find(board)))) << part << " reaches into " << board;
    }
  }
  for (const auto& side : sides) {
    // No time runs from here on, so one measurement of the board serves its whole hand.
    const Box board = BoxOf(*Find(side.board));
    for (const engine::NodeRef& card : side.cards) {
      EXPECT_TRUE(Inside(BoxOf(*card.get()), board)) << side.hand << " " << card->Name() << " " << BoxOf(*card.get())
                                               << " pokes out of " << board;
    }
  }
}

// Each pass starts its own match, so the second does not inherit the badge of the first. The badge
// is sampled while it moves, since its box changes as it lands and a neighbour could overlap it
// for part of that time only.
TEST_F(TableLook, NothingDrawsOverThePistiBadgeEvenWithTheThreeCardsShown) {
  for (const bool overlayOpen : {false, true}) {
    StartMatch();
    Run(2.5);
    // Counters of every width, so that no plate or number hides behind a short text.
    for (const char* counter : {"deckCountText", "MiddleScore"}) Find(counter)->text->text = "88";
    if (overlayOpen) {
      state_.deck.firstThree = true;
      Get<ThreeCardManager>().ShowThreeCards();
      // The overlay opens after a delay; 0.6 s covers the delay and the opening, so the badge
      // meets it fully open.
      Run(0.6);
      ASSERT_TRUE(Shown("ThreeCardContainer"));
    }
    engine::Node* collector = Find("PistiCollector");
    ASSERT_NE(collector, nullptr);
    Start(Get<PistiAnimation>().PistiAnim("player"));
    // The collector also holds the template, and the new badge is added behind it as soon as the
    // routine starts. Taken before Start, the last child would be another node. The reference is
    // good only while the badge lives, about 1.1 s, and the checks below end at 0.3 s.
    const engine::Node& badge = *collector->Children().back();
    // While it lands, overshoots and stands.
    for (const double at : {0.1, 0.2, 0.3}) {
      // The steps add up to the times in the list; the loop value itself only labels a failure.
      Run(0.1);
      EXPECT_EQ(DrawnOver(Screen().GetScene(), badge), std::vector<std::string>{})
          << (overlayOpen ? "over the three cards, " : "") << "at " << at << " s";
    }
    if (overlayOpen) {
      const std::vector<const engine::Node*> order = Screen().GetScene().DrawOrder();
      // The earlier iterator is the one drawn first. An overlay missing from the order would give
      // the end iterator and fail here, and a badge missing from it has already been reported by
      // DrawnOver.
      EXPECT_LT(std::find(order.begin(), order.end(), Find("ThreeCardContainer")),
                std::find(order.begin(), order.end(), &badge))
          << "the badge is drawn after the overlay's veil";
    }
  }
}

// The overlay is asserted open before each popup starts, so finding it hidden afterwards means
// that it was closed and not that it had never opened.
TEST_F(TableLook, APopupThatOpensOverTheTableClosesTheThreeCards) {
  const std::vector<std::string> popups = {"endTurnPopup", "endWinPopup", "endLosePopup"};
  for (const std::string& popup : popups) {
    StartMatch();
    Run(2.5);
    state_.deck.firstThree = true;
    Get<ThreeCardManager>().ShowThreeCards();
    Run(0.6);
    ASSERT_TRUE(Shown("ThreeCardContainer"));
    // The name both selects the routine to start and is looked up on the screen afterwards, so a
    // popup added to the list needs a starting line here too.
    if (popup == "endTurnPopup") Start(Get<DeckEndManager>().DeckEndPopup());
    if (popup == "endWinPopup") Start(Get<EndGameManager>().GameWonPopup(51, 1, 20, 0));
    if (popup == "endLosePopup") Start(Get<EndGameManager>().GameLostPopup(20, 0, 51, 1));
    // Enough time for the popup to come up and for the overlay to finish closing, so both checks
    // see the settled screen.
    Run(1.5);
    EXPECT_TRUE(Shown(popup));
    EXPECT_FALSE(Shown("ThreeCardContainer")) << popup << " opened over the three cards";
  }
}

// The widest texts the bars and counters get: a sixteen-letter name, level 999, three-digit scores,
// two-digit pişti and card counts.
TEST_F(TableLook, BarAndCounterLabelsKeepClearOfEachOtherAtReadableSizes) {
  TextFit fit;
  // Without the font ShownSize returns the label's own size, and the size checks at the end would
  // pass without measuring anything.
  if (!fit.Ready()) GTEST_SKIP() << "no DejaVu Sans to measure with";
  StartMatch();
  // The profile is replaced after the match has started, so the bars must be filled again by the
  // call below; otherwise they would keep the shorter names they were given first.
  state_.profile = {"Abcdülkadir Uzun", "3", "999", "Gülsüm Karaağaç", "12", "999"};
  engine::Screen& screen = Screen();
  screen.Get<InGamePlayerInfo>().SetPlayerInformation();
  const std::pair<const char*, const char*> counters[] = {
      {"playerScoreCounter", "188"}, {"opponentScoreCounter", "188"}, {"PlayerPistiScore", "18"},
      {"OpponentPistiScore", "18"},  {"PlayerTakenCounter", "52"},    {"OpponentTakenCounter", "52"},
      {"deckCountText", "52"},       {"MiddleScore", "38"}};
  // The texts go straight into the labels, so the scores and card counts of the match itself stay
  // as they were.
  for (const auto& [name, text] : counters) Find(name)->text->text = text;
  Run(0.1);
  for (const char* side : {"Player", "Opponent"}) {
    // The scene spells its nodes in two ways, as in "PlayerPistiIcon" and "playerName", so both
    // forms of the side are needed.
    const std::string field = side == std::string("Player") ? "player" : "opponent";
    const Box coin = BoxOf(*Find(std::string(side) + "PistiIcon"));
    for (const std::string& label : {field + "Name", field + "Rank"}) {
      EXPECT_FALSE(Overlap(BoxOf(*Find(label)), coin)) << label << " runs into the pişti coin";
    }
    EXPECT_FALSE(Overlap(BoxOf(*Find(std::string(side) + "PistiScore")), BoxOf(*Find(std::string(side) + "ScorePlate"))));
    EXPECT_TRUE(Inside(BoxOf(*Find(field + "ScoreCounter")), BoxOf(*Find(std::string(side) + "ScorePlate"))));
  }
  // Both names and ranks are measured, but the score, pişti and taken counters only on the
  // player's side.
  for (const char* name : {"playerName", "opponentName", "playerRank", "opponentRank", "playerScoreCounter",
                           "PlayerPistiScore", "PlayerTakenCounter", "deckCountText", "MiddleScore"}) {
    const engine::Node& label = *Find(name);
    const float shown = fit.ShownSize(label);
    // The larger of two floors applies: a label of size 40 must keep 26 px, since 60 % of it is
    // only 24, while one of size 60 must keep 36 px.
    EXPECT_GE(shown, std::max(26.f, 0.6f * label.text->size))
        << name << " \"" << label.text->text << "\" shrinks to " << shown << " px";
  }
}

}  // namespace
}  // namespace game::testing
