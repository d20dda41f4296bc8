#include "game/tutorial/game_logic_tutorial.h"

#include "game/lobby/sound_manager.h"
#include "game/match/rules.h"
#include "game/match/score_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/three_card_manager.h"
#include "game/tutorial/end_game_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {
// The same pile timings as a match.
constexpr double kPileRestSeconds = 0.3;
constexpr float kPileFlySeconds = 0.3f;
constexpr float kPileUnturnSeconds = 0.2f;
constexpr double kStackBounceDelaySeconds = 0.3;
constexpr float kStackBounceScale = 0.4f;
constexpr float kStackRestScale = 0.3f;
constexpr float kStackBounceSeconds = 0.1f;
constexpr double kTakenReleaseSeconds = 0.3;
constexpr double kAnimReleaseSeconds = 0.3;

bool IsSide(const std::string& side) { return side == "player" || side == "opponent"; }
}  // namespace

void GameLogicTutorial::GameControl() {
  const std::string kind = CaptureKind(State().tutorial.cardsInTheMiddle);
  if (kind.empty()) {
    StartRoutine(TakenCardProtection());
    return;
  }
  State().tutorial.animProtection = true;
  TakenCardAction(kind, State().tutorial.takenBy);
}

void GameLogicTutorial::TakenCardAction(const std::string& state, const std::string& takeBy) {
  const bool known = state == "normal" || state == "pisti" || state == "pistiJack";
  if (!known || !IsSide(takeBy)) return;
  TutorialState& tutorial = State().tutorial;
  ScoreState& score = State().score;
  const bool player = takeBy == "player";
  const int pile = static_cast<int>(tutorial.thrownCards.size());
  (player ? score.playerCardCount : score.opponentCardCount) += pile;
  const int scoreBefore = player ? score.playerScore : score.opponentScore;
  ScoreManager& scores = Get<ScoreManager>();
  auto* threeCards = TryGet<ThreeCardManager>();
  auto* pisti = TryGet<PistiAnimation>();

  if (state == "normal") {
    if (player) {
      StartRoutine(PlayerTakenCardAnim());
      if (tutorial.firstThree) {
        // The three face-down first cards join the first capture and are shown to the player; the
        // script closes the viewer and ends the reveal itself.
        score.scoreInTheMiddle += score.firstThreeScore;
        score.firstThreeScore = 0;
        if (threeCards) {
          threeCards->ShowThreeCards();
          threeCards->ThreeCardIconToggle(false);
        }
      }
      tutorial.lastTaken = "player";
      scores.AddPlayersScore("player");
    } else {
      if (tutorial.firstThree) {
        score.scoreInTheMiddle += score.firstThreeScore;
        score.firstThreeScore = 0;
        if (threeCards) threeCards->ThreeCardIconToggle(false);
      }
      tutorial.firstThree = false;
      StartRoutine(OpponentTakenCardAnim());
      scores.AddPlayersScore("opponent");
      tutorial.lastTaken = "opponent";
    }
  } else if (state == "pisti") {
    StartRoutine(TakenCardAnim(takeBy));
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    scores.AddPistiScore(takeBy, "normal");
    tutorial.lastTaken = takeBy;
  } else {
    if (pisti) StartRoutine(pisti->PistiAnim(takeBy));
    StartRoutine(TakenCardAnim(takeBy));
    scores.AddPistiScore(takeBy, "jack");
    tutorial.lastTaken = takeBy;
  }

  // The final pile of the deal is reported with the deal's end, not as a capture.
  if (!tutorial.lastProtection) {
    const int credited = (player ? score.playerScore : score.opponentScore) - scoreBefore;
    Ctx().trace.Capture(Now(), takeBy, state, pile, credited);
  }
}

engine::Routine GameLogicTutorial::PlayerTakenCardAnim() { return TakenCardAnim("player"); }

engine::Routine GameLogicTutorial::OpponentTakenCardAnim() { return TakenCardAnim("opponent"); }

engine::Node* GameLogicTutorial::Stack(const std::string& side) const {
  engine::Node* field = side == "player" ? playerTakenCards : opponentTakenCards;
  return field ? field : Scene().Find(side == "player" ? "PlayerTakenCards" : "OpponentTakenCards");
}

engine::Routine GameLogicTutorial::TakenCardAnim(std::string side) {
  co_await engine::Wait{kPileRestSeconds};
  TutorialState& tutorial = State().tutorial;
  const engine::NodeRef stack(Stack(side));
  const engine::Vec3 target = stack ? stack->WorldPosition() : engine::Vec3{};
  const std::size_t pile = tutorial.thrownCards.size();
  for (std::size_t i = 0; i < pile && !tutorial.thrownCards.empty(); ++i) {
    const engine::NodeRef card = tutorial.thrownCards.front();
    if (engine::Node* node = card.get()) {
      Tw().Move(*node, {target.x, target.y, 0}, kPileFlySeconds);
      Tw().Scale(*node, 0.f, kPileFlySeconds);
      Tw().LocalRotate(*node, 0.f, kPileUnturnSeconds);
      tutorial.usedCards.push_back(card);
      if (stack) node->SetParent(stack.get(), true);
    }
    tutorial.thrownCards.erase(tutorial.thrownCards.begin());
  }
  if (auto* sound = TryGet<SoundManager>()) sound->GottenBySound();
  StartRoutine(TakenCardCounterAnim(side));
  ClearMiddle();
  if (!tutorial.lastProtection) StartRoutine(TakenCardProtection());
  StartRoutine(AnimProtectionControl());
}

engine::Routine GameLogicTutorial::TakenCardCounterAnim(std::string byWho) {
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

engine::Routine GameLogicTutorial::TakenCardProtection() {
  StartRoutine(NewTurnDeals());
  co_await engine::Wait{kTakenReleaseSeconds};
  State().tutorial.takenProtection = false;
}

engine::Routine GameLogicTutorial::AnimProtectionControl() {
  co_await engine::Wait{kAnimReleaseSeconds};
  State().tutorial.animProtection = false;
}

engine::Routine GameLogicTutorial::NewTurnDeals() {
  const TutorialState& tutorial = State().tutorial;
  if (!tutorial.playerTurnCards.empty() || !tutorial.opponentTurnCards.empty()) co_return;
  if (!tutorial.playerOneCardList.empty()) {
    Get<TutorialManager>().GenerateCards();
    co_return;
  }
  // The deck end is handled once, however the last throw was resolved.
  if (tutorial.lastProtection) co_return;
  co_await engine::Wait{kDeckEndSeconds};
  if (State().tutorial.lastProtection) co_return;
  DeckEnd();
}

void GameLogicTutorial::DeckEnd() {
  TutorialState& tutorial = State().tutorial;
  ScoreState& score = State().score;
  tutorial.lastProtection = true;
  const std::string lastTaken = tutorial.lastTaken;
  const int finalCards = IsSide(lastTaken) ? static_cast<int>(tutorial.thrownCards.size()) : 0;
  const int takerBefore = lastTaken == "player" ? score.playerScore : score.opponentScore;
  TakenCardAction("normal", lastTaken);
  const int finalPoints =
      IsSide(lastTaken) ? (lastTaken == "player" ? score.playerScore : score.opponentScore) - takerBefore : 0;
  const std::string bonus = score.playerCardCount > score.opponentCardCount   ? "player"
                            : score.opponentCardCount > score.playerCardCount ? "opponent"
                                                                              : "none";
  Get<ScoreManager>().GameEndCardScore();
  Ctx().trace.DealEnd(Now(), lastTaken, finalCards, finalPoints, bonus, score.playerScore, score.opponentScore);

  const std::string winner = score.playerScore > score.opponentScore   ? "player"
                             : score.opponentScore > score.playerScore ? "opponent"
                                                                       : "none";
  Ctx().trace.MatchEnd(Now(), winner, score.playerScore, score.opponentScore, score.playerPistiScore,
                       score.opponentPistiScore);
  // The end test's win (a side at the stored length, the player ahead) opens the finishing popup,
  // and so does any other end, so the player is never left at a finished table with no way on.
  Get<EndGameManagerTutorial>().GameWonPopup();
}

void GameLogicTutorial::ClearMiddle() {
  State().tutorial.cardsInMiddle.clear();
  State().tutorial.cardsInTheMiddle.clear();
}

}  // namespace game
