#pragma once
// StatsManager: the lobby's Statistics popup. Its summary page shows the player's numbers per
// difficulty, the win rate over the last 50 decided matches as a line and the scores of the last 20
// as bars; its matches page lists every kept match, newest first, a screenful of rows at a time
// that scrolls by drag, wheel and keys, each row with a button that plays its match again. A player
// without a recorded match sees a friendly word instead of empty charts.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/profile/match_stats.h"

namespace game {

class StatsManager : public GameController {
 public:
  using GameController::GameController;

  static constexpr std::size_t kSummaryRows = 7;  // played, won, lost, win rate, streak, pişti, score
  // The rows the matches page shows at once.
  static constexpr std::size_t kListRows = 9;
  // From one row of the list to the next, in reference pixels: a drag this far moves it a row.
  static constexpr float kListStepPx = 124;
  static constexpr std::size_t kLineMatches = 50;
  static constexpr std::size_t kBarMatches = 20;

  // One row of the list, three lines high: the result over the date, the score over the deal's
  // number, the difficulty over the match length, the opponent under them all, then the replay
  // button.
  struct Row {
    engine::Node* plate = nullptr;
    engine::Node* result = nullptr;
    engine::Node* date = nullptr;
    engine::Node* score = nullptr;
    engine::Node* deal = nullptr;
    engine::Node* difficulty = nullptr;
    engine::Node* length = nullptr;
    engine::Node* opponent = nullptr;
    engine::Node* replay = nullptr;  // a button holding the label "Txt"
  };
  // The popup's scene objects; the lobby's builder makes them.
  struct Nodes {
    engine::Node* statsBlack = nullptr;
    engine::Node* statsPopup = nullptr;
    engine::Node* title = nullptr;
    engine::Node* summaryTab = nullptr;  // tab buttons, each holding the label "Txt"
    engine::Node* matchesTab = nullptr;
    engine::Node* summaryPage = nullptr;
    engine::Node* matchesPage = nullptr;
    engine::Node* emptyState = nullptr;
    engine::Node* emptyTitle = nullptr;
    std::array<engine::Node*, 2> emptyLines{};
    engine::Node* emptyPlay = nullptr;  // a button holding the label "Txt"
    std::array<engine::Node*, kOpponentStyleCount> columnHeads{};
    std::array<engine::Node*, kSummaryRows> rowCaptions{};
    std::array<std::array<engine::Node*, kOpponentStyleCount>, kSummaryRows> cells{};
    engine::Node* winRateCaption = nullptr;
    engine::Node* winRateChart = nullptr;
    engine::Node* scoresCaption = nullptr;
    engine::Node* scoresChart = nullptr;
    engine::Node* legendPlayer = nullptr;
    engine::Node* legendOpponent = nullptr;
    std::array<engine::Node*, 3> listHeads{};  // result, score, difficulty
    engine::Node* list = nullptr;       // the rows' area, which scrolls
    engine::Node* listRange = nullptr;  // which rows of how many are shown
    engine::Node* scrollTrack = nullptr;
    engine::Node* scrollThumb = nullptr;
    std::array<Row, kListRows> rows{};
  };
  Nodes nodes;

  // Opens the popup filled from the history, or closes it when it is open.
  void StatsToggle();
  // An open popup is filled again in the new language, on the page it shows.
  void LanguageChanged() override;
  void ShowSummary() { ShowPage(false); }
  void ShowMatches() { ShowPage(true); }
  // Starts the match of the list's shown row `row` (0 the topmost) again.
  void ReplayRow(std::size_t row);
  // Moves the list by a drag, rows, pages or to an end.
  void ScrollList(const engine::ScrollInput& input);
  // The index of the match shown in the top row, 0 the newest.
  std::size_t FirstListed() const { return first_; }
  // The empty state's play button: a first match, as the lobby's play button starts it.
  void PlayFirst();

  // The chart pictures for a history, newest record first.
  static std::string WinRatePath(const std::vector<MatchRecord>& newestFirst);
  static std::string ScoresPath(const std::vector<MatchRecord>& newestFirst);

 private:
  engine::Routine Toggle();
  void Fill();
  // `decided`: the newest decided matches the charts draw, newest first.
  void FillSummary(const HistorySummary& summary, const std::vector<MatchRecord>& decided);
  void FillList();
  void ShowListRows();
  void ShowPage(bool matches);
  std::size_t count_ = 0;              // every kept match
  std::vector<MatchRecord> shown_;     // the matches in the list's rows, newest first
  std::size_t first_ = 0;             // the record in the top row
  float dragCarry_ = 0;               // a drag's distance not yet a whole row
};

}  // namespace game
