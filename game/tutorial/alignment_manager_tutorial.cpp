#include "game/tutorial/alignment_manager_tutorial.h"

#include <array>
#include <string>

#include "game/lobby/sound_manager.h"
#include "game/match/score_manager.h"
#include "game/table/alignment_manager.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {
// The first middle cards lie at a tilt drawn from this range.
constexpr int kMiddleTiltMin = -30;
constexpr int kMiddleTiltMaxExclusive = 30;
// The deck counter counts down by the cards dealt: twelve with the first hands, eight later.
constexpr int kFirstDealCount = 12;
constexpr int kLaterDealCount = 8;
constexpr int kLastHandsCount = 8;
constexpr std::size_t kFaceDown = 3;
constexpr std::size_t kMaxHand = 4;

engine::Vec3 Target(const engine::Node* anchor, HandSlot slot) {
  const engine::Vec3 at = anchor ? anchor->WorldPosition() : engine::Vec3{};
  return {at.x + slot.x, at.y + slot.y, 0};
}
}  // namespace

void AlignmentManagerTutorial::AlignTheCards() {
  TutorialState& tutorial = State().tutorial;
  for (const engine::NodeRef& card : tutorial.playerContainerList) {
    if (card) card->SetParent(playerContainer, true);
  }
  for (const engine::NodeRef& card : tutorial.opponentContainerList) {
    if (card) card->SetParent(opponentContainer, true);
  }
  engine::Sequence& layout = Tw().MakeSequence();

  if (tutorial.firstTurn) {
    StartRoutine(DeckCountDown(kFirstDealCount));
    for (const engine::NodeRef& card : tutorial.cardsInMiddle) {
      if (!card) continue;
      card->SetParent(middleContainer, true);
      tutorial.cardsInTheMiddle.push_back(card->Name());
      tutorial.thrownCards.push_back(card);
    }
    std::array<float, 4> tilts{};
    for (float& tilt : tilts) tilt = static_cast<float>(Rng().Range(kMiddleTiltMin, kMiddleTiltMaxExclusive));
    const engine::Vec3 middle = Target(middleContainer, {0, 0, 0});
    for (std::size_t i = 0; i < tutorial.cardsInMiddle.size() && i < tilts.size(); ++i) {
      if (engine::Node* card = tutorial.cardsInMiddle[i].get()) {
        layout.Append(Tw().Rotate(*card, tilts[i], 0));
        layout.Append(Tw().Move(*card, middle, kMoveSeconds));
      }
    }
    // The three face-down cards are booked for their taker and for the viewer; the face-up one
    // counts in the middle at once.
    ScoreManager& scores = Get<ScoreManager>();
    std::string* faceDown[] = {&State().threeCard.firstCard, &State().threeCard.secondCard,
                               &State().threeCard.thirdCard};
    for (std::size_t i = 0; i < kFaceDown && i < tutorial.cardsInMiddle.size(); ++i) {
      if (engine::Node* card = tutorial.cardsInMiddle[i].get()) {
        scores.FirstThreeCardsValue(*card);
        *faceDown[i] = card->Name();
      }
    }
    if (tutorial.cardsInMiddle.size() > kFaceDown && tutorial.cardsInMiddle[kFaceDown]) {
      scores.ScoreValueControl(tutorial.cardsInMiddle[kFaceDown]->Name());
    }
    tutorial.firstTurn = false;
  } else {
    StartRoutine(DeckCountDown(kLaterDealCount));
  }

  const auto lay = [&](const Cards& hand, engine::Node* anchor, bool player) {
    const int count = static_cast<int>(hand.size());
    for (int i = 0; i < count; ++i) {
      engine::Node* card = hand[static_cast<std::size_t>(i)].get();
      if (!card) continue;
      const HandSlot slot = HandLayout(player, count, i);
      layout.Append(Tw().Rotate(*card, slot.angle, 0));
      layout.Append(Tw().Move(*card, Target(anchor, slot), kMoveSeconds));
    }
  };
  lay(tutorial.playerContainerList, playerContainer, true);
  lay(tutorial.opponentContainerList, opponentContainer, false);
  layout.OnComplete([this] { PlayerTurnManager(); });
  Ctx().trace.Hand(Now(), tutorial.playerTurnCards, tutorial.opponentTurnCards);
}

void AlignmentManagerTutorial::AlignPlayerContainer() {
  Realign(State().tutorial.playerContainerList, playerContainer, true);
}

void AlignmentManagerTutorial::AlignOpponentContainer() {
  Realign(State().tutorial.opponentContainerList, opponentContainer, false);
}

void AlignmentManagerTutorial::Realign(Cards& cards, engine::Node* container, bool player) {
  const int count = static_cast<int>(cards.size());
  if (count == 0 || cards.size() > kMaxHand) return;
  for (int i = 0; i < count; ++i) {
    engine::Node* card = cards[static_cast<std::size_t>(i)].get();
    if (!card) continue;
    const HandSlot slot = HandLayout(player, count, i);
    Tw().Rotate(*card, slot.angle, kMoveSeconds);
    Tw().Move(*card, Target(container, slot), kMoveSeconds);
  }
}

void AlignmentManagerTutorial::PlayerTurnManager() {
  SetText(Scene().Find("MiddleScore"), std::to_string(State().score.scoreInTheMiddle));
  StartRoutine(Get<CountDownManagerTutorial>().TurnCountDown());
}

engine::Routine AlignmentManagerTutorial::DeckCountDown(int endPoint) {
  TutorialState& tutorial = State().tutorial;
  if (deckPlaceHolder) deckPlaceHolder->SetActive(tutorial.deckCount != kLastHandsCount);
  const engine::NodeRef label(Get<TutorialManager>().deckCountText);
  for (int i = 0; i < endPoint; ++i) {
    --tutorial.deckCount;
    SetText(label.get(), std::to_string(tutorial.deckCount));
    if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
    co_await engine::Wait{kCountStepSeconds};
  }
}

}  // namespace game
