/*
 * Pins the rules of cards, captures and the end of a match as tables of inputs and expected
 * results, with the card pictures and score colours beside them. Cards appear both as text codes
 * and as Card values, and one test walks the whole deck to show that the two agree. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/card_code.h"
#include "game/model/deal.h"
#include "game/table/table_looks.h"
#include "game/model/rules.h"

namespace game {
namespace {

// Points hang on suit and rank together: C01 is worth 2 but D01 nothing, D09 is worth 3 but C09
// nothing. Text too short to be a card is worth 0 and is no error.
TEST(CardRulesTest, CardValuesFollowTheTable) {
  struct Case {
    const char* code;
    int value;
  };
  const Case cases[] = {
      {"C01", 2}, {"D09", 3}, {"H13", 1}, {"S13", 1}, {"C10", 1}, {"D10", 1}, {"C09", 0},
      {"H09", 0}, {"D01", 0}, {"S01", 0}, {"H12", 0}, {"C11", 0}, {"", 0},    {"C", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CardValue(c.code), c.value) << c.code;
}

TEST(CardRulesTest, DeckHoldsThirteenPoints) {
  // C01 and D09 give 2 + 3 = 5, and the ranks 10 and 13 give one point for each of their eight
  // cards, 13 in all.
  int total = 0;
  for (const Card card : GenerateDeck()) total += card.Points();
  EXPECT_EQ(total, 13);
}

// The card the rules use and the code the edges speak say the same of every card of the deck.
TEST(CardRulesTest, CardsAndTheirCodesAgree) {
  const DeckRow deck = GenerateDeck();
  ASSERT_EQ(deck.size(), 52u);
  for (const Card card : deck) {
    const std::string code = CodeOf(card);
    SCOPED_TRACE(code);
    EXPECT_EQ(CardOfCode(code), card);
    EXPECT_EQ(card.Points(), CardValue(code));
    EXPECT_EQ(card.IsJack(), IsJack(code));
    for (const Card other : deck) EXPECT_EQ(SameRank(card, other), SameRank(code, CodeOf(other)));
  }
  EXPECT_EQ(CodeOf(deck.front()), "C01");
  // The deck runs suit by suit with 13 cards each, so index 21 is 13 + 8, the ninth card of suit
  // D.
  EXPECT_EQ(CodeOf(deck[21]), "D09");
  EXPECT_EQ(CodeOf(deck.back()), "S13");
  // The near misses cover ranks just outside 01 to 13, an unknown suit, a lower-case suit and
  // codes one character too short or too long.
  for (const char* notACard : {"", "C", "C00", "C14", "X05", "c05", "C5", "C051", "UNCard"}) {
    EXPECT_FALSE(CardOfCode(notACard)) << notACard;
  }
}

TEST(CardRulesTest, RankIsTheTwoCharactersAfterTheSuit) {
  EXPECT_EQ(RankOf("H07"), "07");
  EXPECT_EQ(RankOf("S10"), "10");
  EXPECT_EQ(RankOf("S1"), "");
  EXPECT_EQ(RankOf(""), "");
  EXPECT_TRUE(IsJack("H10"));
  EXPECT_FALSE(IsJack("H09"));
  EXPECT_FALSE(IsJack("10"));
}

TEST(CardRulesTest, CaptureKindDecidedByTheLastTwoCards) {
  struct Case {
    const char* name;
    std::vector<std::string> middle;
    std::string kind;
  };
  // The thrown card is the last of the middle, so two cards mean that it landed on a lone one. S05
  // then D05 is a pisti, but with C02 below them the same pair is a normal capture. A jack takes
  // only when it is the card thrown: H05 on S10 takes nothing.
  const Case cases[] = {
      {"empty middle", {}, ""},
      {"lone card", {"S05"}, ""},
      {"same rank on a lone card", {"S05", "D05"}, "pisti"},
      {"jack on a lone jack", {"H10", "C10"}, "pistiJack"},
      {"jack on a lone card of another rank", {"S05", "H10"}, "normal"},
      {"other card on a lone jack", {"S10", "H05"}, ""},
      {"different ranks", {"S05", "D06"}, ""},
      {"same rank on a pile", {"C02", "S05", "D05"}, "normal"},
      {"jack on a pile", {"C02", "S05", "H10"}, "normal"},
      {"jack on a jack on a pile", {"C02", "S10", "D10"}, "normal"},
      {"match with a card lower in the pile", {"D05", "C07", "S05"}, ""},
      {"first throw of a deal on the fourth card", {"C02", "H03", "S04", "D07", "C07"}, "normal"},
      {"first throw of a deal with a jack", {"C02", "H03", "S04", "D07", "C10"}, "normal"},
      {"first throw of a deal matching a face-down card", {"C02", "H03", "S04", "D07", "C02"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptureName(CaptureKind(c.middle)), c.kind) << c.name;
}

TEST(CardRulesTest, ACaptureCreditsItsPileOrThePistisOwnPoints) {
  struct Case {
    Capture kind;
    int pilePoints;
    int credited;
  };
  // A pisti replaces the pile's points instead of adding to them: a pile worth 2 credits 10, or 25
  // with jacks, not 12 or 27.
  const Case cases[] = {
      {Capture::Normal, 0, 0},  {Capture::Normal, 6, 6},     {Capture::Pisti, 0, 10},
      {Capture::Pisti, 2, 10},  {Capture::PistiJack, 2, 25}, {Capture::None, 4, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CapturePoints(c.kind, c.pilePoints), c.credited) << CaptureName(c.kind) << " on " << c.pilePoints;
  }
}

TEST(CardRulesTest, TheBonusGoesToTheSideWithMoreCardsAndToNobodyOnATie) {
  struct Case {
    int player;
    int opponent;
    const char* side;
  };
  const Case cases[] = {{27, 25, "player"}, {20, 32, "opponent"}, {26, 26, "none"}, {0, 0, "none"}, {1, 0, "player"}};
  for (const Case& c : cases) EXPECT_EQ(MostCardsSide(c.player, c.opponent), c.side) << c.player << ":" << c.opponent;
}

TEST(CardRulesTest, CardPicturesFollowTheStoredStyleAndColour) {
  EXPECT_EQ(CardFacePath("Classic", "D09"), "Images/Cards/Classic/D09");
  EXPECT_EQ(CardFacePath("New", "S10"), "Images/Cards/New/S10");
  EXPECT_EQ(CardBackPath("Blue"), "Images/Cards/BackofCards/BlueBack");
  EXPECT_EQ(CardBackPath("Red"), "Images/Cards/BackofCards/RedBack");
}

TEST(CardRulesTest, MatchEndsOnlyWithATargetReachedAndAWinner) {
  struct Case {
    int player;
    int opponent;
    int target;
    std::string outcome;
  };
  // An empty outcome means that the match goes on. Reaching the target is not enough: 51 to 51
  // plays on, while 58 to 51 is won though both sides have reached it.
  const Case cases[] = {
      {51, 51, 51, ""},    {58, 51, 51, "won"},    {50, 52, 51, "lost"},   {40, 30, 51, ""},
      {51, 0, 51, "won"},  {0, 51, 51, "lost"},    {50, 50, 51, ""},       {100, 90, 101, ""},
      {101, 101, 101, ""}, {99, 101, 101, "lost"}, {120, 110, 101, "won"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchOutcome(c.player, c.opponent, c.target), c.outcome)
        << c.player << " to " << c.opponent << ", target " << c.target;
  }
}

TEST(CardRulesTest, ScoreColoursFollowTheFourCases) {
  struct Case {
    int side;
    int other;
    int target;
    ScoreColour sideColour;
    ScoreColour otherColour;
  };
  constexpr ScoreColour kWhite = ScoreColour::White, kGold = ScoreColour::Gold, kKeep = ScoreColour::Keep;
  // The order of the two scores matters, because only the first is held against the target to
  // decide whether the other label changes. With 50 against 60 and a target of 51 the other label
  // keeps its colour, although 60 is past the target.
  const Case cases[] = {
      {50, 60, 51, kWhite, kKeep},   // below the target: the other label keeps its colour
      {0, 0, 51, kWhite, kKeep},     //
      {51, 40, 51, kGold, kWhite},   // reached and leads
      {60, 60, 51, kWhite, kWhite},  // reached, level
      {55, 60, 51, kWhite, kGold},   // reached, but the other leads
      {101, 100, 101, kGold, kWhite}, {100, 120, 101, kWhite, kKeep},
  };
  for (const Case& c : cases) {
    const ScoreColours colours = ScoreColorChange(c.side, c.other, c.target);
    EXPECT_EQ(colours.side, c.sideColour) << c.side << " vs " << c.other;
    EXPECT_EQ(colours.other, c.otherColour) << c.side << " vs " << c.other;
  }
}

TEST(CardRulesTest, MatchTargetIs101OnlyForTheLongMatchAnd51ForAnythingElse) {
  struct Case {
    const char* stored;
    int target;
  };
  // The stored text must be exactly 101 to give the long match. A lenient number parse would also
  // accept +101 or a trailing blank, and the longest row of digits would overflow an int; all of
  // these give 51.
  const Case cases[] = {
      {"51", 51}, {"101", 101}, {"7", 51},   {"", 51},     {"abc", 51},         {"0", 51},
      {"-5", 51}, {"51x", 51},  {" 51", 51}, {"51.5", 51}, {"99999999999", 51}, {"+101", 51},
      {"1000000", 51}, {"1000", 51}, {"101 ", 51}, {"2147483647", 51},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchTarget(c.stored), c.target) << '"' << c.stored << '"';
}

}  // namespace
}  // namespace game
