// The Statistics popup's list of matches: every kept match is there, a screenful at a time, moved by
// drag, wheel and keys; its words keep their normal size in both languages; every control is big
// enough for a finger; a match left through the menu reads as left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/build.h"
#include "game/core/match_history.h"
#include "game/lobby/stats_manager.h"
#include "tests/game/lobby_fixture.h"
#include "tests/game/scene_boxes.h"
#include "tests/game/text_fit.h"

namespace game {
namespace {

using testing::Box;
using testing::BoxOf;

// A year before the clock's, so the dates show their year, the longest form they take.
constexpr std::int64_t kLastYear = 1735000000;  // December 2024

class StatsListTest : public testing::LobbyFixture {
 protected:
  void SetUp() override {
    SeedFirstLaunch();
    prefs_.SetString("Tutorial", "Finished");
    prefs_.SetInt("Last Level", 100000);
  }

  // Records oldest first, so the last one given is the newest.
  void Keep(const std::vector<MatchRecord>& records) {
    MatchHistory history(prefs_, log_);
    for (const MatchRecord& record : records) {
      engine::PreferenceChanges changes;
      history.Record(record, changes);
      prefs_.Commit(changes);  // a store in memory keeps it without a file
    }
  }
  static MatchRecord Match(MatchNumber number, std::string_view result = kResultWon, int difficulty = 0,
                           int target = 51, int playerScore = 58, int opponentScore = 40) {
    MatchRecord r;
    r.endedAt = kLastYear;
    r.number = number;
    r.target = target;
    r.difficulty = difficulty;
    r.playerScore = playerScore;
    r.opponentScore = opponentScore;
    r.result = std::string(result);
    return r;
  }

  void OpenList(const std::string& language) {
    prefs_.SetString("Game Language", language);
    StartRun();
    Run(0.5);
    Tap("StatsButton", 1.5);
    Tap("StatsMatchesTab", 0.1);
    ASSERT_TRUE(Shown("HistoryList"));
  }
  StatsManager& Stats() { return Eng().Current()->Get<StatsManager>(); }
  engine::Vec2 ListMiddle() {
    const engine::Vec3 at = Find("HistoryList")->WorldPosition();
    return {at.x, at.y};
  }
};

TEST_F(StatsListTest, EveryKeptMatchIsReachedByDragWheelAndKeys) {
  constexpr std::size_t kMatches = 57, kRows = StatsManager::kListRows, kLast = kMatches - kRows;
  std::vector<MatchRecord> records;
  for (MatchNumber n = 1; n <= kMatches; ++n) records.push_back(Match(n));
  Keep(records);
  OpenList("ENG");
  EXPECT_EQ(TextOf("listRange"), "1–" + std::to_string(kRows) + " / 57");
  EXPECT_EQ(TextOf("HistoryRow1/Deal"), DealCode(57)) << "the newest first";

  const float row = engine::build::Px(StatsManager::kListStepPx);
  const engine::Vec2 middle = ListMiddle();
  // Each step and the top row it leaves in view (0 the newest).
  const struct {
    const char* what;
    std::function<void()> act;
    std::size_t first;
  } steps[] = {
      {"a notch of the wheel towards the player", [&] { Eng().Wheel(middle, -1); }, 3},
      {"a finger drawn up two and a half rows", [&] { Eng().Drag(middle, {middle.x, middle.y + 2.5f * row}); }, 5},
      {"the other half row of it", [&] { Eng().Drag(middle, {middle.x, middle.y + 0.5f * row}); }, 6},
      {"Down", [&] { Eng().PressKey(engine::Key::Down); }, 7},
      {"Page Down", [&] { Eng().PressKey(engine::Key::PageDown); }, 7 + kRows},
      {"End", [&] { Eng().PressKey(engine::Key::End); }, kLast},
      {"Down at the end", [&] { Eng().PressKey(engine::Key::Down); }, kLast},
      {"a finger drawn down a row", [&] { Eng().Drag(middle, {middle.x, middle.y - row}); }, kLast - 1},
      {"Page Up", [&] { Eng().PressKey(engine::Key::PageUp); }, kLast - 1 - kRows},
      {"Up", [&] { Eng().PressKey(engine::Key::Up); }, kLast - 2 - kRows},
      {"the wheel away from the player", [&] { Eng().Wheel(middle, 2); }, kLast - 8 - kRows},
      {"Home", [&] { Eng().PressKey(engine::Key::Home); }, 0},
      {"Up at the top", [&] { Eng().PressKey(engine::Key::Up); }, 0},
  };
  const std::string bottomRow = "HistoryRow" + std::to_string(kRows);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Run(1.f / 60);
    EXPECT_EQ(Stats().FirstListed(), step.first);
    // The rows in view are those records, newest first.
    EXPECT_EQ(TextOf("HistoryRow1/Deal"), DealCode(static_cast<MatchNumber>(kMatches - step.first)));
    EXPECT_EQ(TextOf(bottomRow + "/Deal"), DealCode(static_cast<MatchNumber>(kMatches - step.first - kRows + 1)));
    EXPECT_EQ(TextOf("listRange"),
              std::to_string(step.first + 1) + "–" + std::to_string(step.first + kRows) + " / 57");
  }

  // The thumb of the scroll bar runs from the top of its track to the bottom.
  const Box track = BoxOf(*Find("ScrollTrack"));
  EXPECT_NEAR(BoxOf(*Find("ScrollThumb")).top, track.top, 1e-3);
  Eng().PressKey(engine::Key::End);
  Run(1.f / 60);
  EXPECT_NEAR(BoxOf(*Find("ScrollThumb")).bottom, track.bottom, 1e-3);

  // A row's button replays the match it shows, wherever the list stands.
  Eng().PressKey(engine::Key::PageUp);
  Run(1.f / 60);
  Tap("HistoryReplayButton2", 0.1);
  ASSERT_EQ(Eng().CurrentName(), "Game");
  EXPECT_EQ(State().matchNumber.current, kMatches - (kLast - kRows) - 1);
}

// A row replays its match as it was played, whatever the settings say today: its difficulty and
// length, and the opponent it kept. A row kept before opponents were kept meets a new one, and
// says so.
TEST_F(StatsListTest, AReplayFromARowPlaysItsDifficultyLengthAndOpponent) {
  MatchRecord old = Match(5, kResultLost, 1, 51);
  MatchRecord kept = Match(6, kResultWon, 2, 101);
  kept.opponentName = "Melisa";
  kept.opponentAvatar = "16";
  kept.opponentRank = 12;
  Keep({old, kept});
  prefs_.SetInt("Game Dif", 0);
  prefs_.SetString("Game Lenght", "51");
  const struct {
    const char* language;
    const char* keptLine;
    const char* oldLine;
  } languages[] = {{"ENG", "vs Melisa · Lvl 12", "Opponent not kept: a new one plays"},
                   {"TR", "Rakip: Melisa · Lvl 12", "Rakip kayıtlı değil: yeni rakiple oynanır"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    OpenList(l.language);
    EXPECT_EQ(TextOf("HistoryRow1/Opponent"), l.keptLine);
    EXPECT_EQ(TextOf("HistoryRow2/Opponent"), l.oldLine);

    Tap("HistoryReplayButton1", 0.1);
    ASSERT_EQ(Eng().CurrentName(), "Game");
    EXPECT_EQ(State().matchNumber.current, 6u);
    EXPECT_EQ(State().matchNumber.played, (PlayedSettings{2, 101}));
    EXPECT_EQ(State().profile.opponentName, "Melisa");
    EXPECT_EQ(State().profile.opponentAvatar, "16");
    EXPECT_EQ(TextOf("opponentName"), "Melisa");
    EXPECT_EQ(TextOf("opponentRank"), "Lvl 12");
    EXPECT_EQ(SpriteOf("opponentAvatar"), "Images/Avatars/16");

    OpenList(l.language);
    Tap("HistoryReplayButton2", 0.1);
    ASSERT_EQ(Eng().CurrentName(), "Game");
    EXPECT_EQ(State().matchNumber.current, 5u);
    EXPECT_EQ(State().matchNumber.played, (PlayedSettings{1, 51})) << "the row's difficulty, not today's";
    EXPECT_FALSE(State().profile.opponentName.empty()) << "a newly picked opponent";
  }
}

TEST_F(StatsListTest, AListThatFitsHasNoScrollBarAndDoesNotMove) {
  Keep({Match(1), Match(2, kResultLeft), Match(3, kResultLost)});
  OpenList("ENG");
  EXPECT_EQ(TextOf("listRange"), "1–3 / 3");
  EXPECT_FALSE(Shown("ScrollTrack"));
  EXPECT_FALSE(Shown("HistoryRow4"));
  Eng().Wheel(ListMiddle(), -3);
  Eng().PressKey(engine::Key::End);
  Run(1.f / 60);
  EXPECT_EQ(Stats().FirstListed(), 0u);
}

// The widest value of every column in both languages: the longest result, a three-digit score, the
// longest difficulty, a date with its year and the long match.
TEST_F(StatsListTest, EveryCellKeepsItsNormalSizeAndItsColumnInBothLanguages) {
  testing::TextFit fit;
  if (!fit.Ready()) GTEST_SKIP() << "no DejaVu Sans to measure with";
  MatchRecord longest = Match(0x15555555, kResultLost, 1, 101, 103, 105);
  longest.opponentName = "Çağlayan";
  longest.opponentAvatar = "20";
  longest.opponentRank = 999;
  Keep({Match(0x3FFFFFFF, kResultLeft, 2, 75, 0, 0), Match(0x2AAAAAAA, kResultWon, 0, 51, 148, 151), longest});
  const struct {
    const char* language;
    std::vector<std::string> heads, results, difficulties, lengths;
  } cases[] = {
      {"ENG", {"Result", "Score", "Difficulty"}, {"Lost", "Won", "Left"}, {"Competitive", "Relaxed", "Expert"},
       {"Long Game", "Normal Game", "75 points"}},
      {"TR", {"Sonuç", "Skor", "Zorluk"}, {"Kaybettin", "Kazandın", "Ayrıldın"}, {"Rekabetçi", "Rahat", "Usta"},
       {"Uzun Oyun", "Standart", "75 puan"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    OpenList(c.language);
    for (std::size_t i = 0; i < c.heads.size(); ++i) {
      EXPECT_EQ(TextOf("StatsListHead" + std::to_string(i)), c.heads[i]);
    }
    for (std::size_t r = 0; r < 3; ++r) {
      const std::string row = "HistoryRow" + std::to_string(r + 1);
      EXPECT_EQ(TextOf(row + "/Result"), c.results[r]);
      EXPECT_EQ(TextOf(row + "/Difficulty"), c.difficulties[r]);
      EXPECT_EQ(TextOf(row + "/Length"), c.lengths[r]);
      EXPECT_NE(TextOf(row + "/Date").find("2024"), std::string::npos) << TextOf(row + "/Date");
      const Box plate = BoxOf(*Find(row));
      std::vector<Box> columns;
      for (const char* cell : {"Result", "Date", "Score", "Deal", "Difficulty", "Length", "Opponent"}) {
        const engine::Node& label = *Find(row + "/" + cell);
        EXPECT_FLOAT_EQ(fit.ShownSize(label), label.text->size)
            << cell << " \"" << label.text->text << "\" is drawn smaller than its size";
        EXPECT_TRUE(testing::Inside(BoxOf(label), plate)) << cell << " " << BoxOf(label);
        columns.push_back(BoxOf(label));
      }
      // Columns stand well apart: result, score, difficulty, then the button.
      columns.pop_back();  // the opponent's line runs under the first three
      columns.push_back(BoxOf(*Find(row + "/HistoryReplayButton" + std::to_string(r + 1))));
      for (std::size_t a = 0; a + 2 < columns.size(); a += 2) {
        EXPECT_GE(columns[a + 2].left - columns[a].right, engine::build::Px(14)) << row << " column " << a / 2;
      }
    }
    // The left match is told apart by its colour too.
    EXPECT_NE(Find("HistoryRow1/Result")->text->color.g, Find("HistoryRow2/Result")->text->color.g);
  }
}

// Every control of the popup, on either page and in the empty state, is at least 88 reference
// pixels tall: a fingertip's height on a phone.
TEST_F(StatsListTest, EveryControlIsTallEnoughForAFinger) {
  const float least = engine::build::Px(88) - 1e-4f;
  const auto check = [&](const char* where) {
    SCOPED_TRACE(where);
    std::vector<const engine::Node*> controls;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
      if (!node.Active()) return;
      if (node.TakesTouches()) controls.push_back(&node);
      for (const auto& child : node.Children()) collect(*child);
    };
    collect(*Find("statsPopup"));
    EXPECT_FALSE(controls.empty());
    for (const engine::Node* control : controls) {
      EXPECT_GE(BoxOf(*control).Height(), least) << control->Path() << " " << BoxOf(*control);
    }
  };
  prefs_.SetString("Game Language", "ENG");
  StartRun();
  Run(0.5);
  Tap("StatsButton", 1.5);
  check("no match yet");
  Tap("StatsCloseButton", 1.5);
  Keep({Match(1), Match(2)});
  OpenList("ENG");
  check("the matches");
  Tap("StatsSummaryTab", 0.1);
  check("the summary");
}

}  // namespace
}  // namespace game
