#include "game/model/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/model/card_code.h"
#include "game/model/card.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;

int JacksIn(const Codes& codes) {
  return static_cast<int>(
      std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return IsJack(c); }));
}

// The fixture speaks codes, as the deal's tests were written; the deal itself deals cards.
Codes FreshDeck() { return CodesOf(GenerateDeck()); }
Codes InitialJacks() { return CodesOf(InitialJackList()); }
template <class Row>
Row RowOf(const Codes& codes) {
  Row row;
  for (const std::string& code : codes) row.push_back(*CardOfCode(code));
  return row;
}

std::multiset<std::string> AsSet(const Codes& codes) { return {codes.begin(), codes.end()}; }

Codes Front(const Codes& codes, std::size_t count) {
  return {codes.begin(), codes.begin() + static_cast<long>(count)};
}

Codes NonJacks(const Codes& codes) {
  Codes kept;
  std::copy_if(codes.begin(), codes.end(), std::back_inserter(kept),
               [](const std::string& c) { return !IsJack(c); });
  return kept;
}

// `codes` in their order, less the ones in `removed`.
Codes Minus(const Codes& codes, const Codes& removed) {
  Codes kept;
  std::copy_if(codes.begin(), codes.end(), std::back_inserter(kept), [&](const std::string& c) {
    return std::find(removed.begin(), removed.end(), c) == removed.end();
  });
  return kept;
}

// Scripts the draws that make a Shuffle of `size` elements leave the order as it is (k = n − 1).
void ScriptKeepOrder(engine::Random& random, int size) {
  for (int k = size - 1; k >= 1; --k) random.ScriptOne(k);
}

// One Game screen's deal lists: the jack list lives across deals, the rest is cleared per deal.
class DealTest : public ::testing::Test {
 protected:
  // Deals the fixture's lists of codes through the deal of cards and reads the result back as codes.
  void Deal(bool fairDeals) {
    DeckRow deckRow = RowOf<DeckRow>(deck);
    JackList jacks = RowOf<JackList>(jackList);
    MiddleFour middle = RowOf<MiddleFour>(firstFourList);
    SideShare player = RowOf<SideShare>(playerCardList), opponent = RowOf<SideShare>(opponentCardList);
    repeats += DealCards({deckRow, jacks, middle, player, opponent}, random, fairDeals);
    deck = CodesOf(deckRow);
    jackList = CodesOf(jacks);
    firstFourList = CodesOf(middle);
    playerCardList = CodesOf(player);
    opponentCardList = CodesOf(opponent);
  }

  void ClearDeal() {
    deck.clear();
    firstFourList.clear();
    playerCardList.clear();
    opponentCardList.clear();
  }

  // What a new deal does: a fresh deck, shuffled, then dealt.
  void DealDeck() {
    ClearDeal();
    deck = FreshDeck();
    Shuffle(deck, random);
    Deal(false);
  }

  // Deals a given deck order with the draws scripted up to `draws`; the rest come from the seed.
  void DealScripted(const Codes& order, std::initializer_list<double> draws) {
    ClearDeal();
    deck = order;
    random.Script(draws);
    Deal(false);
  }

  void ExpectCompleteDeal() {
    ASSERT_EQ(firstFourList.size(), 4u);
    ASSERT_EQ(playerCardList.size(), 24u);
    ASSERT_EQ(opponentCardList.size(), 24u);
    ASSERT_TRUE(deck.empty());
    Codes all = firstFourList;
    all.insert(all.end(), playerCardList.begin(), playerCardList.end());
    all.insert(all.end(), opponentCardList.begin(), opponentCardList.end());
    const std::set<std::string> distinct(all.begin(), all.end());
    const Codes fresh = FreshDeck();
    ASSERT_EQ(distinct, std::set<std::string>(fresh.begin(), fresh.end()));
  }

  Codes deck, jackList = InitialJacks(), firstFourList, playerCardList, opponentCardList;
  engine::Random random;
  int repeats = 0;  // deals dealt again for a deck that was not whole
};

TEST_F(DealTest, GeneratedDeckIsSuitMajor) {
  const Codes deck52 = FreshDeck();
  ASSERT_EQ(deck52.size(), 52u);
  EXPECT_EQ(deck52.front(), "C01");
  EXPECT_EQ(deck52[12], "C13");
  EXPECT_EQ(deck52[13], "D01");
  EXPECT_EQ(deck52.back(), "S13");
  EXPECT_EQ(std::set<std::string>(deck52.begin(), deck52.end()).size(), 52u);
}

TEST_F(DealTest, EveryDealOverManySeedsSharesOutTheWholeDeck) {
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    random.Seed(seed);
    jackList = InitialJacks();
    for (int dealOfMatch = 0; dealOfMatch < 3; ++dealOfMatch) {
      DealDeck();
      ExpectCompleteDeal();
      if (HasFatalFailure()) return;
      EXPECT_TRUE(jackList.empty() || AsSet(jackList) == AsSet(InitialJacks())) << "seed " << seed;
    }
  }
  EXPECT_EQ(repeats, 0);
}

TEST_F(DealTest, FriendlyDealsNeverPutAJackInTheMiddle) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    random.Seed(seed);
    ClearDeal();
    deck = FreshDeck();
    Shuffle(deck, random);
    random.Script({static_cast<double>(seed % 90)});  // r of 0..89: friendly
    Deal(false);
    ExpectCompleteDeal();
    EXPECT_EQ(JacksIn(firstFourList), 0) << "seed " << seed;
  }
}

TEST_F(DealTest, DrawAGivesThePlayersShareOfTheJacks) {
  struct Case {
    int a;
    int playerJacks;  // -1: no bias
  };
  const Case cases[] = {{0, 2}, {40, 2}, {41, 3}, {70, 3}, {71, 4}, {90, 4}, {91, -1}, {99, -1}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      random.Seed(seed);
      jackList = InitialJacks();
      ClearDeal();
      deck = FreshDeck();
      Shuffle(deck, random);
      const Codes shuffled = deck;
      random.Script({0, static_cast<double>(c.a)});
      Deal(false);
      ExpectCompleteDeal();
      if (HasFatalFailure()) return;

      // The middle is the first four non-jacks of the deck, in deck order.
      const Codes nonJacks = NonJacks(shuffled);
      EXPECT_EQ(firstFourList, Front(nonJacks, 4)) << "a = " << c.a;
      const Codes afterMiddle = Minus(shuffled, Front(nonJacks, 4));

      if (c.playerJacks < 0) {
        // No bias: the jacks stay where the shuffle put them and the jack list is untouched.
        EXPECT_EQ(AsSet(playerCardList), AsSet(Front(afterMiddle, 24))) << "a = " << c.a;
        EXPECT_EQ(jackList, InitialJacks());
        continue;
      }
      // Bias: the player gets the first n jacks of the list and then the first 24 − n other cards.
      const auto n = static_cast<std::size_t>(c.playerJacks);
      Codes expectedPlayer = Front(InitialJacks(), n);
      const Codes otherCards = NonJacks(afterMiddle);
      expectedPlayer.insert(expectedPlayer.end(), otherCards.begin(),
                            otherCards.begin() + static_cast<long>(24 - n));
      EXPECT_EQ(AsSet(playerCardList), AsSet(expectedPlayer)) << "a = " << c.a;
      EXPECT_EQ(JacksIn(opponentCardList), 4 - c.playerJacks);
      EXPECT_TRUE(jackList.empty());
    }
  }
}

TEST_F(DealTest, DrawRChoosesBetweenFriendlyAndPlainDeal) {
  Codes jackFirst = FreshDeck();
  std::rotate(jackFirst.begin(), jackFirst.begin() + 9, jackFirst.begin() + 10);  // "C10" to the front
  ASSERT_EQ(jackFirst.front(), "C10");

  DealScripted(jackFirst, {89, 99});  // friendly, no jack bias
  ExpectCompleteDeal();
  EXPECT_EQ(firstFourList, (Codes{"C01", "C02", "C03", "C04"}));
  EXPECT_EQ(jackList, InitialJacks());

  DealScripted(jackFirst, {90});  // plain
  ExpectCompleteDeal();
  EXPECT_EQ(firstFourList, (Codes{"C10", "C01", "C02", "C03"}));
  EXPECT_EQ(AsSet(playerCardList), AsSet(Front(Minus(jackFirst, Front(jackFirst, 4)), 24)));
  EXPECT_EQ(jackList, InitialJacks());
}

TEST_F(DealTest, PlainDealsMayPutJacksInTheMiddle) {
  Codes jacksFirst = FreshDeck();
  std::stable_partition(jacksFirst.begin(), jacksFirst.end(), [](const std::string& c) { return IsJack(c); });
  DealScripted(jacksFirst, {90});
  ExpectCompleteDeal();
  EXPECT_EQ(JacksIn(firstFourList), 4);
}

// The expert's deals: no draw chooses the kind, every deal is plain, so jacks lie where the shuffle
// put them and the jack list is left alone; over many seeds the middle holds a jack about as often
// as four cards from a shuffled deck do (28 in 100).
TEST_F(DealTest, FairDealsAreAlwaysPlainDeals) {
  Codes jacksFirst = FreshDeck();
  std::stable_partition(jacksFirst.begin(), jacksFirst.end(), [](const std::string& c) { return IsJack(c); });
  ClearDeal();
  deck = jacksFirst;
  ScriptKeepOrder(random, 24);
  ScriptKeepOrder(random, 24);
  Deal(true);
  ExpectCompleteDeal();
  EXPECT_EQ(firstFourList, Front(jacksFirst, 4));
  EXPECT_EQ(playerCardList, Front(Minus(jacksFirst, firstFourList), 24));
  EXPECT_EQ(random.ScriptedLeft(), 0u);
  EXPECT_EQ(jackList, InitialJacks());

  int middlesWithAJack = 0;
  const int deals = 1000;
  for (int i = 0; i < deals; ++i) {
    ClearDeal();
    deck = FreshDeck();
    Shuffle(deck, random);
    Deal(true);
    ExpectCompleteDeal();
    middlesWithAJack += JacksIn(firstFourList) > 0 ? 1 : 0;
  }
  EXPECT_GT(middlesWithAJack, deals * 20 / 100);
  EXPECT_LT(middlesWithAJack, deals * 36 / 100);
}

TEST(DealShuffleTest, ScriptedDrawsKeepOrRotateTheList) {
  struct Case {
    const char* name;
    std::initializer_list<double> draws;
    std::vector<char> expected;
  };
  const Case cases[] = {
      {"every k = n - 1 keeps the order", {3, 2, 1}, {'a', 'b', 'c', 'd'}},
      {"every k = 0 rotates by one", {0, 0, 0}, {'b', 'c', 'd', 'a'}},
  };
  for (const Case& c : cases) {
    engine::Random random;
    random.Script(c.draws);
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    Shuffle(list, random);
    EXPECT_EQ(list, c.expected) << c.name;
    EXPECT_EQ(random.ScriptedLeft(), 0u) << c.name;
  }
}

TEST(DealShuffleTest, ShortListsDrawNothing) {
  engine::Random random;
  random.Script({0});
  std::vector<int> none;
  std::vector<int> one = {7};
  Shuffle(none, random);
  Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST_F(DealTest, FirstBiasedDealHandsOutJacksInListOrder) {
  struct Case {
    int a;
    Codes playerFront;
    Codes opponentFront;
  };
  const Case cases[] = {
      {0, {"C10", "D10"}, {"H10", "S10"}},
      {41, {"C10", "D10", "H10"}, {"S10"}},
      {71, {"C10", "D10", "H10", "S10"}, {}},
  };
  for (const Case& c : cases) {
    jackList = InitialJacks();
    random.Seed(5);
    ClearDeal();
    deck = FreshDeck();
    Shuffle(deck, random);
    random.Script({0, static_cast<double>(c.a)});
    ScriptKeepOrder(random, 24);  // both hand lists keep the order they were dealt in
    ScriptKeepOrder(random, 24);
    Deal(false);
    ExpectCompleteDeal();
    EXPECT_EQ(Front(playerCardList, c.playerFront.size()), c.playerFront) << "a = " << c.a;
    EXPECT_EQ(Front(opponentCardList, c.opponentFront.size()), c.opponentFront) << "a = " << c.a;
  }
}

TEST_F(DealTest, SecondBiasedDealRefillsAndShufflesTheJackList) {
  struct Case {
    const char* name;
    std::initializer_list<double> refillDraws;
    Codes playerJacks;
    Codes opponentJacks;
  };
  // The refill order is C10, S10, D10, H10 before its shuffle.
  const Case cases[] = {
      {"refill shuffle keeps order", {3, 2, 1}, {"C10", "S10"}, {"D10", "H10"}},
      {"refill shuffle rotates", {0, 0, 0}, {"S10", "D10"}, {"H10", "C10"}},
  };
  for (const Case& c : cases) {
    jackList = InitialJacks();
    random.Seed(9);
    DealScripted(FreshDeck(), {0, 0});  // first biased deal: 2 and 2, list emptied
    ASSERT_TRUE(jackList.empty());

    ClearDeal();
    deck = FreshDeck();
    random.Script({0, 0});
    random.Script(c.refillDraws);
    ScriptKeepOrder(random, 24);
    ScriptKeepOrder(random, 24);
    Deal(false);
    ExpectCompleteDeal();
    EXPECT_EQ(Front(playerCardList, 2), c.playerJacks) << c.name;
    EXPECT_EQ(Front(opponentCardList, 2), c.opponentJacks) << c.name;
    EXPECT_TRUE(jackList.empty());
  }
}

TEST_F(DealTest, FriendlyDealWithoutBiasStillRefillsAnEmptyJackList) {
  jackList.clear();
  DealScripted(FreshDeck(), {0, 95});
  ExpectCompleteDeal();
  EXPECT_EQ(AsSet(jackList), AsSet(InitialJacks()));
}

TEST_F(DealTest, BrokenDeckIsLoggedAndDealtAgainFromAFreshDeck) {
  DealScripted({"C01", "C02", "C03", "C04", "C05", "C06"}, {0, 0});
  ExpectCompleteDeal();
  EXPECT_EQ(repeats, 1);
}

TEST_F(DealTest, JackListMissingCodesStillYieldsAFullDeal) {
  jackList = {"C10"};  // a list the deal never leaves behind; the player simply gets fewer jacks
  DealScripted(FreshDeck(), {0, 71});
  ExpectCompleteDeal();
  EXPECT_EQ(repeats, 0);
}

TEST(DealCheckJackListTest, FullListIsLeftAloneWithoutDraws) {
  engine::Random random;
  random.Script({0});
  JackList list = RowOf<JackList>({"H10", "C10"});
  CheckJackList(list, random);
  EXPECT_EQ(CodesOf(list), (Codes{"H10", "C10"}));
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

}  // namespace
}  // namespace game
