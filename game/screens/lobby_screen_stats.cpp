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
constexpr float kListTop = 480;        // the list's column heads
constexpr engine::Color kTrack{0.13f, 0.18f, 0.33f, 0.12f};
constexpr engine::Color kThumb{0.13f, 0.18f, 0.33f, 0.55f};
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

// The matches page, laid out so that every word keeps its normal size in both languages: the
// longest of each column ("Kaybettin", "103–105", "Competitive", "24 Dec 2025") with room to spare
// and a clear gap between columns.
namespace list {
constexpr float kLeft = -412;
constexpr float kResultW = 220, kScoreX = -176, kScoreW = 160, kDifficultyX = 0, kDifficultyW = 215;
constexpr float kPlateW = 820;  // the scroll bar stands beside the plates
constexpr float kPlateH = 116;
constexpr float kUpperLine = 30, kLowerLine = -2, kThirdLine = -34;
constexpr float kOpponentW = kDifficultyX + kDifficultyW - kLeft;
constexpr float kFirstRowY = kListTop - 98;
// The replay button is as tall as a finger needs.
constexpr float kReplayX = 310, kReplayW = 160, kReplayH = 92;
constexpr float kBarX = 412, kBarW = 12;
}  // namespace list

void BuildList(engine::Engine& engine, engine::Node& panel, StatsManager& stats) {
  Nodes& n = stats.nodes;
  engine::Node& page = build::Group(panel, "statsMatches");
  page.SetActive(false);
  n.matchesPage = &page;
  const float columns[][2] = {{list::kLeft, list::kResultW}, {list::kScoreX, list::kScoreW},
                              {list::kDifficultyX, list::kDifficultyW}};
  for (std::size_t i = 0; i < n.listHeads.size(); ++i) {
    n.listHeads[i] = &LeftLabel(page, "StatsListHead" + std::to_string(i), 26, kInkSoft, columns[i][0], kListTop,
                                columns[i][1], false);
  }
  n.listRange = &build::Label(page, "listRange", "", 24, kInkSoft, Px(list::kReplayX), Px(kListTop), Px(list::kReplayW + 40), false);

  // The rows' area takes the wheel and the drags; its rows lie on it.
  const float step = StatsManager::kListStepPx;
  const float rows = static_cast<float>(StatsManager::kListRows);
  const float top = list::kFirstRowY + list::kPlateH / 2, bottom = top - step * rows;
  engine::Node& area = build::Group(page, "HistoryList", 0, Px((top + bottom) / 2));
  area.size = {Px(kRowWidth), Px(top - bottom)};
  area.onScroll = [&stats](const engine::ScrollInput& input) { stats.ScrollList(input); };
  n.list = &area;
  const float areaY = (top + bottom) / 2;

  for (std::size_t i = 0; i < StatsManager::kListRows; ++i) {
    const float y = list::kFirstRowY - step * static_cast<float>(i) - areaY;
    StatsManager::Row& row = n.rows[i];
    const std::string number = std::to_string(i + 1);
    engine::Node& plate = PictureAt(engine, area, "HistoryRow" + number, "UI/StatsRow", (list::kPlateW - kRowWidth) / 2, y);
    plate.size = {Px(list::kPlateW), Px(list::kPlateH)};
    row.plate = &plate;
    const float plateX = (list::kPlateW - kRowWidth) / 2;
    // The labels are the plate's children, placed from the page's left edge.
    const auto cell = [&](const char* name, float x, float width, float line, float size, bool bold,
                          engine::Color color) {
      return &LeftLabel(plate, name, size, color, x - plateX, line, width, bold);
    };
    row.result = cell("Result", list::kLeft, list::kResultW, list::kUpperLine, 30, true, kInk);
    row.date = cell("Date", list::kLeft, list::kResultW, list::kLowerLine, 24, false, kInkSoft);
    row.score = cell("Score", list::kScoreX, list::kScoreW, list::kUpperLine, 30, true, kInk);
    row.deal = cell("Deal", list::kScoreX, list::kScoreW, list::kLowerLine, 24, false, kInkSoft);
    row.difficulty = cell("Difficulty", list::kDifficultyX, list::kDifficultyW, list::kUpperLine, 28, false, kInk);
    row.length = cell("Length", list::kDifficultyX, list::kDifficultyW, list::kLowerLine, 24, false, kInkSoft);
    row.opponent = cell("Opponent", list::kLeft, list::kOpponentW, list::kThirdLine, 22, false, kInkSoft);
    engine::Node& replay = PictureAt(engine, plate, "HistoryReplayButton" + number, "UI/ButtonBlue", list::kReplayX - plateX, 0);
    replay.size = {Px(list::kReplayW), Px(list::kReplayH)};
    ShadowText(replay, "Txt", "", 30, kWhite, 0, Px(4), Px(list::kReplayW - 16));
    build::MakeButton(replay, [&stats, i] { stats.ReplayRow(i); });
    row.replay = &replay;
  }

  // The scroll bar: where the rows in view lie in the whole list.
  engine::Node& track = build::Solid(area, "ScrollTrack", kTrack, Px(list::kBarW), Px(top - bottom - 8), Px(list::kBarX), 0);
  n.scrollTrack = &track;
  n.scrollThumb = &build::Solid(track, "ScrollThumb", kThumb, Px(list::kBarW), Px(60), 0, 0);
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
