/*
 * Hands ParseLegacyScores lists of lines from an XML score file and compares the two optional
 * counts it returns. The order of the value lines decides their meaning: the first is the pişti
 * count, later ones are the win count. A value that is no whole 32-bit number sets nothing, yet
 * its line still takes its place in that order.
 */
#include "game/profile/legacy_scores.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Lines = std::vector<std::string>;

std::string ValueLine(const std::string& value) { return "    <Value>" + value + "</Value>"; }

TEST(LegacyScoresTest, ValueLinesGiveThePistiCountThenTheWinCount) {
  // The literal is split before 12 because a hex escape takes in all hex digits that follow:
  // \x7f12 would be one escape.
  constexpr char kGarbage[] =
      "<Value>\x01\xff\xfe\0\x7f"
      "12</Value>";
  // sizeof counts the literal's closing NUL too, hence the minus one.
  const std::string garbage(kGarbage, sizeof kGarbage - 1);  // keeps the NUL byte
  struct Case {
    const char* name;
    Lines lines;
    std::optional<int> pisti;
    std::optional<int> wins;
  };
  // With 3, 7 and 9 the pişti count is 3, and 9 replaces 7 as the win count. The lone word Value
  // has no tags but still uses up the first place, so the 6 after it is the win count.
  const Case cases[] = {
      {"12 and 5 with indentation",
       {"<?xml version=\"1.0\"?>", "<Scores>", "  <Value>12</Value>", "\t\t<Value>5</Value>", "</Scores>"},
       12,
       5},
      {"one value line", {"<Scores>", "<Value>12</Value>", "</Scores>"}, 12, std::nullopt},
      {"no value line", {"<Scores>", "</Scores>", ""}, std::nullopt, std::nullopt},
      {"no lines", {}, std::nullopt, std::nullopt},
      {"the last of several win lines counts", {ValueLine("3"), ValueLine("7"), ValueLine("9")}, 3, 9},
      {"CRLF endings", {"<Scores>\r", "  <Value>12</Value>\r", "  <Value>5</Value>\r"}, 12, 5},
      {"white space inside the tags", {"<Value>  12\t</Value>", "<Value> 5 </Value>"}, 12, 5},
      {"signs and the 32-bit limits",
       {ValueLine("-2147483648"), ValueLine("+2147483647")},
       INT32_MIN,
       INT32_MAX},
      {"zero", {ValueLine("0"), ValueLine("0")}, 0, 0},
      {"value is case-sensitive", {"<value>3</value>", ValueLine("4")}, 4, std::nullopt},
      // A bad first value line leaves the pişti count unset; the win count stays a win count.
      {"bad first value", {ValueLine("abc"), ValueLine("5")}, std::nullopt, 5},
      {"empty first value", {ValueLine(""), ValueLine("5")}, std::nullopt, 5},
      {"a bad later value keeps the last good one", {ValueLine("3"), ValueLine("8"), ValueLine("x")}, 3, 8},
      {"fraction", {ValueLine("1.5"), ValueLine("2")}, std::nullopt, 2},
      {"trailing letters", {ValueLine("12abc"), ValueLine("5e3")}, std::nullopt, std::nullopt},
      {"inner space", {ValueLine("1 2"), ValueLine("5")}, std::nullopt, 5},
      {"too large for 32 bits",
       {ValueLine("2147483648"), ValueLine("99999999999999999999")},
       std::nullopt,
       std::nullopt},
      {"double sign", {ValueLine("+-3"), ValueLine("--4")}, std::nullopt, std::nullopt},
      {"binary garbage", {garbage, ValueLine("6")}, std::nullopt, 6},
      {"a lone Value word", {"Value", ValueLine("6")}, std::nullopt, 6},
  };
  for (const Case& c : cases) {
    const LegacyScores scores = ParseLegacyScores(c.lines);
    EXPECT_EQ(scores.pistiCount, c.pisti) << c.name;
    EXPECT_EQ(scores.winCount, c.wins) << c.name;
  }
}

TEST(LegacyScoresTest, HundredKilobyteLinesAreReadWhole) {
  constexpr std::size_t kSize = 100 * 1024;
  std::string manyTags;
  while (manyTags.size() < kSize) manyTags += "<Value></Value>";
  // A tag pair is 15 characters, so manyTags holds 6827 of them to reach 102400. Its 7 stands
  // after the last tag and is found only if the line is read to its end.
  const Lines lines = {
      std::string(kSize, ' ') + "<Value>42</Value>" + std::string(kSize, '\t'),  // padded
      manyTags + "7",                                                            // tags all the way
  };
  LegacyScores scores = ParseLegacyScores(lines);
  EXPECT_EQ(scores.pistiCount, 42);
  EXPECT_EQ(scores.winCount, 7);

  // The nines overflow, so the pişti count stays unset and the 1 is still the win count.
  scores = ParseLegacyScores({"<Value>" + std::string(kSize, '9') + "</Value>", "<Value>1</Value>"});
  EXPECT_EQ(scores.pistiCount, std::nullopt);
  EXPECT_EQ(scores.winCount, 1);
}

}  // namespace
}  // namespace game
