/*
 * Judges the middle pile after a card has landed and carries the outcome through to the next hands
 * or the end of the deal. A capture is credited at once, while timed routines fly the pile, update
 * the counter and lower the two protection flags; a throw that takes nothing goes straight to the
 * release. Both ways lead to the check for empty hands, which deals again or, with no cards left,
 * settles the deal. The lastProtection flag makes that settling happen once and keeps the final
 * pile from starting the check anew.
 */
#include "game/match/capture_flow.h"

#include "game/core/durations.h"
#include "game/core/sound_manager.h"
#include "game/model/card_code.h"
#include "game/model/rules.h"
#include "game/match/score_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/table_layout.h"
#include "game/table/three_card_manager.h"

namespace game {

namespace {
// The thrown card stays visible on the pile for a moment before the pile flies.
constexpr double kPileRestSeconds = kDurations.capture.pileRest;
constexpr float kPileFlySeconds = kDurations.capture.pileFly;
constexpr float kPileUnturnSeconds = kDurations.capture.pileUnturn;
// The stack bounces once the pile has arrived.
constexpr double kStackBounceDelaySeconds = kDurations.capture.stackBounceDelay;
constexpr float kStackBounceScale = 0.4f;
constexpr float kStackRestScale = 0.3f;
constexpr float kStackBounceSeconds = kDurations.capture.stackBounce;
// Touches and the bot stay held back this long after the new-hand test or the pile's flight.
constexpr double kTakenReleaseSeconds = kDurations.capture.takenRelease;
constexpr double kAnimReleaseSeconds = kDurations.capture.animRelease;
}  // namespace

void CaptureFlow::GameControl() {
  TableState& table = Table();
  const Capture kind = CaptureKind(table.cardsInTheMiddle);
  if (kind == Capture::None) {
    // The pile stays, but touches must still be released, and this throw may have emptied both
    // hands.
    StartRoutine(TakenCardProtection());
    return;
  }
  // Raised before the pile moves; AnimProtectionControl lowers it a while after the flight has
  // started.
  table.animProtection = true;
  TakenCardAction(kind, table.takenBy);
}

int CaptureFlow::TakenCardAction(Capture kind, const std::string& takeBy) {
  // SettleDeal relies on this when lastTaken names no side: nothing is credited and the pile stays
  // where it is.
  if (kind == Capture::None || !IsSide(takeBy)) return 0;
  TableState& table = Table();
  ScoreState& score = State().score;
  const bool player = takeBy == kPlayerSide;
  // Counted before a flight is started, because the flight empties thrownCards.
  const int pile = static_cast<int>(table.thrownCards.size());
  (player ? score.playerCardCount : score.opponentCardCount) += pile;
  ScoreManager& scores = Get<ScoreManager>();
  auto* threeCards = TryGet<ThreeCardManager>();
  auto* pisti = TryGet<PistiAnimation>();

  int credited = 0;
  if (kind == Capture::Normal) {
    if (player) StartRoutine(PlayerTakenCardAnim());
    if (table.firstThree) {
      // The three face-down first cards join the first capture of the deal.
      score.scoreInTheMiddle += score.firstThreeScore;
      // Zeroed once moved, so a later capture cannot add the same points again. With 3 points in
      // the middle and 2 here, the middle now holds 5.
      score.firstThreeScore = 0;
      State().sight.faceDownTakenBy = takeBy;
      if (player && threeCards) threeCards->ShowThreeCards();
      if (threeCards) threeCards->ThreeCardIconToggle(false);
    }
    // An opponent's capture clears the flag under either rule; the player's leaves it set when the
    // table ends the reveal itself.
    if (!player || rules_.playerCaptureEndsFirstThree) table.firstThree = false;
    // Read after the first three cards' points have joined the middle, so the reported points
    // include them.
    credited = CapturePoints(kind, score.scoreInTheMiddle);
    if (player) {
      table.lastTaken = "player";
      scores.AddPlayersScore("player");
    } else {
      StartRoutine(OpponentTakenCardAnim());
      scores.AddPlayersScore("opponent");
      table.lastTaken = "opponent";
    }
  } else {
    // A pişti starts its pile on its way before its badge, a jack pişti after.
    if (kind == Capture::Pisti) StartRoutine(TakenCardAnim(takeBy));
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    if (kind == Capture::PistiJack) StartRoutine(TakenCardAnim(takeBy));
    credited = CapturePoints(kind, score.scoreInTheMiddle);
    scores.AddPistiScore(takeBy, kind);
    table.lastTaken = takeBy;
  }

  // The final pile of a deal is reported with the deal's end, not as a capture.
  if (!table.lastProtection) Ctx().trace.Capture(Now(), takeBy, std::string(CaptureName(kind)), pile, credited);
  return credited;
}

engine::Routine CaptureFlow::PlayerTakenCardAnim() { return TakenCardAnim("player"); }

engine::Routine CaptureFlow::OpponentTakenCardAnim() { return TakenCardAnim("opponent"); }

// A field left null falls back to a lookup by the object's name in the scene.
engine::Node* CaptureFlow::Stack(const std::string& side) const {
  engine::Node* field = side == "player" ? playerTakenCards : opponentTakenCards;
  return field ? field : Scene().Find(side == "player" ? "PlayerTakenCards" : "OpponentTakenCards");
}

// The side is taken by value because the routine goes on after the caller has returned; a
// reference could dangle after the first wait.
engine::Routine CaptureFlow::TakenCardAnim(std::string side) {
  co_await engine::Wait{kPileRestSeconds};
  TableState& table = Table();
  const engine::NodeRef stack(Stack(side));
  // Without a stack the pile flies to the origin and shrinks away there.
  const engine::Vec3 target = stack ? stack->WorldPosition() : engine::Vec3{};
  const std::size_t pile = table.thrownCards.size();
  // The front card is taken and erased on each pass, so i only limits the passes to the size at
  // the start; the second test stops an early end of the list from being read.
  for (std::size_t i = 0; i < pile && !table.thrownCards.empty(); ++i) {
    const engine::NodeRef card = table.thrownCards.front();
    // A card whose node is gone is only dropped from the list, with no flight and no place in
    // usedCards.
    if (engine::Node* node = card.get()) {
      Tw().Move(*node, {target.x, target.y, 0}, kPileFlySeconds);
      Tw().Scale(*node, 0.f, kPileFlySeconds);
      Tw().LocalRotate(*node, 0.f, kPileUnturnSeconds);
      table.usedCards.push_back(card);
      if (stack) node->SetParent(stack.get(), true);
    }
    table.thrownCards.erase(table.thrownCards.begin());
  }
  if (auto* sound = TryGet<SoundManager>()) sound->GottenBySound();
  StartRoutine(TakenCardCounterAnim(side));
  // The codes go before the release below, so the middle is already empty when the next hands are
  // dealt.
  ClearMiddle();
  // The final pile arrives here with lastProtection set and must not start another search for the
  // next hands.
  if (!table.lastProtection) StartRoutine(TakenCardProtection());
  StartRoutine(AnimProtectionControl());
}

engine::Routine CaptureFlow::TakenCardCounterAnim(std::string byWho) {
  co_await engine::Wait{kStackBounceDelaySeconds};
  if (!IsSide(byWho)) co_return;
  const bool player = byWho == "player";
  if (engine::Node* stack = Scene().Find(player ? "PlayerTakenCards" : "OpponentTakenCards")) {
    engine::Sequence& bounce = Tw().MakeSequence();
    bounce.Append(Tw().Scale(*stack, kStackBounceScale, kStackBounceSeconds));
    bounce.Append(Tw().Scale(*stack, kStackRestScale, kStackBounceSeconds));
  }
  const ScoreState& score = State().score;
  // Read after the wait, so the counter shows the total at that moment rather than the one at the
  // capture.
  const int taken = player ? score.playerCardCount : score.opponentCardCount;
  SetText(Scene().Find(player ? "PlayerTakenCounter" : "OpponentTakenCounter"), std::to_string(taken));
  ShowTakenPile(Stack(byWho), taken);
}

engine::Routine CaptureFlow::TakenCardProtection() {
  // Started but not awaited: the release below is timed from here, even if the deal's end takes
  // longer.
  StartRoutine(NewTurnDeals());
  co_await engine::Wait{kTakenReleaseSeconds};
  Table().takenProtection = false;
}

engine::Routine CaptureFlow::AnimProtectionControl() {
  co_await engine::Wait{kAnimReleaseSeconds};
  Table().animProtection = false;
}

engine::Routine CaptureFlow::NewTurnDeals() {
  TableState& table = Table();
  // A card left in either hand means the current hands are still being played.
  if (!table.playerTurnCards.empty() || !table.opponentTurnCards.empty()) co_return;
  if (!table.playerCardList.empty()) {
    DealNextHands();
    co_return;
  }
  // The deck end is handled once, however the last throw was resolved.
  if (table.lastProtection) co_return;
  co_await engine::Wait{rules_.deckEndSeconds};
  // Asked again because another run of this routine may have settled the deal during the wait.
  if (table.lastProtection) co_return;
  // Set before settling, since TakenCardAction and the pile's flight both read it to tell the
  // final pile from a capture.
  table.lastProtection = true;
  SettleDeal();
  DeckEnd();
}

void CaptureFlow::SettleDeal() {
  TableState& table = Table();
  ScoreState& score = State().score;
  const std::string lastTaken = table.lastTaken;
  const int finalCards = IsSide(lastTaken) ? static_cast<int>(table.thrownCards.size()) : 0;
  // The final pile must be credited before the card counts are compared: at 24 to 24 with 4 cards
  // left, the last taker goes to 28 first.
  const int finalPoints = TakenCardAction(Capture::Normal, lastTaken);
  const std::string bonus(MostCardsSide(score.playerCardCount, score.opponentCardCount));
  Get<ScoreManager>().GameEndCardScore();
  // Recorded last, so that the scores include the final pile and what GameEndCardScore adds.
  Ctx().trace.DealEnd(Now(), lastTaken, finalCards, finalPoints, bonus, score.playerScore, score.opponentScore);
}

// Clears the middle's own lists only; the flight has emptied thrownCards card by card.
void CaptureFlow::ClearMiddle() {
  TableState& table = Table();
  table.cardsInMiddle.clear();
  table.cardsInTheMiddle.clear();
}

}  // namespace game
