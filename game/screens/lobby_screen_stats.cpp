// The Statistics popup: a tab for the summary (numbers per difficulty and two charts) and one for
// the list of the last matches, each row with its replay button; or the empty state. Its texts and
// charts are set when it opens.

#include <string>

#include "game/lobby/stats_manager.h"
#include "game/screens/lobby_screen_parts.h"

namespace game::lobby_ui {

namespace build = engine::build;

namespace {

using build::Px;
using Nodes = StatsManager::Nodes;

constexpr float kLeftEdge = -412;      // where left-aligned captions start
constexpr float kRowWidth = 856;       // the panel's cream is a little wider
constexpr float kCaptionWidth = 380;
constexpr float kSummaryTop = 470;     // the summary's column heads
constexpr float kSummaryStep = 56;
// Where the summary's difficulty columns stand: relaxed, competitive, expert.
constexpr float kColumnX[kOpponentStyleCount] = {-20, 165, 345};
constexpr float kListTop = 470;        // the list's column heads
constexpr float kListStep = 56;
constexpr engine::Color kPlayerKey{0.97f, 0.64f, 0.2f, 1};
constexpr engine::Color kOpponentKey{0.3f, 0.45f, 0.72f, 1};

engine::Node& LeftLabel(engine::Node& parent, std::string name, float size, engine::Color color, float x, float y,
                        float width, bool bold = true) {
  engine::Node& label = build::Label(parent, std::move(name), "", size, color, Px(x + width / 2), Px(y), Px(width), bold);
  label.text->align = engine::TextAlign::Left;
  return label;
}

// A row plate stretched to a row's height.
engine::Node& RowPlate(engine::Engine& engine, engine::Node& parent, std::string name, float y, float height) {
  engine::Node& plate = PictureAt(engine, parent, std::move(name), "UI/StatsRow", 0, y);
  plate.size = {Px(kRowWidth), Px(height)};
  return plate;
}

void BuildSummary(engine::Engine& engine, engine::Node& panel, Nodes& n) {
  engine::Node& page = build::Group(panel, "statsSummary");
  n.summaryPage = &page;
  for (std::size_t c = 0; c < kOpponentStyleCount; ++c) {
    n.columnHeads[c] = &build::Label(page, "StatsColumn" + std::to_string(c), "", 30, kInkSoft, Px(kColumnX[c]),
                                     Px(kSummaryTop), Px(180));
  }
  for (std::size_t r = 0; r < StatsManager::kSummaryRows; ++r) {
    const float y = kSummaryTop - kSummaryStep * static_cast<float>(r + 1);
    // Every other row lies on a plate, so the eye follows a row across.
    if (r % 2 == 0) RowPlate(engine, page, "StatsRowPlate" + std::to_string(r), y, kSummaryStep - 4);
    n.rowCaptions[r] = &LeftLabel(page, "StatsCaption" + std::to_string(r), 30, kInk, kLeftEdge, y, kCaptionWidth, false);
    for (std::size_t c = 0; c < kOpponentStyleCount; ++c) {
      n.cells[r][c] = &build::Label(page, "StatsCell" + std::to_string(r) + std::to_string(c), "", 32, kInk,
                                    Px(kColumnX[c]), Px(y), Px(180));
    }
  }
  n.winRateCaption = &LeftLabel(page, "winRateCaption", 32, kInk, kLeftEdge, 0, 840);
  n.winRateChart = &PictureAt(engine, page, "winRateChart", "Stats/WinRate/", 0, -160);
  n.scoresCaption = &LeftLabel(page, "scoresCaption", 32, kInk, kLeftEdge, -345, 520);
  // The key: a small square of each side's colour before its name.
  build::Solid(page, "LegendPlayerKey", kPlayerKey, Px(26), Px(26), Px(150), Px(-345));
  n.legendPlayer = &LeftLabel(page, "legendPlayer", 28, kInk, 175, -345, 90, false);
  build::Solid(page, "LegendOpponentKey", kOpponentKey, Px(26), Px(26), Px(280), Px(-345));
  n.legendOpponent = &LeftLabel(page, "legendOpponent", 28, kInk, 305, -345, 130, false);
  n.scoresChart = &PictureAt(engine, page, "scoresChart", "Stats/Scores/", 0, -505);
}

void BuildList(engine::Engine& engine, engine::Node& panel, StatsManager& stats) {
  Nodes& n = stats.nodes;
  engine::Node& page = build::Group(panel, "statsMatches");
  page.SetActive(false);
  n.matchesPage = &page;
  // Columns: date, result, score, difficulty, deal number, then the button.
  constexpr float kColumnX[] = {-418, -242, -88, 24, 170};
  constexpr float kColumnW[] = {172, 150, 106, 140, 138};
  for (std::size_t i = 0; i < n.listHeads.size(); ++i) {
    n.listHeads[i] = &LeftLabel(page, "StatsListHead" + std::to_string(i), 26, kInkSoft, kColumnX[i], kListTop,
                                kColumnW[i], false);
  }
  for (std::size_t i = 0; i < StatsManager::kListRows; ++i) {
    const float y = kListTop - kListStep * static_cast<float>(i + 1);
    StatsManager::Row& row = n.rows[i];
    const std::string number = std::to_string(i + 1);
    row.plate = &RowPlate(engine, page, "HistoryRow" + number, y, kListStep - 6);
    engine::Node& plate = *row.plate;
    // The labels are the plate's children, placed from the page's origin.
    const auto cell = [&](const char* name, std::size_t column, bool bold) {
      return &LeftLabel(plate, name, 26, kInk, kColumnX[column], 0, kColumnW[column], bold);
    };
    row.date = cell("Date", 0, false);
    row.result = cell("Result", 1, true);
    row.score = cell("Score", 2, true);
    row.difficulty = cell("Difficulty", 3, false);
    row.deal = cell("Deal", 4, false);
    engine::Node& replay = PictureAt(engine, plate, "HistoryReplayButton" + number, "UI/ButtonBlue", 370, 2);
    replay.size = {Px(116), Px(50)};
    ShadowText(replay, "Txt", "", 23, kWhite, 0, Px(3), Px(108));
    build::MakeButton(replay, [&stats, i] { stats.ReplayRow(i); });
    row.replay = &replay;
  }
}

void BuildEmptyState(engine::Engine& engine, engine::Node& panel, StatsManager& stats) {
  Nodes& n = stats.nodes;
  engine::Node& empty = build::Group(panel, "statsEmpty");
  empty.SetActive(false);
  n.emptyState = &empty;
  PictureAt(engine, empty, "EmptyPicture", "UI/StatsEmpty", 0, 180);
  n.emptyTitle = &ShadowText(empty, "emptyTitle", "", 56, kInk, 0, Px(-70), Px(800));
  n.emptyTitle->Child("Sub")->text->color = engine::Color{1, 1, 1, 0.8f};
  for (std::size_t i = 0; i < n.emptyLines.size(); ++i) {
    n.emptyLines[i] = &build::Label(empty, "emptyLine" + std::to_string(i + 1), "", 34, kInkSoft, 0,
                                    Px(-170 - 52 * static_cast<float>(i)), Px(820), false);
  }
  n.emptyPlay = &TextButton(engine, empty, "StatsPlayButton", "UI/ButtonGreen", 0, -400, 56, [&stats] { stats.PlayFirst(); });
}

}  // namespace

void BuildStatsPopup(engine::Engine& engine, engine::Node& root, StatsManager& stats) {
  // The lobby's chart button mirrors the settings button in the other bottom corner.
  engine::Node& button = PictureAt(engine, root, "StatsButton", "UI/ButtonRound", -540 + 110, -960 + 120);
  PictureAt(engine, button, "Icon", "UI/IconStats", 0, 0);
  build::MakeButton(button, [&stats] { stats.StatsToggle(); });

  Nodes& n = stats.nodes;
  engine::Node& dimmer = build::Dimmer(root, "statsBlack");
  dimmer.layer = "Popup";
  dimmer.order = kStatsOrder;
  n.statsBlack = &dimmer;

  engine::Node& panel = PictureAt(engine, root, "statsPopup", "UI/PanelLarge", 0, -20);
  panel.layer = "Popup";
  panel.order = kStatsOrder;
  panel.SetActive(false);
  n.statsPopup = &panel;

  engine::Node& header = PictureAt(engine, panel, "Header", "UI/PanelHeader", 0, 770);
  n.title = &ShadowText(header, "statsTitle", "", 64, kWhite, 0, Px(12), Px(600));
  engine::Node& close = PictureAt(engine, panel, "StatsCloseButton", "UI/ButtonRound", 445, 735, 0.62f);
  PictureAt(engine, close, "Icon", "UI/IconClose", 0, 0);
  build::MakeButton(close, [&stats] { stats.StatsToggle(); });

  n.summaryTab = &TextButton(engine, panel, "StatsSummaryTab", "UI/ButtonOrange", -190, 590, 44,
                             [&stats] { stats.ShowSummary(); });
  n.matchesTab = &TextButton(engine, panel, "StatsMatchesTab", "UI/ButtonBlue", 190, 590, 44,
                             [&stats] { stats.ShowMatches(); });
  for (engine::Node* tab : {n.summaryTab, n.matchesTab}) tab->size = {Px(340), Px(112)};

  BuildSummary(engine, panel, n);
  BuildList(engine, panel, stats);
  BuildEmptyState(engine, panel, stats);
}

}  // namespace game::lobby_ui
