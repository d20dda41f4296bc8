#include "game/match/game_logic.h"

#include "game/lobby/sound_manager.h"
#include "game/match/deal_manager.h"
#include "game/match/deck_end_manager.h"
#include "game/match/deck_manager.h"
#include "game/match/rules.h"
#include "game/match/score_manager.h"
#include "game/services/ads_manager.h"
#include "game/table/end_game_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/three_card_manager.h"

namespace game {

namespace {
// The thrown card stays visible on the pile for a moment before the pile flies.
constexpr double kPileRestSeconds = 0.3;
constexpr float kPileFlySeconds = 0.3f;
constexpr float kPileUnturnSeconds = 0.2f;
// The stack bounces once the pile has arrived.
constexpr double kStackBounceDelaySeconds = 0.3;
constexpr float kStackBounceScale = 0.4f;
constexpr float kStackRestScale = 0.3f;
constexpr float kStackBounceSeconds = 0.1f;
// Touches and the bot stay held back this long after the new-hand test or the pile's flight.
constexpr double kTakenReleaseSeconds = 0.3;
constexpr double kAnimReleaseSeconds = 0.3;
// A used-up deal waits this long before its final pile is handed over.
constexpr double kDeckEndSeconds = 0.6;

bool IsSide(const std::string& side) { return side == "player" || side == "opponent"; }
}  // namespace

void GameLogic::GameControl() {
  const std::string kind = CaptureKind(State().deck.cardsInTheMiddle);
  if (kind.empty()) {
    StartRoutine(TakenCardProtection());
    return;
  }
  State().logic.animProtection = true;
  TakenCardAction(kind, State().deck.takenBy);
}

void GameLogic::TakenCardAction(const std::string& state, const std::string& takeBy) {
  const bool known = state == "normal" || state == "pisti" || state == "pistiJack";
  if (!known || !IsSide(takeBy)) return;
  DeckState& deck = State().deck;
  ScoreState& score = State().score;
  const bool player = takeBy == "player";
  const int pile = static_cast<int>(deck.thrownCards.size());
  (player ? score.playerCardCount : score.opponentCardCount) += pile;
  const int scoreBefore = player ? score.playerScore : score.opponentScore;
  ScoreManager& scores = Get<ScoreManager>();
  auto* threeCards = TryGet<ThreeCardManager>();
  auto* pisti = TryGet<PistiAnimation>();

  if (state == "normal") {
    if (player) StartRoutine(PlayerTakenCardAnim());
    if (deck.firstThree) {
      // The three face-down first cards join the first capture of the deal.
      score.scoreInTheMiddle += score.firstThreeScore;
      score.firstThreeScore = 0;
      if (player && threeCards) threeCards->ShowThreeCards();
      if (threeCards) threeCards->ThreeCardIconToggle(false);
    }
    deck.firstThree = false;
    if (player) {
      deck.lastTaken = "player";
      scores.AddPlayersScore("player");
    } else {
      StartRoutine(OpponentTakenCardAnim());
      scores.AddPlayersScore("opponent");
      deck.lastTaken = "opponent";
    }
  } else if (state == "pisti") {
    StartRoutine(TakenCardAnim(takeBy));
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    scores.AddPistiScore(takeBy, "normal");
    deck.lastTaken = takeBy;
  } else {
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    StartRoutine(TakenCardAnim(takeBy));
    scores.AddPistiScore(takeBy, "jack");
    deck.lastTaken = takeBy;
  }

  // The final pile of a deal is reported with the deal's end, not as a capture.
  if (!State().logic.lastProtection) {
    const int credited = (player ? score.playerScore : score.opponentScore) - scoreBefore;
    Ctx().trace.Capture(Now(), takeBy, state, pile, credited);
  }
}

engine::Routine GameLogic::PlayerTakenCardAnim() { return TakenCardAnim("player"); }

engine::Routine GameLogic::OpponentTakenCardAnim() { return TakenCardAnim("opponent"); }

engine::Node* GameLogic::Stack(const std::string& side) const {
  engine::Node* field = side == "player" ? playerTakenCards : opponentTakenCards;
  return field ? field : Scene().Find(side == "player" ? "PlayerTakenCards" : "OpponentTakenCards");
}

engine::Routine GameLogic::TakenCardAnim(std::string side) {
  co_await engine::Wait{kPileRestSeconds};
  DeckState& deck = State().deck;
  const engine::NodeRef stack(Stack(side));
  const engine::Vec3 target = stack ? stack->WorldPosition() : engine::Vec3{};
  const std::size_t pile = deck.thrownCards.size();
  for (std::size_t i = 0; i < pile && !deck.thrownCards.empty(); ++i) {
    const engine::NodeRef card = deck.thrownCards.front();
    if (engine::Node* node = card.get()) {
      Tw().Move(*node, {target.x, target.y, 0}, kPileFlySeconds);
      Tw().Scale(*node, 0.f, kPileFlySeconds);
      Tw().LocalRotate(*node, 0.f, kPileUnturnSeconds);
      deck.usedCards.push_back(card);
      if (stack) node->SetParent(stack.get(), true);
    }
    deck.thrownCards.erase(deck.thrownCards.begin());
  }
  if (auto* sound = TryGet<SoundManager>()) sound->GottenBySound();
  StartRoutine(TakenCardCounterAnim(side));
  ClearMiddle();
  if (!State().logic.lastProtection) StartRoutine(TakenCardProtection());
  StartRoutine(AnimProtectionControl());
}

engine::Routine GameLogic::TakenCardCounterAnim(std::string byWho) {
  co_await engine::Wait{kStackBounceDelaySeconds};
  if (!IsSide(byWho)) co_return;
  const bool player = byWho == "player";
  if (engine::Node* stack = Scene().Find(player ? "PlayerTakenCards" : "OpponentTakenCards")) {
    engine::Sequence& bounce = Tw().MakeSequence();
    bounce.Append(Tw().Scale(*stack, kStackBounceScale, kStackBounceSeconds));
    bounce.Append(Tw().Scale(*stack, kStackRestScale, kStackBounceSeconds));
  }
  const ScoreState& score = State().score;
  SetText(Scene().Find(player ? "PlayerTakenCounter" : "OpponentTakenCounter"),
          std::to_string(player ? score.playerCardCount : score.opponentCardCount));
}

engine::Routine GameLogic::TakenCardProtection() {
  StartRoutine(NewTurnDeals());
  co_await engine::Wait{kTakenReleaseSeconds};
  State().deck.takenProtection = false;
}

engine::Routine GameLogic::AnimProtectionControl() {
  co_await engine::Wait{kAnimReleaseSeconds};
  State().logic.animProtection = false;
}

engine::Routine GameLogic::NewTurnDeals() {
  const DealState& deal = State().deal;
  if (!deal.playerTurnCards.empty() || !deal.opponentTurnCards.empty()) co_return;
  if (!State().deck.playerCardList.empty()) {
    Get<DeckManager>().GenerateCards();
    co_return;
  }
  // The deck end is handled once, however the last throw was resolved.
  if (State().logic.lastProtection) co_return;
  co_await engine::Wait{kDeckEndSeconds};
  if (State().logic.lastProtection) co_return;
  State().logic.lastProtection = true;

  DeckState& deck = State().deck;
  ScoreState& score = State().score;
  const std::string lastTaken = deck.lastTaken;
  const int finalCards = IsSide(lastTaken) ? static_cast<int>(deck.thrownCards.size()) : 0;
  const int takerBefore = lastTaken == "player" ? score.playerScore : score.opponentScore;
  TakenCardAction("normal", lastTaken);
  const int finalPoints =
      IsSide(lastTaken) ? (lastTaken == "player" ? score.playerScore : score.opponentScore) - takerBefore : 0;
  const std::string bonus = score.playerCardCount > score.opponentCardCount   ? "player"
                            : score.opponentCardCount > score.playerCardCount ? "opponent"
                                                                              : "none";
  Get<ScoreManager>().GameEndCardScore();
  Ctx().trace.DealEnd(Now(), lastTaken, finalCards, finalPoints, bonus, score.playerScore, score.opponentScore);

  const std::string outcome =
      MatchOutcome(score.playerScore, score.opponentScore, MatchTarget(Prefs().GetGameLenght()));
  if (!outcome.empty()) {
    const bool won = outcome == "won";
    Ctx().trace.MatchEnd(Now(), won ? "player" : "opponent", score.playerScore, score.opponentScore,
                         score.playerPistiScore, score.opponentPistiScore);
    if (auto* endGame = TryGet<EndGameManager>()) {
      StartRoutine(won ? endGame->GameWonPopup(score.playerScore, score.playerPistiScore, score.opponentScore,
                                               score.opponentPistiScore)
                       : endGame->GameLostPopup(score.playerScore, score.playerPistiScore, score.opponentScore,
                                                score.opponentPistiScore));
    } else {
      State().logic.gameEnd = true;
    }
    co_return;
  }
  Get<DeckManager>().ClearAllCards();
  deckEndOpen_ = true;
  if (auto* deckEnd = TryGet<DeckEndManager>()) StartRoutine(deckEnd->DeckEndPopup());
}

void GameLogic::DealCardsButton() {
  // Only the popup of a finished deal deals again, once however often it is pressed, and only once
  // the final pile has reached its taker.
  if (!deckEndOpen_ || !State().logic.lastProtection || State().logic.gameEnd) return;
  if (!State().deck.thrownCards.empty() && !State().deck.lastTaken.empty()) return;
  deckEndOpen_ = false;
  DeckManager& deckManager = Get<DeckManager>();
  deckManager.ClearAllCards();
  // A deal without a single capture leaves its pile on the table; it goes with its deal.
  for (const engine::NodeRef& card : State().deck.thrownCards) Scene().Destroy(card.get());
  if (auto* deckEnd = TryGet<DeckEndManager>()) StartRoutine(deckEnd->DeckEndPopup());
  // An interstitial after the first and the fourth deal of a match.
  const int deckEnds = State().logic.endTurnCount++;
  if ((deckEnds == 0 || deckEnds == 3) && Ctx().ads) Ctx().ads->ShowAd();
  deckManager.ClearAllLists();
  TurnShifter();
  Get<DealManager>().DealDeck();
}

void GameLogic::ClearMiddle() {
  State().deck.cardsInMiddle.clear();
  State().deck.cardsInTheMiddle.clear();
}

void GameLogic::TurnShifter() {
  std::string& turn = State().turn.playerTurn;
  if (turn == "1") {
    turn = "2";
  } else if (turn == "2") {
    turn = "1";
  }
}

}  // namespace game
