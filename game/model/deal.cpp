#include "game/model/deal.h"

#include <algorithm>
#include <cstddef>

namespace game {

namespace {

constexpr std::size_t kMiddleCards = 4;
constexpr std::size_t kSideCards = 24;
constexpr int kFriendlyDealBelow = 90;  // r of 0..89 deals friendly
constexpr int kTwoJacksUpTo = 40;
constexpr int kThreeJacksUpTo = 70;
constexpr int kFourJacksUpTo = 90;  // a of 91 and more: a friendly deal without jack bias
constexpr int kJackCount = 4;

constexpr Card kClubsJack = MakeCard(0, kJackRank), kDiamondsJack = MakeCard(1, kJackRank),
               kHeartsJack = MakeCard(2, kJackRank), kSpadesJack = MakeCard(3, kJackRank);

// Moves up to `count` cards from the front of `from` to the back of `to`, keeping their order.
template <class To>
void MoveFrontCards(DeckRow& from, To& to, std::size_t count) {
  const std::size_t moved = std::min(count, from.size());
  for (std::size_t i = 0; i < moved; ++i) to.push_back(from[i]);
  for (std::size_t i = moved; i < from.size(); ++i) from[i - moved] = from[i];
  from.resize(from.size() - moved);
}

// Takes the first jack of the list out of the deck and gives it to `side`. A jack that is not in the
// deck is dropped from the list rather than dealt twice.
void HandOutJack(JackList& jackList, DeckRow& deck, SideShare& side) {
  if (jackList.empty()) return;
  const Card jack = jackList.front();
  jackList.erase_at(0);
  const std::size_t at = deck.find(jack);
  if (at == deck.size()) return;
  deck.erase_at(at);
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

void DealOnce(DealLists lists, engine::Random& random, bool fairDeals) {
  if (!fairDeals && random.Range(0, 100) < kFriendlyDealBelow) {
    DealCardsUserFriendly(lists, random);
  } else {
    DealCardsRandom(lists, random);
  }
}

}  // namespace

DeckRow GenerateDeck() {
  DeckRow deck;
  for (int index = 0; index < kDeckSize; ++index) deck.push_back(Card{static_cast<std::uint8_t>(index)});
  return deck;
}

JackList InitialJackList() {
  JackList jacks;
  for (const Card jack : {kClubsJack, kDiamondsJack, kHeartsJack, kSpadesJack}) jacks.push_back(jack);
  return jacks;
}

int DealCards(DealLists lists, engine::Random& random, bool fairDeals) {
  DealOnce(lists, random, fairDeals);
  // The deck handed in is normally a full shuffled deck, which always yields 24 and 24; only a deck
  // that was not whole gets here. By then it is used up, so the repeat starts over from a freshly
  // generated and shuffled deck with an empty middle. Both deal kinds share a whole deck out 24/24
  // whatever the jack list holds, so the repeat succeeds at once and cannot loop.
  int repeats = 0;
  while (!SidesAreFull(lists)) {
    ++repeats;
    lists.playerCardList.clear();
    lists.opponentCardList.clear();
    lists.firstFourList.clear();
    lists.deck = GenerateDeck();
    Shuffle(lists.deck, random);
    DealOnce(lists, random, fairDeals);
  }
  return repeats;
}

void DealCardsUserFriendly(DealLists lists, engine::Random& random) {
  for (std::size_t placed = 0; placed < kMiddleCards; ++placed) {
    const auto card = std::find_if(lists.deck.begin(), lists.deck.end(), [](Card c) { return !c.IsJack(); });
    if (card == lists.deck.end()) break;
    lists.firstFourList.push_back(*card);
    lists.deck.erase_at(static_cast<std::size_t>(card - lists.deck.begin()));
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

void CheckJackList(JackList& jackList, engine::Random& random) {
  if (!jackList.empty()) return;
  for (const Card jack : {kClubsJack, kSpadesJack, kDiamondsJack, kHeartsJack}) jackList.push_back(jack);
  Shuffle(jackList, random);
}

}  // namespace game
