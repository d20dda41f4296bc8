/*
 * Copies node pointers from the built table into its controllers, some created here and some
 * passed in by the caller. Once wired, the layout reports each card it lays in the middle through
 * two signals, and the listeners connected here pass it to the scoring.
 */
#include "game/screens/table_wiring.h"

#include "game/match/score_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/three_card_manager.h"

namespace game::game_screen {

void AddScore(engine::Screen& screen, GameContext& context, const TableNodes& t) {
  auto& score = screen.Add<ScoreManager>(context);
  score.scoreMiddleCounter = t.scoreMiddleCounter;
  score.playerScoreCounter = t.playerScoreCounter;
  score.opponentScoreCounter = t.opponentScoreCounter;
  score.greenPoint = t.greenPoint;
}

void AddCaptureEffects(engine::Screen& screen, GameContext& context, const TableNodes& t, const ThreeCardOverlayNodes& o) {
  auto& threeCards = screen.Add<ThreeCardManager>(context);
  // Assigns only the overlay base part of the controller, so all its nodes arrive in one copy.
  static_cast<ThreeCardOverlayNodes&>(threeCards) = o;
  threeCards.threeCardIcon = t.threeCardIcon;
  screen.Add<PistiAnimation>(context).pistiAnimIcon = t.pistiAnimIcon;
}

void WireTakenStacks(CaptureFlow& logic, const TableNodes& t) {
  logic.playerTakenCards = t.playerTakenCards;
  logic.opponentTakenCards = t.opponentTakenCards;
}

void WireLayout(engine::Screen& screen, TableLayout& layout, const TableNodes& t) {
  // The scoring is looked up, not created, so AddScore must have run on this screen. Both
  // listeners keep this reference, so the scoring must live as long as the layout can fire.
  ScoreManager& score = screen.Get<ScoreManager>();
  layout.faceDownLaid.Listen([&score](const engine::Node& card) { score.FirstThreeCardsValue(card); });
  layout.faceUpLaid.Listen([&score](const std::string& code) { score.ScoreValueControl(code); });
  layout.playerContainer = t.playerContainer;
  layout.opponentContainer = t.opponentContainer;
  layout.middleContainer = t.middleContainer;
  layout.deckPlaceHolder = t.deck;
  layout.deckCountPlate = t.deckCountPlate;
}

}  // namespace game::game_screen
