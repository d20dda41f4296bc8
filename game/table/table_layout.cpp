/*
 * Lays out a deal and keeps the hands fanned. AlignTheCards puts the flights of one deal in a
 * single sequence: on the first turn the middle cards, then the player's hand, then the
 * opponent's, and its end calls PlayerTurnManager. The deck countdown runs beside it as a separate
 * routine with its own step time. Realign later closes up one hand without a sequence, and both
 * ways take their places from HandLayout.
 */
#include "game/table/table_layout.h"

#include <array>
#include <string>

#include "game/core/durations.h"
#include "game/core/sound_manager.h"
#include "game/table/table_looks.h"

namespace game {

namespace {
// The player's fans, card 0 first; the bot's are the same mirrored upwards.
constexpr std::array<HandSlot, 1> kFanOne = {{{0, 0, 0}}};
constexpr std::array<HandSlot, 2> kFanTwo = {{{-0.5f, -0.1f, 6}, {0.5f, -0.1f, -6}}};
constexpr std::array<HandSlot, 3> kFanThree = {{{-1, -0.1f, 10}, {0, 0, 0}, {1, -0.1f, -10}}};
constexpr std::array<HandSlot, 4> kFanFour = {{{-1.2f, -0.2f, 20}, {-0.4f, 0, 10}, {0.4f, 0, 0}, {1.2f, -0.2f, -10}}};
// The first middle cards lie at a tilt drawn from this range.
constexpr int kMiddleTiltMin = -30;
// The upper end is left out, so tilts run from -30 to 29.
constexpr int kMiddleTiltMaxExclusive = 30;
// The deck counter counts down by the cards dealt: twelve with the first hands, eight later.
constexpr int kFirstDealCount = 12;
constexpr int kLaterDealCount = 8;
// A deck count of 8 before a deal means these are the last hands.
constexpr int kLastHandsCount = 8;
// Both the number of face-down middle cards and the index of the face-up one after them.
constexpr std::size_t kFaceDown = 3;
constexpr std::size_t kMaxHand = 4;
// The deck counter's plate shrinks away in this time once the deck is dealt.
constexpr float kPlateLeaveSeconds = kDurations.layout.plateLeave;

// Without an anchor the slot is measured from the world origin.
engine::Vec3 Target(const engine::Node* anchor, HandSlot slot) {
  const engine::Vec3 at = anchor ? anchor->WorldPosition() : engine::Vec3{};
  return {at.x + slot.x, at.y + slot.y, 0};
}
}  // namespace

// An index outside the hand, or a count outside 1 to 4, gives the plain centre slot, so the table
// lookups stay in bounds. Example: card 0 of four is {-1.2, -0.2, 20} for the player and {-1.2,
// 0.2, -20} for the bot.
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

void ShowTakenPile(engine::Node* stack, int count) {
  if (!stack) return;
  if (stack->image) stack->image->color.a = count > 0 ? 1.f : 0.f;
  if (engine::Node* slot = stack->Child("EmptySlot")) slot->SetActive(count == 0);
}

void TableLayout::AlignTheCards() {
  TableState& table = Table();
  for (const engine::NodeRef& card : table.playerCards) {
    if (card) card->SetParent(playerContainer, true);
  }
  for (const engine::NodeRef& card : table.opponentCards) {
    if (card) card->SetParent(opponentContainer, true);
  }
  // Appended tweens play one after another, so cards fly singly: twelve flights for four middle
  // cards and two hands of four, eight flights on later deals.
  engine::Sequence& layout = Tw().MakeSequence();
  const float move = timings_.moveSeconds;

  if (table.firstTurn) {
    StartRoutine(DeckCountDown(kFirstDealCount));
    for (const engine::NodeRef& card : table.cardsInMiddle) {
      if (!card) continue;
      card->SetParent(middleContainer, true);
      // The middle is kept twice, by name and by object; both lists are filled in the same order.
      table.cardsInTheMiddle.push_back(card->Name());
      table.thrownCards.push_back(card);
    }
    std::array<float, 4> tilts{};
    // Four tilts are drawn even if fewer cards lie in the middle, so the random stream moves on by
    // the same amount.
    for (float& tilt : tilts) tilt = static_cast<float>(Rng().Range(kMiddleTiltMin, kMiddleTiltMaxExclusive));
    const engine::Vec3 middle = Target(middleContainer, {0, 0, 0});
    for (std::size_t i = 0; i < table.cardsInMiddle.size() && i < tilts.size(); ++i) {
      if (engine::Node* card = table.cardsInMiddle[i].get()) {
        // A rotation of zero length turns the card at its turn in the sequence, just before its
        // flight.
        layout.Append(Tw().Rotate(*card, tilts[i], 0));
        layout.Append(Tw().Move(*card, middle, move));
        if (i == kFaceDown) TurnUpOnArrival(layout, *card);
      }
    }
    // The three face-down cards are booked for their taker and for the viewer; the face-up one
    // counts in the middle at once.
    std::string* faceDown[] = {&State().threeCard.firstCard, &State().threeCard.secondCard,
                               &State().threeCard.thirdCard};
    // The names stored here are the ones ThreeCardManager reads to picture the three cards in its
    // overlay.
    for (std::size_t i = 0; i < kFaceDown && i < table.cardsInMiddle.size(); ++i) {
      if (engine::Node* card = table.cardsInMiddle[i].get()) {
        faceDownLaid(*card);
        *faceDown[i] = card->Name();
      }
    }
    if (table.cardsInMiddle.size() > kFaceDown && table.cardsInMiddle[kFaceDown]) {
      faceUpLaid(table.cardsInMiddle[kFaceDown]->Name());
      State().sight.faceUpMiddle = table.cardsInMiddle[kFaceDown]->Name();
    }
    // Later calls then skip the middle and count down eight instead of twelve.
    table.firstTurn = false;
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
      layout.Append(Tw().Move(*card, Target(anchor, slot), move));
      if (player) TurnUpOnArrival(layout, *card);
    }
  };
  lay(table.playerCards, playerContainer, true);
  lay(table.opponentCards, opponentContainer, false);
  // The next step hangs on the end of the whole sequence, so it must not be started elsewhere
  // while cards still fly.
  layout.OnComplete([this] { PlayerTurnManager(); });
  Ctx().trace.Hand(Now(), table.playerTurnCards, table.opponentTurnCards);
}

void TableLayout::TurnUpOnArrival(engine::Sequence& layout, engine::Node& card) {
  // The callback runs later, so it holds a NodeRef and checks it instead of keeping the bare
  // reference. The card style is also read at that moment.
  const engine::NodeRef dealt(&card);
  layout.AppendCallback([this, dealt] {
    if (dealt) SetSprite(dealt.get(), CardFacePath(Prefs().GetCardStyle(), dealt->Name()));
  });
}

void TableLayout::AlignPlayerContainer() { Realign(Table().playerCards, playerContainer, true); }

void TableLayout::AlignOpponentContainer() { Realign(Table().opponentCards, opponentContainer, false); }

// These tweens start together, so the hand closes up in one movement. After a throw from four
// cards, the remaining three move to x offsets -1, 0 and 1. An empty hand or one above four is
// left as it is.
void TableLayout::Realign(Cards& cards, engine::Node* container, bool player) {
  const int count = static_cast<int>(cards.size());
  if (count == 0 || cards.size() > kMaxHand) return;
  for (int i = 0; i < count; ++i) {
    engine::Node* card = cards[static_cast<std::size_t>(i)].get();
    if (!card) continue;
    const HandSlot slot = HandLayout(player, count, i);
    Tw().Rotate(*card, slot.angle, timings_.moveSeconds);
    Tw().Move(*card, Target(container, slot), timings_.moveSeconds);
  }
}

engine::Routine TableLayout::DeckCountDown(int endPoint) {
  TableState& table = Table();
  // Tested before counting: with 8 left, this deal takes the last cards, so the placeholder goes
  // at once.
  if (deckPlaceHolder) deckPlaceHolder->SetActive(table.deckCount != kLastHandsCount);
  const engine::NodeRef plate(deckCountPlate);
  // Back to full size, since the end of an earlier deal may have shrunk the plate to nothing.
  if (plate) plate->SetLocalScale({1, 1});
  const engine::NodeRef label(DeckCountLabel());
  for (int i = 0; i < endPoint; ++i) {
    --table.deckCount;
    SetText(label.get(), std::to_string(table.deckCount));
    if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
    co_await engine::Wait{timings_.countStepSeconds};
  }
  // Nothing is left where the deck lay once its last card is dealt.
  if (plate && table.deckCount <= 0) Tw().Scale(*plate.get(), 0.f, kPlateLeaveSeconds);
}

}  // namespace game
