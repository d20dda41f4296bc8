#include "game/match/deck_manager.h"

#include <algorithm>

#include "game/match/deal_manager.h"
#include "game/match/score_manager.h"
#include "game/match/throw_card_manager.h"
#include "game/opponent/bot_manager.h"
#include "game/profile/game_stats_manager.h"
#include "game/services/ads_manager.h"
#include "game/table/alignment_manager.h"

namespace game {

namespace {
// Cards of each kind dealt at a time: a hand, and the middle at the start of a deal.
constexpr int kHandSize = 4;
constexpr int kMiddleSize = 4;
// The player opens a match unless the draw from 0 to 99 reaches this.
constexpr int kOpponentOpensFrom = 90;
// Queued throws leave the queue at least this far apart.
constexpr double kQueueGapSeconds = 0.2;
// Name of the bot's hand objects until one is thrown.
constexpr const char* kUnknownCard = "UNCard";

// Takes the first code off a list; "" when it is empty.
std::string PopFront(Codes& list) {
  if (list.empty()) return "";
  std::string code = std::move(list.front());
  list.erase(list.begin());
  return code;
}
}  // namespace

std::string CardFacePath(const PlayerPrefs& prefs, const std::string& code) {
  return "Images/Cards/" + prefs.GetCardStyle() + "/" + code;
}

std::string CardBackPath(const PlayerPrefs& prefs) {
  return "Images/Cards/BackofCards/" + prefs.GetCardColor() + "Back";
}

void DeckManager::Start() {
  ClearAllLists();
  NewGameClear();
  State().deck.cardProtection = true;
  RandomPlayerTurn();
  Ctx().trace.MatchStart(Now(), State().turn.playerTurn == "1" ? "player" : "opponent");
  Get<ScoreManager>().ClearAllScores();
  Get<DealManager>().DealDeck();
  State().logic.gameEnd = false;
  // A match left in the middle of a capture must not leave the new table locked.
  State().logic.animProtection = false;
  SetText(deckCountText, std::to_string(State().deck.deckCount));
  State().deck.orderProtection = false;
  if (AdsManager* ads = Ctx().ads) {
    ads->LoadAd();
    ads->LoadInterstitialAd();
  }
  Prefs().SetLastGame("started");
  if (auto* stats = TryGet<GameStatsManager>()) stats->GameCountCalculation();
}

void DeckManager::ClearAllLists() {
  DeckState& deck = State().deck;
  deck.playerCards.clear();
  deck.opponentCards.clear();
  deck.playerCardList.clear();
  deck.opponentCardList.clear();
  State().deal.playerTurnCards.clear();
  State().deal.opponentTurnCards.clear();
  deck.cardsInTheMiddle.clear();
  deck.cardsInMiddle.clear();
  deck.usedCards.clear();
  deck.firstFourList.clear();
  deck.throwingOrder.clear();
  deck.thrownCards.clear();
  deck.lastTaken.clear();
  State().score.scoreInTheMiddle = 0;
  deck.takenProtection = false;
  deck.firstThree = true;
  deck.firstTurn = true;
  deck.deckCount = 52;
  State().logic.lastProtection = false;
}

void DeckManager::NewGameClear() {
  if (auto* bot = TryGet<BotManager>()) bot->botPistiCount = 0;
  State().turn.playerTurn = "0";
  State().logic.endTurnCount = 0;
}

void DeckManager::RandomPlayerTurn() {
  State().turn.playerTurn = Rng().Range(0, 100) >= kOpponentOpensFrom ? "2" : "1";
}

void DeckManager::GenerateCards() {
  DeckState& deck = State().deck;
  if (deck.playerCardList.empty()) {
    Log().Error("Player Does not have Card!");
    return;
  }
  if (deck.firstTurn) DealFirstFour();
  Get<DealManager>().PickTurnCards();
  DealPlayerCards();
  DealOpponentCards();
  Get<AlignmentManager>().AlignTheCards();
}

void DeckManager::DealFirstFour() {
  DeckState& deck = State().deck;
  for (int i = 0; i < kMiddleSize && !deck.firstFourList.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(deck.firstFourList));
    // Three lie face down under the fourth.
    SetSprite(&card, i < kMiddleSize - 1 ? CardBackPath(Prefs()) : CardFacePath(Prefs(), card.Name()));
    deck.cardsInMiddle.push_back(&card);
  }
}

void DeckManager::DealPlayerCards() {
  DeckState& deck = State().deck;
  for (int i = 0; i < kHandSize && !deck.playerCardList.empty(); ++i) {
    engine::Node& card = CreateCard(PopFront(deck.playerCardList));
    SetSprite(&card, CardFacePath(Prefs(), card.Name()));
    deck.playerCards.push_back(&card);
  }
}

void DeckManager::DealOpponentCards() {
  DeckState& deck = State().deck;
  for (int i = 0; i < kHandSize && !deck.opponentCardList.empty(); ++i) {
    // The bot's codes live only in its hand list until a throw ties one to an object.
    PopFront(deck.opponentCardList);
    engine::Node& card = CreateCard(kUnknownCard);
    SetSprite(&card, CardBackPath(Prefs()));
    deck.opponentCards.push_back(&card);
  }
}

engine::Node& DeckManager::CreateCard(const std::string& name) {
  const engine::Vec3 at = deckObject ? deckObject->WorldPosition() : engine::Vec3{};
  engine::Node& card = cards ? Scene().Instantiate(*cards, at, 0) : Scene().Create(name);
  card.SetActive(true);
  card.SetParent(cardHolder, false);
  card.SetName(name);
  const engine::NodeRef self(&card);
  card.onTouch = [this, self] {
    if (engine::Node* touched = self.get()) TouchCard(*touched);
  };
  return card;
}

void DeckManager::ClearAllCards() {
  Cards& used = State().deck.usedCards;
  const std::size_t count = used.size();
  for (std::size_t i = 0; i < count && !used.empty(); ++i) {
    Scene().Destroy(used.front().get());
    used.erase(used.begin());
  }
}

void DeckManager::TouchCard(engine::Node& card) {
  const DeckState& deck = State().deck;
  if (deck.orderProtection || State().turn.playerTurn != "1" || deck.takenProtection || State().logic.animProtection) {
    return;
  }
  // Whether this card may really go is decided by the throw itself.
  CardOrderCheck("P-" + card.Name());
}

void DeckManager::CardOrderCheck(const std::string& card) {
  Codes& order = State().deck.throwingOrder;
  if (std::find(order.begin(), order.end(), card) == order.end()) order.push_back(card);
  if (!State().deck.orderProtection) StartRoutine(ThrowInOrder());
}

engine::Node* DeckManager::FindPlayerCard(const std::string& code) const {
  // The hand is looked at first: a pile left on the table by a deal without captures may hold
  // an object of the same name.
  for (const engine::NodeRef& card : State().deck.playerCards) {
    if (card && card->Name() == code) return card.get();
  }
  return Scene().Find(code);
}

engine::Routine DeckManager::ThrowInOrder() {
  DeckState& deck = State().deck;
  deck.orderProtection = true;
  while (!deck.throwingOrder.empty()) {
    const std::string entry = deck.throwingOrder.front();
    while (deck.cardProtection) co_await engine::NextFrame{};
    // The queue may have been cleared while the entry waited.
    if (deck.throwingOrder.empty() || deck.throwingOrder.front() != entry) continue;

    const std::size_t dash = entry.find('-');
    const std::string sender = entry.substr(0, dash);
    const std::string code = dash == std::string::npos ? "" : entry.substr(dash + 1);
    if (sender == "P") {
      State().turn.playerTurn = "1";
      Get<ThrowCardManager>().ThrowCard(FindPlayerCard(code));
    } else if (sender == "O") {
      State().turn.playerTurn = "2";
      StartRoutine(Get<ThrowCardManager>().ThrowForOpponent(code));
    }
    // The entry goes whether or not the throw was accepted.
    const auto handed = std::find(deck.throwingOrder.begin(), deck.throwingOrder.end(), entry);
    if (handed != deck.throwingOrder.end()) deck.throwingOrder.erase(handed);
    co_await engine::Wait{kQueueGapSeconds};
  }
  deck.orderProtection = false;
}

}  // namespace game
