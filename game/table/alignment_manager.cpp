#include "game/table/alignment_manager.h"

#include <array>

#include "game/lobby/sound_manager.h"
#include "game/match/score_manager.h"
#include "game/opponent/count_down_manager.h"

namespace game {

namespace {
// The player's fans, card 0 first; the bot's are the same mirrored upwards.
constexpr std::array<HandSlot, 1> kFanOne = {{{0, 0, 0}}};
constexpr std::array<HandSlot, 2> kFanTwo = {{{-0.5f, -0.1f, 6}, {0.5f, -0.1f, -6}}};
constexpr std::array<HandSlot, 3> kFanThree = {{{-1, -0.1f, 10}, {0, 0, 0}, {1, -0.1f, -10}}};
constexpr std::array<HandSlot, 4> kFanFour = {{{-1.2f, -0.2f, 20}, {-0.4f, 0, 10}, {0.4f, 0, 0}, {1.2f, -0.2f, -10}}};
// The first middle cards lie at a tilt drawn from this range.
constexpr int kMiddleTiltMin = -30;
constexpr int kMiddleTiltMaxExclusive = 30;
// The deck counter counts down by the cards dealt: twelve with the first hands, eight later.
constexpr int kFirstDealCount = 12;
constexpr int kLaterDealCount = 8;
constexpr int kLastHandsCount = 8;
// The first throw of new hands may come this long after the last card reached its place.
constexpr double kProtectionSeconds = 0.2;
constexpr std::size_t kMaxHand = 4;

engine::Vec3 Target(const engine::Node* anchor, HandSlot slot) {
  const engine::Vec3 at = anchor ? anchor->WorldPosition() : engine::Vec3{};
  return {at.x + slot.x, at.y + slot.y, 0};
}
}  // namespace

HandSlot HandLayout(bool player, int count, int index) {
  if (index < 0 || index >= count) return {0, 0, 0};
  HandSlot slot{0, 0, 0};
  const auto at = static_cast<std::size_t>(index);
  switch (count) {
    case 1:
      slot = kFanOne[at];
      break;
    case 2:
      slot = kFanTwo[at];
      break;
    case 3:
      slot = kFanThree[at];
      break;
    case 4:
      slot = kFanFour[at];
      break;
    default:
      return {0, 0, 0};
  }
  if (!player) {
    slot.y = -slot.y;
    slot.angle = -slot.angle;
  }
  return slot;
}

void AlignmentManager::AlignTheCards() {
  DeckState& deck = State().deck;
  for (const engine::NodeRef& card : deck.playerCards) {
    if (card) card->SetParent(playerContainer, true);
  }
  for (const engine::NodeRef& card : deck.opponentCards) {
    if (card) card->SetParent(opponentContainer, true);
  }
  engine::Sequence& layout = Tw().MakeSequence();

  if (deck.firstTurn) {
    StartRoutine(DeckCountDown(kFirstDealCount));
    for (const engine::NodeRef& card : deck.cardsInMiddle) {
      if (!card) continue;
      card->SetParent(middleContainer, true);
      deck.cardsInTheMiddle.push_back(card->Name());
      deck.thrownCards.push_back(card);
    }
    std::array<float, 4> tilts{};
    for (float& tilt : tilts) tilt = static_cast<float>(Rng().Range(kMiddleTiltMin, kMiddleTiltMaxExclusive));
    const engine::Vec3 middle = Target(middleContainer, {0, 0, 0});
    for (std::size_t i = 0; i < deck.cardsInMiddle.size() && i < tilts.size(); ++i) {
      if (engine::Node* card = deck.cardsInMiddle[i].get()) {
        layout.Append(Tw().Rotate(*card, tilts[i], 0));
        layout.Append(Tw().Move(*card, middle, kMoveSeconds));
      }
    }
    ScoreManager& scores = Get<ScoreManager>();
    std::string* faceDown[] = {&State().threeCard.firstCard, &State().threeCard.secondCard,
                               &State().threeCard.thirdCard};
    for (std::size_t i = 0; i < 3 && i < deck.cardsInMiddle.size(); ++i) {
      if (engine::Node* card = deck.cardsInMiddle[i].get()) {
        scores.FirstThreeCardsValue(*card);
        *faceDown[i] = card->Name();
      }
    }
    if (deck.cardsInMiddle.size() > 3 && deck.cardsInMiddle[3]) {
      scores.ScoreValueControl(deck.cardsInMiddle[3]->Name());
    }
    deck.firstTurn = false;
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
  lay(deck.playerCards, playerContainer, true);
  lay(deck.opponentCards, opponentContainer, false);
  layout.OnComplete([this] { PlayerTurnManager(); });
  Ctx().trace.Hand(Now(), State().deal.playerTurnCards, State().deal.opponentTurnCards);
}

void AlignmentManager::AlignPlayerContainer() { Realign(State().deck.playerCards, playerContainer, true); }

void AlignmentManager::AlignOpponentContainer() { Realign(State().deck.opponentCards, opponentContainer, false); }

void AlignmentManager::Realign(Cards& cards, engine::Node* container, bool player) {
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

void AlignmentManager::PlayerTurnManager() {
  StartRoutine(ProtectionDelay());
  StartRoutine(Get<CountDownManager>().TurnCountDown());
}

engine::Routine AlignmentManager::ProtectionDelay() {
  co_await engine::Wait{kProtectionSeconds};
  State().deck.cardProtection = false;
}

engine::Routine AlignmentManager::DeckCountDown(int endPoint) {
  DeckState& deck = State().deck;
  if (deckPlaceHolder) deckPlaceHolder->SetActive(deck.deckCount != kLastHandsCount);
  const engine::NodeRef label(deckCountText);
  for (int i = 0; i < endPoint; ++i) {
    --deck.deckCount;
    SetText(label.get(), std::to_string(deck.deckCount));
    if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
    co_await engine::Wait{kCountStepSeconds};
  }
}

}  // namespace game
