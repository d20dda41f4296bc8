#include "game/match/game_logic.h"

#include "game/core/durations.h"
#include "game/match/deal_manager.h"
#include "game/match/deck_end_manager.h"
#include "game/match/deck_manager.h"
#include "game/model/rules.h"
#include "game/services/ad_rules.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
// A used-up deal waits this long before its final pile is handed over.
constexpr double kDeckEndSeconds = kDurations.match.deckEnd;
}  // namespace

GameLogic::GameLogic(GameContext& context)
    : CaptureFlow(context, Rules{.deckEndSeconds = kDeckEndSeconds, .playerCaptureEndsFirstThree = true}) {}

void GameLogic::DealNextHands() { Get<DeckManager>().GenerateCards(); }

void GameLogic::DeckEnd() {
  const ScoreState& score = State().score;
  const std::string outcome =
      MatchOutcome(score.playerScore, score.opponentScore, State().matchNumber.played.target);
  if (!outcome.empty()) {
    Decide({outcome == "won", score.playerScore, score.playerPistiScore, score.opponentScore,
            score.opponentPistiScore});
    return;
  }
  Get<DeckManager>().ClearAllCards();
  deckEndOpen_ = true;
  if (auto* deckEnd = TryGet<DeckEndManager>()) StartRoutine(deckEnd->DeckEndPopup());
}

void GameLogic::Decide(const MatchDecided& result) {
  Ctx().trace.MatchEnd(Now(), result.playerWon ? "player" : "opponent", result.playerScore, result.opponentScore,
                       result.playerPisti, result.opponentPisti);
  State().logic.gameEnd = true;
  decided(result);
}

void GameLogic::DealCardsButton() {
  // Only the popup of a finished deal deals again, once however often it is pressed, and only once
  // the final pile has reached its taker.
  if (!deckEndOpen_ || !State().deck.lastProtection || State().logic.gameEnd) return;
  if (!State().deck.thrownCards.empty() && !State().deck.lastTaken.empty()) return;
  deckEndOpen_ = false;
  DeckManager& deckManager = Get<DeckManager>();
  deckManager.ClearAllCards();
  // A deal without a single capture leaves its pile on the table; it goes with its deal.
  for (const engine::NodeRef& card : State().deck.thrownCards) Scene().Destroy(card.get());
  if (auto* deckEnd = TryGet<DeckEndManager>()) StartRoutine(deckEnd->DeckEndPopup());
  if (InterstitialDue(State().logic.endTurnCount++) && Ctx().ads) Ctx().ads->ShowAd();
  deckManager.ClearAllLists();
  TurnShifter();
  Get<DealManager>().DealDeck();
}

void GameLogic::TurnShifter() { PassTurn(State().turn.playerTurn); }


}  // namespace game
