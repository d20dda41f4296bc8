/*
 * Checks the rules of a match in two ways: on small tables set up card by card, and on whole
 * matches played from seeded random streams. Arrange builds a MatchState from short lists of card
 * codes and has MatchProblem confirm it, where an empty string means a sound state. A test then
 * throws cards with Apply, which changes the state in place and reports what happened as
 * MatchEvents. Scores, piles and turn are compared with the expected numbers and with those
 * events, so the two accounts of a throw must agree.
 */
#include "game/model/match.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/model/card_code.h"

namespace game {
namespace {

// The code must be one that CardOfCode knows, since its result is dereferenced without a check.
Card C(const char* code) { return *CardOfCode(code); }

// Splits the text at whitespace and keeps the order, so the last code of a middle is its top card.
// An empty string gives an empty row.
template <class Row>
Row RowOf(const std::string& codes) {
  Row row;
  std::istringstream words(codes);
  for (std::string code; words >> code;) row.push_back(C(code.c_str()));
  return row;
}

// The reverse of RowOf, with single spaces between codes, so a whole row can be compared with one
// literal, order included.
std::string Codes(const auto& row) {
  std::string text;
  for (const Card card : row) text += (text.empty() ? "" : " ") + CodeOf(card);
  return text;
}

// A table set up card by card. Every card not named lies on a taken pile (the player's unless
// `restToOpponent`), so the deal holds its 52 cards as the model insists. The middle's first three
// are the face-down cards unless `faceDownTaken`.
struct Arranged {
  // The tests fill this with designated initialisers, which C++ requires in the order of
  // declaration; moving a field breaks the calls that name it.
  std::string middle{}, player{}, opponent{};
  std::string playerShare{}, opponentShare{};  // still to be dealt
  Seat turn = kPlayerSeat;
  Seat lastTaker = kNoSeat;
  // Setting this to false has an effect only with at least four cards in the middle; Arrange
  // treats a shorter middle as one whose face-down cards are gone.
  bool faceDownTaken = true;
  bool restToOpponent = false;
  int target = 51;
  std::array<int, 2> score{};
};

// Copies the named rows into the state, derives what the model stores beside them (middle points,
// face-down cards, taken piles and their counts), and ends with a soundness check. That check only
// records a failure: the state is still returned and the test runs on.
MatchState Arrange(const Arranged& a) {
  MatchState state;
  state.target = a.target;
  state.dealOver = false;
  state.turn = a.turn;
  state.lastTaker = a.lastTaker;
  state.score[0] = a.score[0];
  state.score[1] = a.score[1];
  state.middle = RowOf<Pile>(a.middle);
  // The running total must equal the sum of the cards' points, or MatchProblem reports it. C13 D09
  // S04, for example, gives 1 + 3 + 0 = 4.
  for (const Card card : state.middle) state.middlePoints += card.Points();
  state.hands[kPlayerSeat] = RowOf<Hand>(a.player);
  state.hands[kOpponentSeat] = RowOf<Hand>(a.opponent);
  state.toDeal[kPlayerSeat] = RowOf<SideShare>(a.playerShare);
  state.toDeal[kOpponentSeat] = RowOf<SideShare>(a.opponentShare);
  // The face-down cards stay in the middle as its first three and are listed a second time in
  // faceDown; the fourth card is the one turned up on them.
  if (!a.faceDownTaken && state.middle.size() >= 4) {
    for (int i = 0; i < 3; ++i) state.faceDown.push_back(state.middle[static_cast<std::size_t>(i)]);
    state.faceUp = state.middle[3];
  } else {
    // Taken face-down cards need a taker. With no last taker named it is the player, even though
    // lastTaker itself stays kNoSeat.
    state.faceDownTaker = a.lastTaker == kNoSeat ? kPlayerSeat : a.lastTaker;
  }
  // One bit per card index, set for each card named in any of the five rows. The loop below gives
  // the cards whose bit is clear to a single taken pile.
  std::uint64_t named = 0;
  for (const auto* row : {&a.middle, &a.player, &a.opponent, &a.playerShare, &a.opponentShare}) {
    for (const Card card : RowOf<Pile>(*row)) named |= std::uint64_t{1} << card.index;
  }
  const Seat restTo = a.restToOpponent ? kOpponentSeat : kPlayerSeat;
  for (int index = 0; index < kDeckSize; ++index) {
    if (named & (std::uint64_t{1} << index)) continue;
    // The pile is a bit mask with a separate count, and the two have to change together.
    state.taken[restTo] |= std::uint64_t{1} << index;
    ++state.takenCount[restTo];
  }
  EXPECT_EQ(MatchProblem(state), "") << "the arranged table is not a whole deal";
  return state;
}

// Each row throws one card as the player and checks its capture kind, points and pişti count.
// Points include the thrown card: H10 on C01 D09 S04 earns 2 + 3 for the pile and 1 for the jack
// itself.
TEST(MatchModel, CaptureKindsAndWhatTheyCredit) {
  struct Case {
    const char* what;
    const char* middle;
    const char* thrown;
    Capture kind;
    int points;
    int pisti;
  };
  const Case cases[] = {
      {"a card on an empty middle takes nothing", "", "H07", Capture::None, 0, 0},
      {"a card of another rank takes nothing", "C05 D08", "H07", Capture::None, 0, 0},
      {"the same rank takes the pile with its points", "H13 C05 D08", "S08", Capture::Normal, 1, 0},
      {"a jack takes any pile", "C01 D09 S04", "H10", Capture::Normal, 2 + 3 + 1, 0},
      {"the same rank on a lone card is a pişti, not its points", "H13", "S13", Capture::Pisti, 10, 1},
      {"a jack on a lone jack is a jack pişti", "C10", "D10", Capture::PistiJack, 25, 1},
      {"a jack on a lone card of another rank is a plain capture", "D09", "S10", Capture::Normal, 3 + 1, 0},
      {"a jack on a pile topped by a jack is a plain capture", "C05 C10", "H10", Capture::Normal, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The opponent is named as last taker so that a capture visibly moves lastTaker to the player.
    // Both sides keep a card after the throw, so neither new hands nor the deal's end can disturb
    // the numbers.
    MatchState state = Arrange({.middle = c.middle,
                                .player = std::string(c.thrown) + " C02",
                                .opponent = "D02",
                                .lastTaker = kOpponentSeat});
    const int before = state.score[kPlayerSeat];
    MatchEvents events;
    ASSERT_TRUE(Apply(state, C(c.thrown), events));
    EXPECT_EQ(MatchProblem(state), "");
    const MatchEvent* captured = events.Find(MatchEventKind::Captured);
    // A throw that takes nothing has no Captured event at all, so a missing event is read as
    // Capture::None.
    EXPECT_EQ(captured ? captured->capture : Capture::None, c.kind);
    EXPECT_EQ(state.score[kPlayerSeat] - before, c.points);
    EXPECT_EQ(state.pisti[kPlayerSeat], c.pisti);
    // One Pisti event kind serves both sorts; the jack pişti differs in its capture kind and its
    // 25 points.
    EXPECT_EQ(events.Find(MatchEventKind::Pisti) != nullptr, c.pisti == 1);
    EXPECT_EQ(state.turn, kOpponentSeat);
    if (c.kind != Capture::None) {
      EXPECT_TRUE(state.middle.empty());
      EXPECT_EQ(captured->points, c.points);
      EXPECT_EQ(state.lastTaker, kPlayerSeat);
    } else {
      EXPECT_EQ(state.middle.back(), C(c.thrown));
    }
  }
}

// The capture read from a pile of codes (as the table still keeps its middle) is the capture of its
// cards, for every pair of cards on piles of one, two and five.
TEST(MatchModel, CardCapturesAgreeWithTheCodeRules) {
  const DeckRow deck = GenerateDeck();
  for (const Card below : deck) {
    for (const Card thrown : deck) {
      // A deck holds each card once, so a card is never thrown on itself.
      if (below == thrown) continue;
      for (const std::size_t pile : {1u, 2u, 5u}) {
        // The pile size counts the cards before the throw, while the code list ends with the
        // thrown card. A pile of 5 becomes four fillers, the card below and the thrown one, six
        // codes in all; a pile of 1 has no filler.
        std::vector<std::string> middle(pile - 1, "S02");
        middle.push_back(CodeOf(below));
        middle.push_back(CodeOf(thrown));
        ASSERT_EQ(CaptureOf(pile, below, thrown), CaptureKind(middle)) << CodeOf(thrown) << " on " << CodeOf(below);
      }
    }
  }
}

TEST(MatchModel, TheFirstCaptureTakesTheFaceDownCardsWithTheirPoints) {
  // Face down C01 (2), D09 (3), H13 (1); face up S05.
  MatchState state = Arrange({.middle = "C01 D09 H13 S05",
                              .player = "C05 H02",
                              .opponent = "D05 H03",
                              .playerShare = "",
                              .faceDownTaken = false});
  // Guards the setup: the check after the throw proves something only if nobody holds the
  // face-down cards yet.
  ASSERT_EQ(state.faceDownTaker, kNoSeat);
  MatchEvents events;
  ASSERT_TRUE(Apply(state, C("C05"), events));
  EXPECT_EQ(state.faceDownTaker, kPlayerSeat);
  EXPECT_EQ(state.score[kPlayerSeat], 6);
  // Four cards from the middle and the thrown C05. The fives are worth nothing, so the score of 6
  // comes wholly from the face-down cards.
  EXPECT_EQ(events.Find(MatchEventKind::Captured)->cards, 5);
  EXPECT_EQ(events.Find(MatchEventKind::Captured)->capture, Capture::Normal);

  // The next capture, by the opponent, leaves them with their first taker.
  events.clear();
  ASSERT_TRUE(Apply(state, C("D05"), events));
  EXPECT_EQ(events.Find(MatchEventKind::Captured), nullptr) << "a lone card on an empty middle takes nothing";
  EXPECT_EQ(state.faceDownTaker, kPlayerSeat);
}

// Neither throw matches the card below it, so only the dealing is tested. Hands are refilled when
// both are empty, not one at a time, and the four cards come from the front of each share: of
// five, one is left.
TEST(MatchModel, EmptyHandsTakeTheNextFourFromEachShare) {
  MatchState state = Arrange({.middle = "S05 S06",
                              .player = "C07",
                              .opponent = "D08",
                              .playerShare = "H02 H03 H04 H05 H06",
                              .opponentShare = "D02 D03 D04 D05 D06"});
  MatchEvents events;
  ASSERT_TRUE(Apply(state, C("C07"), events));
  EXPECT_EQ(events.Find(MatchEventKind::HandsDealt), nullptr) << "the opponent still holds a card";
  ASSERT_TRUE(Apply(state, C("D08"), events));
  ASSERT_NE(events.Find(MatchEventKind::HandsDealt), nullptr);
  EXPECT_EQ(Codes(state.hands[kPlayerSeat]), "H02 H03 H04 H05");
  EXPECT_EQ(Codes(state.hands[kOpponentSeat]), "D02 D03 D04 D05");
  EXPECT_EQ(state.LeftToDeal(kPlayerSeat), 1);
  EXPECT_EQ(state.turn, kPlayerSeat);
  EXPECT_EQ(MatchProblem(state), "");
}

// The final pile is worth 1 + 3 = 4 points and the bonus for more cards is 3. In the third row the
// player goes from 46 to 46 + 4 + 3 = 53, past 51 and ahead, and wins.
TEST(MatchModel, DealEndsWithTheFinalPileTheBonusAndMaybeTheMatch) {
  struct Case {
    const char* what;
    Seat lastTaker;
    bool restToOpponent;
    std::array<int, 2> score;
    int finalCards, finalPoints;
    Seat bonus, winner;
    std::array<int, 2> after;
  };
  // The opponent throws H03 last onto C13 D09 S04; nothing is taken, so the pile of four is final.
  const Case cases[] = {
      {"the last taker gets the final pile, the side with more cards the bonus", kPlayerSeat, false, {10, 10}, 4, 4,
       kPlayerSeat, kNoSeat, {10 + 4 + 3, 10}},
      {"the last taker gets the final pile even when the other side gets the bonus", kOpponentSeat, false, {0, 0}, 4,
       4, kPlayerSeat, kNoSeat, {3, 4}},
      {"reaching the target with the lead decides the match", kPlayerSeat, false, {46, 30}, 4, 4, kPlayerSeat,
       kPlayerSeat, {53, 30}},
      {"level at the target plays on", kOpponentSeat, true, {51, 44}, 4, 4, kOpponentSeat, kNoSeat, {51, 51}},
      {"nobody captured: nobody gets the pile", kNoSeat, false, {0, 0}, 0, 0, kPlayerSeat, kNoSeat, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchState state = Arrange({.middle = "C13 D09 S04",
                                .player = "",
                                .opponent = "H03",
                                .turn = kOpponentSeat,
                                .lastTaker = c.lastTaker,
                                .restToOpponent = c.restToOpponent,
                                .score = c.score});
    // This is the row that ends level. After the move the opponent has 26 cards and the player 22;
    // the final pile makes it 30 to 22, so the opponent earns the bonus too: 44 + 4 + 3 = 51
    // against 51.
    if (c.restToOpponent) {
      // Even the counts: the opponent holds 48 of the rest, the player none; move 22 over to the player.
      for (int moved = 0, index = 0; moved < 22; ++index) {
        const std::uint64_t bit = std::uint64_t{1} << index;
        // Skips the cards lying in the middle or in a hand, so the loop counts cards moved and not
        // indexes visited.
        if (!(state.taken[kOpponentSeat] & bit)) continue;
        state.taken[kOpponentSeat] &= ~bit;
        state.taken[kPlayerSeat] |= bit;
        --state.takenCount[kOpponentSeat];
        ++state.takenCount[kPlayerSeat];
        ++moved;
      }
    }
    MatchEvents events;
    ASSERT_TRUE(Apply(state, C("H03"), events));
    const MatchEvent* end = events.Find(MatchEventKind::DealEnded);
    ASSERT_NE(end, nullptr);
    // With no capture in the deal this is kNoSeat, and the event then reports 0 cards and 0 points
    // although four cards lie in the middle.
    EXPECT_EQ(end->seat, c.lastTaker);
    EXPECT_EQ(end->cards, c.finalCards);
    EXPECT_EQ(end->points, c.finalPoints);
    EXPECT_EQ(end->bonusSeat, c.bonus);
    EXPECT_EQ(state.winner, c.winner);
    EXPECT_EQ(events.Find(MatchEventKind::MatchDecided) != nullptr, c.winner != kNoSeat);
    EXPECT_EQ(state.score[0], c.after[0]);
    EXPECT_EQ(state.score[1], c.after[1]);
    EXPECT_TRUE(state.dealOver);
    EXPECT_EQ(state.turn, kNoSeat);
    EXPECT_EQ(MatchProblem(state), "");
    EXPECT_FALSE(Apply(state, C("C13"), events)) << "nothing is thrown after the deal's end";
  }
}

TEST(MatchModel, IllegalThrowsChangeNothing) {
  // The state is copied for each case, so a throw that wrongly changed it could not affect the
  // next one.
  const MatchState start = Arrange({.middle = "S05", .player = "C07 C08", .opponent = "D08 D09"});
  const struct {
    const char* what;
    const char* card;
  } cases[] = {{"a card of the other hand", "D08"}, {"a card in the middle", "S05"}, {"a card already taken", "H02"}};
  for (const auto& c : cases) {
    MatchState state = start;
    MatchEvents events;
    EXPECT_FALSE(IsLegalThrow(state, C(c.card))) << c.what;
    EXPECT_FALSE(Apply(state, C(c.card), events)) << c.what;
    EXPECT_TRUE(events.empty()) << c.what;
    // Compares the whole state, so a refused throw may not leave even a partial change behind.
    EXPECT_EQ(state, start) << c.what;
  }
  EXPECT_EQ(Codes(LegalThrows(start)), "C07 C08");
}

// Whole matches from seeded streams: every step keeps the deal whole, the scores move only by what
// the events credit, each deal is 48 throws in six pairs of hands, and the opener alternates.
TEST(MatchModel, SeededMatchesKeepEveryRuleAtEveryStep) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    // Dealing and choosing cards draw from separate streams, so the choices made in one deal do
    // not shift the cards of the next.
    engine::Random dealStream(seed), choices(seed * 7 + 1);
    MatchEvents events;
    // Odd seeds play to 51 and even ones to 101, and every third seed has fair deals, so both
    // targets meet both ways of dealing.
    MatchState state = StartMatch({.target = seed % 2 ? 51 : 101, .fairDeals = seed % 3 == 0}, dealStream, events);
    ASSERT_EQ(MatchProblem(state), "");
    // Followed here with Next after each deal, apart from the model's own dealOpener, so that the
    // two can be compared.
    Seat expectedOpener = state.opener;
    int deals = 1;
    while (!state.Decided()) {
      // Stops a match that never gets decided from hanging the test run.
      ASSERT_LT(deals, 40) << "a match without end";
      EXPECT_EQ(state.dealOpener, expectedOpener);
      // Starts at one because the deal's first hands are already out; the HandsDealt events seen
      // during the throws add the other five.
      int throws = 0, handPairs = 1;
      while (!state.dealOver) {
        const Hand legal = LegalThrows(state);
        ASSERT_FALSE(legal.empty());
        const Seat seat = state.turn;
        EXPECT_EQ(seat, (state.dealOpener + throws) % 2);
        const std::array<int, kMaxSeats> before = state.score;
        // The credits summed below must belong to this throw alone, so earlier events are dropped
        // first.
        events.clear();
        const Card card = legal[static_cast<std::size_t>(choices.Range(0, static_cast<int>(legal.size())))];
        ASSERT_TRUE(Apply(state, card, events));
        ++throws;
        ASSERT_EQ(MatchProblem(state), "");
        std::array<int, kMaxSeats> credited{};
        for (const MatchEvent& event : events) {
          // The points of a pişti are already in its Captured event; adding the Pisti event as
          // well would count them twice.
          if (event.kind == MatchEventKind::Captured) credited[event.seat] += event.points;
          if (event.kind == MatchEventKind::HandsDealt) ++handPairs;
          if (event.kind == MatchEventKind::DealEnded) {
            // The deal's end can credit two seats, the final pile to one and the bonus to the
            // other. Either may be kNoSeat, which must not be used as an index.
            if (event.seat != kNoSeat) credited[event.seat] += event.points;
            if (event.bonusSeat != kNoSeat) credited[event.bonusSeat] += kMostCardsBonus;
          }
        }
        EXPECT_EQ(state.score[0] - before[0], credited[0]);
        EXPECT_EQ(state.score[1] - before[1], credited[1]);
      }
      // Four cards open the middle and the other 48 are thrown from the hands: six pairs of hands
      // with eight cards each.
      EXPECT_EQ(throws, 48);
      EXPECT_EQ(handPairs, 6);
      // The middle is counted too, since a deal without a capture gives its last pile to nobody.
      EXPECT_EQ(state.takenCount[0] + state.takenCount[1] + static_cast<int>(state.middle.size()), 52);
      // Leaves before the next deal, which a decided match refuses; the assertion on StartNextDeal
      // would fail otherwise.
      if (state.Decided()) break;
      events.clear();
      ASSERT_TRUE(StartNextDeal(state, dealStream, events));
      expectedOpener = state.Next(expectedOpener);
      ++deals;
    }
    EXPECT_TRUE(state.score[state.winner] >= state.target);
    EXPECT_GT(state.score[state.winner], state.score[state.Other(state.winner)]);
    EXPECT_EQ(state.deals, deals);
    events.clear();
    EXPECT_FALSE(StartNextDeal(state, dealStream, events)) << "a decided match deals no more";
  }
}

TEST(MatchModel, TheLastThrowCanBeTakenBackOnceAndNotAcrossADeal) {
  engine::Random dealStream(11);
  MatchEvents events;
  UndoableMatch match(StartMatch({}, dealStream, events));
  EXPECT_FALSE(match.UndoLastThrow()) << "nothing thrown yet";
  // Plays 47 of the 48 throws and leaves the one that ends the deal for the separate check below.
  for (int i = 0; i < 47; ++i) {
    const MatchState before = match.State();
    events.clear();
    ASSERT_TRUE(match.Apply(LegalThrows(match.State()).front(), events));
    // Every fifth throw is taken back and then made again, so the loop still moves the match on by
    // one throw each time.
    if (i % 5 == 0) {
      ASSERT_TRUE(match.UndoLastThrow());
      EXPECT_EQ(match.State(), before);
      EXPECT_FALSE(match.UndoLastThrow()) << "only the last throw is kept";
      ASSERT_TRUE(match.Apply(LegalThrows(match.State()).front(), events));
    }
  }
  const MatchState beforeLast = match.State();
  events.clear();
  ASSERT_TRUE(match.Apply(LegalThrows(match.State()).front(), events));
  ASSERT_TRUE(match.State().dealOver);
  ASSERT_TRUE(match.UndoLastThrow()) << "the deal's last throw, its final pile and bonus go back together";
  EXPECT_EQ(match.State(), beforeLast);
  ASSERT_TRUE(match.Apply(LegalThrows(match.State()).front(), events));
  // A match decided by its first deal has no next one, and the check across deals is then left
  // out.
  if (!match.State().Decided()) {
    ASSERT_TRUE(match.StartNextDeal(dealStream, events));
    EXPECT_FALSE(match.UndoLastThrow());
  }
}

TEST(MatchModel, ProblemsAreNamed) {
  const MatchState sound = Arrange({.middle = "S05 S06", .player = "C07", .opponent = "D08"});
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing. Each plants a single
    // fault in a fresh copy of the sound table.
    void (*plant)(MatchState&);
    const char* problem;
  };
  // The texts are compared in full. The doubled C07 also makes 53 cards, yet the duplicate is what
  // gets reported. S05 and S06 are worth nothing, so one extra middle point reads as 1 against 0.
  const Case cases[] = {
      {"a card in two places", [](MatchState& s) { s.hands[kOpponentSeat].push_back(C("C07")); },
       "two of C07, the second in a hand"},
      {"a card lost", [](MatchState& s) { s.hands[kPlayerSeat].clear(); }, "51 cards in the deal, not 52"},
      {"middle points off", [](MatchState& s) { s.middlePoints += 1; }, "the middle's points are 1, its cards' 0"},
      {"a taken count off", [](MatchState& s) { ++s.takenCount[kPlayerSeat]; }, "a taken count that is not its pile"},
  };
  for (const Case& c : cases) {
    MatchState state = sound;
    c.plant(state);
    EXPECT_EQ(MatchProblem(state), c.problem) << c.what;
  }
}

}  // namespace
}  // namespace game
