#include "game/match/deal.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "game/match/card_code.h"

namespace game {

namespace {

constexpr std::size_t kMiddleCards = 4;
constexpr std::size_t kSideCards = 24;
constexpr int kFriendlyDealBelow = 90;  // r of 0..89 deals friendly
constexpr int kTwoJacksUpTo = 40;
constexpr int kThreeJacksUpTo = 70;
constexpr int kFourJacksUpTo = 90;  // a of 91 and more: a friendly deal without jack bias
constexpr int kJackCount = 4;

// Moves up to `count` cards from the front of `from` to the back of `to`, keeping their order.
void MoveFrontCards(std::vector<std::string>& from, std::vector<std::string>& to, std::size_t count) {
  const auto moved = static_cast<std::ptrdiff_t>(std::min(count, from.size()));
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.begin() + moved));
  from.erase(from.begin(), from.begin() + moved);
}

// Takes the first jack of the list out of the deck and gives it to `side`. A jack that is not in the
// deck is dropped from the list rather than dealt twice.
void HandOutJack(std::vector<std::string>& jackList, std::vector<std::string>& deck,
                 std::vector<std::string>& side) {
  if (jackList.empty()) return;
  const std::string jack = jackList.front();
  jackList.erase(jackList.begin());
  const auto inDeck = std::find(deck.begin(), deck.end(), jack);
  if (inDeck == deck.end()) return;
  deck.erase(inDeck);
  side.push_back(jack);
}

int PlayerJacksFor(int a) {
  if (a <= kTwoJacksUpTo) return 2;
  if (a <= kThreeJacksUpTo) return 3;
  return 4;
}

bool SidesAreFull(const DealLists& lists) {
  return lists.playerCardList.size() == kSideCards && lists.opponentCardList.size() == kSideCards;
}

// The first four codes of a side's list, or all of them when it holds fewer.
std::vector<std::string> FrontHand(const std::vector<std::string>& cardList) {
  constexpr std::size_t kHand = 4;
  const auto count = static_cast<std::ptrdiff_t>(std::min(kHand, cardList.size()));
  return {cardList.begin(), cardList.begin() + count};
}

void DealOnce(DealLists lists, engine::Random& random, bool fairDeals) {
  if (!fairDeals && random.Range(0, 100) < kFriendlyDealBelow) {
    DealCardsUserFriendly(lists, random);
  } else {
    DealCardsRandom(lists, random);
  }
}

}  // namespace

std::vector<std::string> GenerateDeck() {
  std::vector<std::string> deck;
  deck.reserve(kSuits.size() * kValues.size());
  for (const std::string_view suit : kSuits) {
    for (const std::string_view value : kValues) {
      deck.push_back(std::string(suit) + std::string(value));
    }
  }
  return deck;
}

std::vector<std::string> InitialJackList() { return {"C10", "D10", "H10", "S10"}; }

void DealCards(DealLists lists, engine::Random& random, engine::Log& log, bool fairDeals) {
  DealOnce(lists, random, fairDeals);
  // The deck handed in is normally a full shuffled deck, which always yields 24 and 24; only a deck
  // that was not whole gets here. By then it is used up, so the repeat starts over from a freshly
  // generated and shuffled deck with an empty middle. Both deal kinds share a whole deck out 24/24
  // whatever the jack list holds, so the repeat succeeds at once and cannot loop.
  while (!SidesAreFull(lists)) {
    log.Error("There Was Problem With Deck!");
    lists.playerCardList.clear();
    lists.opponentCardList.clear();
    lists.firstFourList.clear();
    lists.deck = GenerateDeck();
    Shuffle(lists.deck, random);
    DealOnce(lists, random, fairDeals);
  }
}

void DealCardsUserFriendly(DealLists lists, engine::Random& random) {
  for (std::size_t placed = 0; placed < kMiddleCards; ++placed) {
    const auto card = std::find_if(lists.deck.begin(), lists.deck.end(),
                                   [](const std::string& code) { return !IsJack(code); });
    if (card == lists.deck.end()) break;
    lists.firstFourList.push_back(*card);
    lists.deck.erase(card);
  }

  const int a = random.Range(0, 100);
  CheckJackList(lists.jackList, random);

  if (a > kFourJacksUpTo) {
    MoveFrontCards(lists.deck, lists.playerCardList, kSideCards);
    MoveFrontCards(lists.deck, lists.opponentCardList, kSideCards);
  } else {
    const int playerJacks = PlayerJacksFor(a);
    for (int i = 0; i < playerJacks; ++i) HandOutJack(lists.jackList, lists.deck, lists.playerCardList);
    for (int i = playerJacks; i < kJackCount; ++i) {
      HandOutJack(lists.jackList, lists.deck, lists.opponentCardList);
    }
    // The player is filled up to 24 (24 − n cards when all n jacks were there), the opponent takes
    // the rest of the deck.
    const std::size_t held = lists.playerCardList.size();
    MoveFrontCards(lists.deck, lists.playerCardList, held < kSideCards ? kSideCards - held : 0);
    MoveFrontCards(lists.deck, lists.opponentCardList, lists.deck.size());
  }

  Shuffle(lists.playerCardList, random);
  Shuffle(lists.opponentCardList, random);
}

void DealCardsRandom(DealLists lists, engine::Random& random) {
  MoveFrontCards(lists.deck, lists.firstFourList, kMiddleCards);
  MoveFrontCards(lists.deck, lists.playerCardList, kSideCards);
  MoveFrontCards(lists.deck, lists.opponentCardList, kSideCards);
  Shuffle(lists.playerCardList, random);
  Shuffle(lists.opponentCardList, random);
}

void CheckJackList(std::vector<std::string>& jackList, engine::Random& random) {
  if (!jackList.empty()) return;
  jackList = {"C10", "S10", "D10", "H10"};
  Shuffle(jackList, random);
}

void PickTurnCards(const std::vector<std::string>& playerCardList,
                   const std::vector<std::string>& opponentCardList,
                   std::vector<std::string>& playerTurnCards, std::vector<std::string>& opponentTurnCards) {
  playerTurnCards = FrontHand(playerCardList);
  opponentTurnCards = FrontHand(opponentCardList);
}

}  // namespace game
