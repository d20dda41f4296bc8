#include "game/match/table_deck.h"

#include <algorithm>

#include "engine/invariant.h"
#include "game/core/durations.h"
#include "game/model/deal.h"
#include "game/table/table_looks.h"
#include "game/match/table_invariants.h"
#include "game/table/table_layout.h"

namespace game {

namespace {
// Cards of each kind dealt at a time: a hand, and the middle at the start of a deal.
constexpr int kHandSize = 4;
constexpr int kMiddleSize = 4;
// Queued throws leave the queue at least this far apart.
constexpr double kQueueGapSeconds = kDurations.queue.queueGap;
// Name of the opponent's hand objects until one is thrown.
constexpr const char* kUnknownCard = "UNCard";

// Takes the first code off a list; "" when it is empty.
std::string PopFront(Codes& list) {
  if (list.empty()) return "";
  std::string code = std::move(list.front());
  list.erase(list.begin());
  return code;
}
}  // namespace

void TableDeck::GenerateCards() {
  TableState& table = Table();
  if (table.playerCardList.empty()) {
    Log().Error("Player Does not have Card!");
    return;
  }
  if (table.firstTurn) DealFirstFour();
  PickTurnCards(table.playerCardList, table.opponentCardList, table.playerTurnCards, table.opponentTurnCards);
  DealPlayerCards();
  DealOpponentCards();
  Layout().AlignTheCards();
  PISTI_INVARIANT_NO_PROBLEM(TableProblem(table));
}

void TableDeck::DealFirstFour() {
  TableState& table = Table();
  for (int i = 0; i < kMiddleSize && !table.firstFourList.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(table.firstFourList));
    // Three lie face down under the fourth, which the layout turns up when it lands.
    SetSprite(&card, CardBackPath(Prefs().GetCardColor()));
    table.cardsInMiddle.push_back(&card);
  }
}

void TableDeck::DealPlayerCards() {
  TableState& table = Table();
  for (int i = 0; i < kHandSize && !table.playerCardList.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(table.playerCardList));
    // It waits on the deck face down; the layout turns it up when it reaches the hand.
    SetSprite(&card, CardBackPath(Prefs().GetCardColor()));
    table.playerCards.push_back(&card);
  }
}

void TableDeck::DealOpponentCards() {
  TableState& table = Table();
  for (int i = 0; i < kHandSize && !table.opponentCardList.empty(); ++i) {
    // The opponent's codes live only in its hand list until a throw ties one to an object.
    PopFront(table.opponentCardList);
    engine::Node& card = CreateCard(kUnknownCard);
    SetSprite(&card, CardBackPath(Prefs().GetCardColor()));
    table.opponentCards.push_back(&card);
  }
}

engine::Node& TableDeck::CreateCard(const std::string& name) {
  const engine::Node* anchor = DeckAnchor();
  const engine::Vec3 at = anchor ? anchor->WorldPosition() : engine::Vec3{};
  engine::Node& card = cards ? Scene().Instantiate(*cards, at, 0) : Scene().Create(name);
  card.SetActive(true);
  card.SetParent(cardHolder, false);
  card.SetName(name);
  PrepareCard(card);
  const engine::NodeRef self(&card);
  card.onTouch = [this, self] {
    if (engine::Node* touched = self.get()) CardTouched(*touched);
  };
  return card;
}

void TableDeck::CardOrderCheck(const std::string& card) {
  // Only the game's own code queues throws, always for a side.
  PISTI_INVARIANT(NamesASide(card), "a throw-queue entry of no known side: " + card);
  TableState& table = Table();
  Codes& order = table.throwingOrder;
  if (std::find(order.begin(), order.end(), card) == order.end()) order.push_back(card);
  if (!table.orderProtection) StartRoutine(ThrowInOrder());
}

engine::Node* TableDeck::FindPlayerCard(const std::string& code) const {
  // The hand is looked at first: a pile left on the table by a deal without captures may hold
  // an object of the same name.
  for (const engine::NodeRef& card : Table().playerCards) {
    if (card && card->Name() == code) return card.get();
  }
  return Scene().Find(code);
}

engine::Routine TableDeck::ThrowInOrder() {
  TableState& table = Table();
  table.orderProtection = true;
  while (!table.throwingOrder.empty()) {
    const std::string entry = table.throwingOrder.front();
    while (table.cardProtection) co_await engine::NextFrame{};
    // The queue may have been cleared while the entry waited.
    if (table.throwingOrder.empty() || table.throwingOrder.front() != entry) continue;

    const std::size_t dash = entry.find('-');
    const std::string sender = entry.substr(0, dash);
    const std::string code = dash == std::string::npos ? "" : entry.substr(dash + 1);
    if (sender == "P") {
      State().turn.playerTurn = "1";
      ThrowFromPlayer(FindPlayerCard(code));
    } else if (sender == "O") {
      State().turn.playerTurn = "2";
      ThrowFromOpponent(code);
    }
    // The entry goes whether or not the throw was accepted.
    const auto handed = std::find(table.throwingOrder.begin(), table.throwingOrder.end(), entry);
    if (handed != table.throwingOrder.end()) table.throwingOrder.erase(handed);
    co_await engine::Wait{kQueueGapSeconds};
  }
  table.orderProtection = false;
}

}  // namespace game
