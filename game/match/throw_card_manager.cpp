#include "game/match/throw_card_manager.h"

#include <algorithm>

#include "game/lobby/sound_manager.h"
#include "game/match/deck_manager.h"
#include "game/match/game_logic.h"
#include "game/match/score_manager.h"
#include "game/opponent/count_down_manager.h"
#include "game/table/alignment_manager.h"

namespace game {

namespace {
// A thrown card lands within this tilt and this spread around the middle point.
constexpr int kTiltMin = -30;
constexpr int kTiltMaxExclusive = 30;
constexpr float kSpreadX = 0.2f;
constexpr float kSpreadBelow = 0.2f;
// The card grows on its way and shrinks back as it lands.
constexpr float kFlightPeakScale = 1.4f;

bool Contains(const Codes& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void RemoveCode(Codes& codes, const std::string& code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  if (it != codes.end()) codes.erase(it);
}

void RemoveCard(Cards& cards, const engine::Node* card) {
  const auto it =
      std::find_if(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
  if (it != cards.end()) cards.erase(it);
}

bool HoldsCard(const Cards& cards, const engine::Node* card) {
  return std::any_of(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
}
}  // namespace

void ThrowCardManager::ThrowCard(engine::Node* pickedCard) {
  DeckState& deck = State().deck;
  if (!pickedCard || !pickedCard->Parent() || pickedCard->Parent()->Name() != "PlayerContainer") return;
  if (State().turn.playerTurn != "1" || deck.cardProtection) return;
  // A card on its way to the middle still hangs under the hand until it lands; it is no longer held.
  const std::string code = pickedCard->Name();
  if (!HoldsCard(deck.playerCards, pickedCard) || !Contains(State().deal.playerTurnCards, code)) return;

  deck.cardProtection = true;
  deck.takenProtection = true;
  TurnShifter();
  deck.takenBy = "player";
  Ctx().trace.Throw(Now(), "player", code, State().deal.playerTurnCards, deck.cardsInTheMiddle);
  deck.cardsInTheMiddle.push_back(code);
  deck.thrownCards.push_back(pickedCard);
  Get<ScoreManager>().ScoreValueControl(code);
  Get<CountDownManager>().IndicatorActionOff("player");
  RemoveCard(deck.playerCards, pickedCard);
  RemoveCode(State().deal.playerTurnCards, code);
  Flight(*pickedCard);
  Get<AlignmentManager>().AlignPlayerContainer();
  if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
  CountDown();
}

engine::Routine ThrowCardManager::ThrowForOpponent(std::string cardName) {
  DeckState& deck = State().deck;
  while (deck.takenProtection) co_await engine::NextFrame{};
  if (State().turn.playerTurn != "2") co_return;
  // Only a code of the bot's hand is thrown, and only by one of its hand objects.
  Codes& hand = State().deal.opponentTurnCards;
  const bool objectsThere = std::all_of(deck.opponentCards.begin(), deck.opponentCards.end(),
                                        [](const engine::NodeRef& ref) { return static_cast<bool>(ref); });
  if (!Contains(hand, cardName) || deck.opponentCards.empty() || !objectsThere) co_return;

  deck.cardProtection = true;
  deck.takenProtection = true;
  TurnShifter();
  const int picked = Rng().Range(0, static_cast<int>(deck.opponentCards.size()));
  engine::Node* card = deck.opponentCards[static_cast<std::size_t>(picked)].get();
  card->SetName(cardName);
  SetSprite(card, CardFacePath(Prefs(), cardName));
  deck.takenBy = "opponent";
  Ctx().trace.Throw(Now(), "opponent", cardName, hand, deck.cardsInTheMiddle);
  deck.cardsInTheMiddle.push_back(cardName);
  deck.thrownCards.push_back(card);
  Get<ScoreManager>().ScoreValueControl(cardName);
  Get<CountDownManager>().IndicatorActionOff("opponent");
  RemoveCard(deck.opponentCards, card);
  RemoveCode(hand, cardName);
  Flight(*card);
  Get<AlignmentManager>().AlignOpponentContainer();
  if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
  CountDown();
}

void ThrowCardManager::Flight(engine::Node& card) {
  const float angle = static_cast<float>(Rng().Range(kTiltMin, kTiltMaxExclusive));
  const float dx = Rng().Range(-kSpreadX, kSpreadX);
  const float dy = Rng().Range(0.f, kSpreadBelow);
  engine::Node* middle = Scene().Find("MiddleContainer");
  const engine::Vec3 spot = middle ? middle->WorldPosition() : engine::Vec3{};
  Tw().Move(card, {spot.x - dx, spot.y - dy, spot.z}, kFlightSeconds);
  Tw().Rotate(card, angle, kFlightSeconds);
  engine::Sequence& bounce = Tw().MakeSequence();
  bounce.Append(Tw().Scale(card, kFlightPeakScale, kFlightGrowSeconds));
  bounce.Append(Tw().Scale(card, 1.f, kFlightShrinkSeconds));
  const engine::NodeRef landed(&card);
  const engine::NodeRef pile(middle);
  bounce.OnComplete([this, landed, pile] {
    if (landed && pile) landed->SetParent(pile.get(), true);
    CardControl();
  });
}

void ThrowCardManager::TurnShifter() {
  std::string& turn = State().turn.playerTurn;
  if (turn == "1") {
    turn = "2";
  } else if (turn == "2") {
    turn = "1";
  }
}

void ThrowCardManager::CountDown() {
  const DealState& deal = State().deal;
  if (!deal.playerTurnCards.empty() || !deal.opponentTurnCards.empty()) {
    StartRoutine(Get<CountDownManager>().TurnCountDown());
  }
}

void ThrowCardManager::CardControl() { Get<GameLogic>().GameControl(); }

}  // namespace game
