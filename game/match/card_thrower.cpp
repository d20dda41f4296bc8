/*
 * Checks whether a card may be thrown and carries the throw out for either side. A throw first
 * raises the protections and passes the turn, then moves the card from the hand's lists to the
 * middle's, and only then starts the flight, whose landing calls the capture check. The tables'
 * state is therefore up to date while the card is still in the air. Callers ask the matching check
 * first, as the throwing methods do not repeat it.
 */
#include "game/match/card_thrower.h"

#include <algorithm>

#include "engine/invariant.h"
#include "game/core/sound_manager.h"
#include "game/match/capture_flow.h"
#include "game/table/table_looks.h"
#include "game/model/match.h"
#include "game/model/rules.h"
#include "game/match/score_manager.h"
#include "game/match/table_deck.h"
#include "game/match/table_invariants.h"
#include "game/match/throw_flight.h"
#include "game/table/table_layout.h"

namespace game {

namespace {
bool Contains(const Codes& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void RemoveCode(Codes& codes, const std::string& code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  if (it != codes.end()) codes.erase(it);
}

// Compares the node itself, not its name, because an opponent's hand object gets its code as a
// name only when it is thrown.
void RemoveCard(Cards& cards, const engine::Node* card) {
  const auto it =
      std::find_if(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
  if (it != cards.end()) cards.erase(it);
}

bool HoldsCard(const Cards& cards, const engine::Node* card) {
  return std::any_of(cards.begin(), cards.end(), [&](const engine::NodeRef& ref) { return ref.get() == card; });
}
}  // namespace

bool CardThrower::PlayerMayThrow(const engine::Node* pickedCard) const {
  TableState& table = Table();
  if (!pickedCard || !pickedCard->Parent() || pickedCard->Parent()->Name() != "PlayerContainer") return false;
  // BeginThrow raises cardProtection, which holds back a second card while it is set.
  if (State().turn.playerTurn != "1" || table.cardProtection) return false;
  // A card on its way to the middle still hangs under the hand until it lands; it is no longer held.
  return HoldsCard(table.playerCards, pickedCard) && Contains(table.playerTurnCards, pickedCard->Name());
}

bool CardThrower::OpponentMayThrow(const std::string& code) const {
  if (State().turn.playerTurn != "2") return false;
  const Cards& objects = Table().opponentCards;
  const bool objectsThere =
      std::all_of(objects.begin(), objects.end(), [](const engine::NodeRef& ref) { return static_cast<bool>(ref); });
  // all_of is also true for an empty list, so emptiness is tested apart; ThrowOpponentCard needs
  // at least one object to draw from.
  return Contains(Table().opponentTurnCards, code) && !objects.empty() && objectsThere;
}

void CardThrower::ThrowPlayerCard(engine::Node& card) {
  BeginThrow();
  Land("player", card, card.Name());
}

void CardThrower::ThrowOpponentCard(const std::string& code) {
  BeginThrow();
  const Cards& objects = Table().opponentCards;
  // The upper bound is not drawn: four objects give an index from 0 to 3.
  const int picked = Rng().Range(0, static_cast<int>(objects.size()));
  engine::Node* card = objects[static_cast<std::size_t>(picked)].get();
  // Whichever object was drawn becomes the thrown card, by name here and by face below.
  card->SetName(code);
  SetSprite(card, CardFacePath(Prefs().GetCardStyle(), code));
  Land("opponent", *card, code);
}

void CardThrower::BeginThrow() {
  TableState& table = Table();
  table.cardProtection = true;
  table.takenProtection = true;
  // The turn has passed on before Land runs, which is why Land is told the side instead of reading
  // it from the turn.
  TurnShifter();
}

void CardThrower::Land(const std::string& side, engine::Node& card, const std::string& code) {
  TableState& table = Table();
  const bool player = side == "player";
  Codes& hand = player ? table.playerTurnCards : table.opponentTurnCards;
  table.takenBy = side;
  // Traced before the lists change, so the record shows the hand and the pile as the throw met
  // them.
  Ctx().trace.Throw(Now(), side, code, hand, table.cardsInTheMiddle);
  // Keeps the card that lay on top, or an empty string for an empty middle; after the push below,
  // back() would be the thrown card itself.
  State().sight.throws.push_back({side, code, table.cardsInTheMiddle.empty() ? "" : table.cardsInTheMiddle.back()});
  table.cardsInTheMiddle.push_back(code);
  table.thrownCards.push_back(&card);
  Get<ScoreManager>().ScoreValueControl(code);
  IndicatorsOff(side);
  RemoveCard(player ? table.playerCards : table.opponentCards, &card);
  RemoveCode(hand, code);
  // Checked only now, as a moment earlier the code stood in both the hand and the middle.
  PISTI_INVARIANT_NO_PROBLEM(TableProblem(table));
  if (MatchState* model = Model()) {
    MatchEvents events;
    const auto thrown = CardOfCode(code);
    // Apply is called for its effect on the model, not just for the check. It runs only if the
    // code names a card and the model still has this side to move.
    [[maybe_unused]] const bool applied = thrown && model->turn == (player ? kPlayerSeat : kOpponentSeat) && Apply(*model, *thrown, events);
    PISTI_INVARIANT(applied, "the match model refuses the table's throw of " + code);
  }
  // The callback holds this object, so the thrower must outlive the flight.
  ThrowFlight(Scene(), Tw(), Rng(), card, [this] { Capture().GameControl(); });
  if (player) {
    // Follows the card's removal from the hand, so that the gap it left can close.
    Layout().AlignPlayerContainer();
  } else {
    Layout().AlignOpponentContainer();
  }
  if (auto* sound = TryGet<SoundManager>()) sound->ThrowingCard();
  CountDown();
}

void CardThrower::TurnShifter() { PassTurn(State().turn.playerTurn); }

void CardThrower::CountDown() {
  TableState& table = Table();
  // The throw that empties both hands starts no countdown; what follows is up to the capture flow.
  if (!table.playerTurnCards.empty() || !table.opponentTurnCards.empty()) StartRoutine(TurnCountDown());
}

}  // namespace game
