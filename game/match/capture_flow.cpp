#include "game/match/capture_flow.h"

#include "game/core/sound_manager.h"
#include "game/match/rules.h"
#include "game/match/score_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/table_layout.h"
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

bool IsSide(const std::string& side) { return side == "player" || side == "opponent"; }
}  // namespace

void CaptureFlow::GameControl() {
  TableState& table = Table();
  const std::string kind = CaptureKind(table.cardsInTheMiddle);
  if (kind.empty()) {
    StartRoutine(TakenCardProtection());
    return;
  }
  table.animProtection = true;
  TakenCardAction(kind, table.takenBy);
}

void CaptureFlow::TakenCardAction(const std::string& state, const std::string& takeBy) {
  const bool known = state == "normal" || state == "pisti" || state == "pistiJack";
  if (!known || !IsSide(takeBy)) return;
  TableState& table = Table();
  ScoreState& score = State().score;
  const bool player = takeBy == "player";
  const int pile = static_cast<int>(table.thrownCards.size());
  (player ? score.playerCardCount : score.opponentCardCount) += pile;
  const int scoreBefore = player ? score.playerScore : score.opponentScore;
  ScoreManager& scores = Get<ScoreManager>();
  auto* threeCards = TryGet<ThreeCardManager>();
  auto* pisti = TryGet<PistiAnimation>();

  if (state == "normal") {
    if (player) StartRoutine(PlayerTakenCardAnim());
    if (table.firstThree) {
      // The three face-down first cards join the first capture of the deal.
      score.scoreInTheMiddle += score.firstThreeScore;
      score.firstThreeScore = 0;
      State().sight.faceDownTakenBy = takeBy;
      if (player && threeCards) threeCards->ShowThreeCards();
      if (threeCards) threeCards->ThreeCardIconToggle(false);
    }
    if (!player || rules_.playerCaptureEndsFirstThree) table.firstThree = false;
    if (player) {
      table.lastTaken = "player";
      scores.AddPlayersScore("player");
    } else {
      StartRoutine(OpponentTakenCardAnim());
      scores.AddPlayersScore("opponent");
      table.lastTaken = "opponent";
    }
  } else if (state == "pisti") {
    StartRoutine(TakenCardAnim(takeBy));
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    scores.AddPistiScore(takeBy, "normal");
    table.lastTaken = takeBy;
  } else {
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    StartRoutine(TakenCardAnim(takeBy));
    scores.AddPistiScore(takeBy, "jack");
    table.lastTaken = takeBy;
  }

  // The final pile of a deal is reported with the deal's end, not as a capture.
  if (!table.lastProtection) {
    const int credited = (player ? score.playerScore : score.opponentScore) - scoreBefore;
    Ctx().trace.Capture(Now(), takeBy, state, pile, credited);
  }
}

engine::Routine CaptureFlow::PlayerTakenCardAnim() { return TakenCardAnim("player"); }

engine::Routine CaptureFlow::OpponentTakenCardAnim() { return TakenCardAnim("opponent"); }

engine::Node* CaptureFlow::Stack(const std::string& side) const {
  engine::Node* field = side == "player" ? playerTakenCards : opponentTakenCards;
  return field ? field : Scene().Find(side == "player" ? "PlayerTakenCards" : "OpponentTakenCards");
}

engine::Routine CaptureFlow::TakenCardAnim(std::string side) {
  co_await engine::Wait{kPileRestSeconds};
  TableState& table = Table();
  const engine::NodeRef stack(Stack(side));
  const engine::Vec3 target = stack ? stack->WorldPosition() : engine::Vec3{};
  const std::size_t pile = table.thrownCards.size();
  for (std::size_t i = 0; i < pile && !table.thrownCards.empty(); ++i) {
    const engine::NodeRef card = table.thrownCards.front();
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
  ClearMiddle();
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
  const int taken = player ? score.playerCardCount : score.opponentCardCount;
  SetText(Scene().Find(player ? "PlayerTakenCounter" : "OpponentTakenCounter"), std::to_string(taken));
  ShowTakenPile(Stack(byWho), taken);
}

engine::Routine CaptureFlow::TakenCardProtection() {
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
  if (!table.playerTurnCards.empty() || !table.opponentTurnCards.empty()) co_return;
  if (!table.playerCardList.empty()) {
    DealNextHands();
    co_return;
  }
  // The deck end is handled once, however the last throw was resolved.
  if (table.lastProtection) co_return;
  co_await engine::Wait{rules_.deckEndSeconds};
  if (table.lastProtection) co_return;
  table.lastProtection = true;
  SettleDeal();
  DeckEnd();
}

void CaptureFlow::SettleDeal() {
  TableState& table = Table();
  ScoreState& score = State().score;
  const std::string lastTaken = table.lastTaken;
  const int finalCards = IsSide(lastTaken) ? static_cast<int>(table.thrownCards.size()) : 0;
  const int takerBefore = lastTaken == "player" ? score.playerScore : score.opponentScore;
  TakenCardAction("normal", lastTaken);
  const int finalPoints =
      IsSide(lastTaken) ? (lastTaken == "player" ? score.playerScore : score.opponentScore) - takerBefore : 0;
  const std::string bonus = score.playerCardCount > score.opponentCardCount   ? "player"
                            : score.opponentCardCount > score.playerCardCount ? "opponent"
                                                                              : "none";
  Get<ScoreManager>().GameEndCardScore();
  Ctx().trace.DealEnd(Now(), lastTaken, finalCards, finalPoints, bonus, score.playerScore, score.opponentScore);
}

void CaptureFlow::ClearMiddle() {
  TableState& table = Table();
  table.cardsInMiddle.clear();
  table.cardsInTheMiddle.clear();
}

}  // namespace game
