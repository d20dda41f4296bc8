// The command lines of both programs: every flag in both spellings, the help that lists them all,
// and bad lines named by their flag.

#include "app/flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

// Checks ParseGameFlags and ParseSimFlags through tables of command lines. A good row carries a
// function that looks at the parsed options, a bad row the text its error has to contain. Spelled
// builds the good lines word by word in both spellings, while Words cuts the bad ones at spaces.
// The usage texts are searched for the same flags, so a flag added to a table must be in the help
// too.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = line.find(' ', start);
    // Two spaces in a row would yield an empty word here, while a single one at the end of the
    // line yields none.
    words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return words;
}

// "--flag value" as the two words it is typed as, or as the one word "--flag=value".
std::vector<std::string> Spelled(const std::string& flag, const std::string& value, bool joined) {
  // An empty value marks a switch, whose two spellings are the same single word.
  if (value.empty()) return {flag};
  if (joined) return {flag + "=" + value};
  return {flag, value};
}

// `took` tells whether the value arrived in its own field; an empty `value` means the flag takes
// none.
struct GameFlagCase {
  std::string flag, value;
  std::function<bool(const GameOptions&)> took;
};

TEST(GameFlags, EveryFlagReadsItsValueInBothSpellingsAndIsInTheHelp) {
  // Some values are chosen to be awkward: a path with a space must stay one value, "-" must not be
  // taken for a flag, and the seed is 2^64 - 1, the largest that 64 unsigned bits hold.
  const GameFlagCase cases[] = {
      {"--data-dir", "/tmp/a b", [](const GameOptions& o) { return o.dataDir == "/tmp/a b"; }},
      {"--device-language", "tr_TR.UTF-8", [](const GameOptions& o) { return o.deviceLanguage == "tr_TR.UTF-8"; }},
      {"--seed", "18446744073709551615",
       [](const GameOptions& o) { return o.seed == std::uint64_t{18446744073709551615u}; }},
      {"--deal", "7", [](const GameOptions& o) { return o.deal == game::MatchNumber{7}; }},
      {"--headless", "", [](const GameOptions& o) { return o.headless; }},
      {"--script", "-", [](const GameOptions& o) { return o.script == "-"; }},
      {"--trace", "t.jsonl", [](const GameOptions& o) { return o.trace == "t.jsonl"; }},
      {"--size", "600x1000",
       [](const GameOptions& o) { return o.width == 600 && o.height == 1000 && o.sizeAsked; }},
      {"--autoplay", "random", [](const GameOptions& o) { return o.autoplay == "random"; }},
      {"--export-art", "art", [](const GameOptions& o) { return o.exportArt == "art"; }},
  };
  const std::string help = GameUsage();
  for (const GameFlagCase& c : cases) {
    for (const bool joined : {false, true}) {
      SCOPED_TRACE(c.flag + (joined ? "=" : " ") + c.value);
      std::string error;
      const auto options = ParseGameFlags(Spelled(c.flag, c.value, joined), error);
      // Stops the test on a refused line, because the checks below read through `options`.
      ASSERT_TRUE(options) << error;
      EXPECT_TRUE(c.took(*options));
      EXPECT_FALSE(options->help || options->version);
    }
    // The spaces around the flag keep a longer flag that contains it from counting as a match. The
    // help must therefore indent each flag by at least two spaces and put a space after it.
    EXPECT_NE(help.find("  " + c.flag + " "), std::string::npos) << c.flag << " is missing from\n" << help;
  }
  for (const char* answer : {"-h", "--help", "--version"})
    EXPECT_NE(help.find(answer), std::string::npos) << answer;
}

// The two spellings are mixed on purpose: "--seed 1" followed by "--seed=2" has to give 2.
TEST(GameFlags, TheLastOfARepeatedFlagCountsAndNothingIsSetUnasked) {
  std::string error;
  const auto options = ParseGameFlags({"--seed", "1", "--seed=2"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seed, std::uint64_t{2});
  // `seed` is left out because the line sets it; the others must stay empty when not asked for.
  EXPECT_FALSE(options->dataDir || options->script || options->trace || options->autoplay || options->deal);
  EXPECT_EQ(options->width, 540);
  EXPECT_EQ(options->height, 960);
  // `sizeAsked` is what tells the default 540x960 from the same size typed by the user.
  EXPECT_FALSE(options->sizeAsked || options->headless);
}

TEST(GameFlags, HelpAndVersionAreAnswersNotErrors) {
  struct Case {
    std::vector<std::string> args;
    bool help, version;
  };
  // The last two rows check company: "--version" is still answered after another flag, and
  // "--help" is answered even though an unknown flag follows it.
  for (const Case& c : {Case{{"-h"}, true, false}, Case{{"--help"}, true, false}, Case{{"--version"}, false, true},
                        Case{{"--seed", "4", "--version"}, false, true}, Case{{"--help", "--bogus"}, true, false}}) {
    std::string error;
    const auto options = ParseGameFlags(c.args, error);
    ASSERT_TRUE(options) << c.args.front() << ": " << error;
    EXPECT_EQ(options->help, c.help) << c.args.front();
    EXPECT_EQ(options->version, c.version) << c.args.front();
  }
}

TEST(GameFlags, ABadLineIsRefusedAndNamesWhatIsWrong) {
  struct Case {
    const char* line;
    const char* named;
  };
  // Unknown words are expected in quotes, known flags with a bad or absent value by name alone.
  // The long seed exceeds 2^64 - 1, the numeric deal is exactly 2^30, and "7KQ-2M" is one
  // character short of the "7KQ-2MZ" that the simulator test accepts. In "--headless --seed" the
  // error must name the flag lacking its value, not the switch before it.
  const Case cases[] = {
      {"--colour blue", "'--colour'"},     {"blue", "'blue'"},
      {"--seed abc", "--seed"},            {"--seed=-1", "--seed"},
      {"--seed 99999999999999999999", "--seed"},
      {"--size 12", "--size"},             {"--size=63x960", "--size"},
      {"--size 540x8193", "--size"},       {"--size 540x", "--size"},
      {"--autoplay smart", "--autoplay"},  {"--autoplay=expert", "--autoplay"},
      {"--data-dir", "--data-dir"},        {"--data-dir=", "--data-dir"},
      {"--script", "--script"},            {"--deal 1073741824", "--deal"},
      {"--deal 7KQ-2M", "--deal"},         {"--headless --seed", "--seed"},
      {"-x", "'-x'"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Doesn't stop on a failure, so one run reports every bad line that gets through.
    EXPECT_FALSE(ParseGameFlags(Words(c.line), error)) << c.line;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.line << ": " << error;
  }
}

TEST(SimFlags, EveryFlagReadsItsValueInBothSpellingsAndIsInTheHelp) {
  struct Case {
    std::string flag, value;
    std::function<bool(const SimOptions&)> took;
  };
  // "--matches" has no row, since each line built below already carries it.
  const Case cases[] = {
      {"--seed", "9", [](const SimOptions& o) { return o.seed == std::uint64_t{9}; }},
      {"--deal", "7KQ-2MZ", [](const SimOptions& o) { return o.deal == game::ParseMatchNumber("7KQ-2MZ"); }},
      {"--difficulty", "2", [](const SimOptions& o) { return o.difficulty == 2; }},
      {"--length", "101", [](const SimOptions& o) { return o.length == "101"; }},
      {"--player", "expert", [](const SimOptions& o) { return o.player == "expert"; }},
      {"--trace", "t.jsonl", [](const SimOptions& o) { return o.trace == "t.jsonl"; }},
      {"--data-dir", "d", [](const SimOptions& o) { return o.dataDir == "d"; }},
  };
  const std::string help = SimUsage();
  for (const Case& c : cases) {
    for (const bool joined : {false, true}) {
      SCOPED_TRACE(c.flag + (joined ? "=" : " ") + c.value);
      // The simulator refuses a line without "--matches", so each case starts with it in the same
      // spelling, as in "--matches=3 --deal=7KQ-2MZ".
      std::vector<std::string> args = Spelled("--matches", "3", joined);
      for (const auto& word : Spelled(c.flag, c.value, joined)) args.push_back(word);
      std::string error;
      const auto options = ParseSimFlags(args, error);
      ASSERT_TRUE(options) << error;
      // The flag under test must not disturb the one before it.
      EXPECT_EQ(options->matches, 3);
      EXPECT_TRUE(c.took(*options));
    }
    EXPECT_NE(help.find("  " + c.flag + " "), std::string::npos) << c.flag << " is missing from\n" << help;
  }
  for (const char* listed : {"--matches", "-h", "--help", "--version"})
    EXPECT_NE(help.find(listed), std::string::npos) << listed;
}

// The smallest valid line also shows the defaults: difficulty 0, length "51" and the "greedy"
// player.
TEST(SimFlags, MatchesIsRequiredButNotForHelpOrVersion) {
  std::string error;
  const auto plain = ParseSimFlags({"--matches", "1"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->difficulty, 0);
  EXPECT_EQ(plain->length, "51");
  EXPECT_EQ(plain->player, "greedy");
  EXPECT_FALSE(plain->dataDir || plain->trace || plain->seed || plain->deal);

  // A valid seed doesn't make up for the absent count, and the error has to name the flag that is
  // needed.
  EXPECT_FALSE(ParseSimFlags({"--seed", "1"}, error));
  EXPECT_NE(error.find("--matches"), std::string::npos) << error;
  const auto help = ParseSimFlags({"-h"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_TRUE(help->help);
  const auto version = ParseSimFlags({"--version"}, error);
  ASSERT_TRUE(version) << error;
  EXPECT_TRUE(version->version);
}

// The flags that shape a match go together with "--rules-only"; the two that name a trace or a
// data folder are refused beside it.
TEST(SimFlags, RulesOnlyTakesTheMatchFlagsButNoTraceAndNoStore) {
  std::string error;
  const auto plain = ParseSimFlags({"--matches", "5"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->rulesOnly);
  const auto rules = ParseSimFlags({"--rules-only", "--matches", "5", "--seed", "2", "--difficulty", "1",
                                    "--player", "random", "--length", "101", "--deal", "42"},
                                   error);
  ASSERT_TRUE(rules) << error;
  EXPECT_TRUE(rules->rulesOnly);
  EXPECT_EQ(rules->player, "random");
  for (const char* refused : {"--trace", "--data-dir"}) {
    // The "x" gives the flag a value, so the refusal can't come from a missing one.
    EXPECT_FALSE(ParseSimFlags({"--rules-only", "--matches", "5", refused, "x"}, error)) << refused;
    EXPECT_NE(error.find(refused), std::string::npos) << error;
  }
  EXPECT_NE(SimUsage().find("--rules-only"), std::string::npos);
}

TEST(SimFlags, ABadLineIsRefusedAndNamesWhatIsWrong) {
  struct Case {
    const char* line;
    const char* named;
  };
  // Rows about other flags begin with a valid "--matches 1"; otherwise the error for the missing
  // count could hide the one being tested. Difficulty 3 is one above the accepted 2, and length 52
  // lies between the accepted 51 and 101. "--size" belongs to the game alone, so here it is
  // expected in quotes like any unknown word.
  const Case cases[] = {
      {"--matches none", "--matches"},       {"--matches 0", "--matches"},
      {"--matches=-3", "--matches"},         {"--matches 1 --difficulty 3", "--difficulty"},
      {"--matches 1 --length=52", "--length"}, {"--matches 1 --player smart", "--player"},
      {"--matches 1 --trace", "--trace"},    {"--matches 1 --size 540x960", "'--size'"},
      {"--matches 1 2", "'2'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSimFlags(Words(c.line), error)) << c.line;
    // The flag has to appear in the message, but the rest of the wording is free to change.
    EXPECT_NE(error.find(c.named), std::string::npos) << c.line << ": " << error;
  }
}

}  // namespace
}  // namespace app
