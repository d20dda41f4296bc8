#pragma once
// StatsManager: the lobby's Statistics popup. Its summary page shows the player's numbers per
// difficulty, the win rate over the last 50 decided matches as a line and the scores of the last 20
// as bars; its matches page lists the last 20 matches, each with a button that plays its deals
// again. A player without a recorded match sees a friendly word instead of empty charts.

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
  static constexpr std::size_t kListRows = 20;
  static constexpr std::size_t kLineMatches = 50;
  static constexpr std::size_t kBarMatches = 20;

  struct Row {
    engine::Node* plate = nullptr;
    engine::Node* date = nullptr;
    engine::Node* result = nullptr;
    engine::Node* score = nullptr;
    engine::Node* difficulty = nullptr;
    engine::Node* deal = nullptr;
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
    std::array<engine::Node*, 5> listHeads{};  // date, result, score, difficulty, deal
    std::array<Row, kListRows> rows{};
  };
  Nodes nodes;

  // Opens the popup filled from the history, or closes it when it is open.
  void StatsToggle();
  // An open popup is filled again in the new language, on the page it shows.
  void LanguageChanged() override;
  void ShowSummary() { ShowPage(false); }
  void ShowMatches() { ShowPage(true); }
  // Starts a match with the deals of the list's row (0 the newest).
  void ReplayRow(std::size_t row);
  // The empty state's play button: a first match, as the lobby's play button starts it.
  void PlayFirst();

  // The chart pictures for a history, newest record first.
  static std::string WinRatePath(const std::vector<MatchRecord>& newestFirst);
  static std::string ScoresPath(const std::vector<MatchRecord>& newestFirst);

 private:
  engine::Routine Toggle();
  void Fill();
  void FillSummary(const std::vector<MatchRecord>& records);
  void FillList(const std::vector<MatchRecord>& records);
  void ShowPage(bool matches);
  std::vector<MatchNumber> listed_;  // the match numbers of the list's rows
};

}  // namespace game
