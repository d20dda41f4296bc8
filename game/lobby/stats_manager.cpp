/*
 * Fills the statistics popup from the match history: a table by difficulty, two charts and a
 * scrolling list whose rows can be replayed. Opening the popup runs Fill, which shows an
 * invitation to play when the history is empty, and otherwise fills both pages and opens on the
 * summary. The list is a window on the history: count_ is its full length, first_ the top row in
 * view and shown_ the records last read for the rows. Scrolling moves first_ and redraws, and a
 * replay takes its match from shown_, so these three must stay in step. The charts are asked for
 * as sprites whose paths carry the data.
 */
#include "game/lobby/stats_manager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>


#include "engine/build.h"
#include "game/core/popup.h"
#include "game/lobby/landing_page_manager.h"
#include "game/lobby/stats_texts.h"
#include "game/profile/player_profile_manager.h"
#include "game/core/match_history.h"

namespace game {

namespace {

constexpr engine::Color kWonColor{0.16f, 0.58f, 0.22f, 1};
constexpr engine::Color kLostColor{0.82f, 0.2f, 0.17f, 1};
constexpr engine::Color kLeftColor{0.45f, 0.48f, 0.56f, 1};
// The score chart's axis ends on a multiple of this, at least one full target above the base.
constexpr int kScoreAxisStep = 20;
constexpr int kScoreAxisLeast = 60;
// The scroll bar's thumb stays big enough to see, however long the list.
constexpr float kThumbLeastPx = 40;

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Colour(engine::Node* label, engine::Color color) {
  if (label && label->text) label->text->color = color;
}

}  // namespace

// One letter stands for each match, so a win, a loss and a win give "Stats/WinRate/WLW". Whatever
// wasn't won is written as L, so a match left early must not get into the list.
std::string StatsManager::WinRatePath(const std::vector<MatchRecord>& newestFirst) {
  std::string path = "Stats/WinRate/";
  for (const MatchRecord& r : LastDecided(newestFirst, kLineMatches)) path += r.Won() ? 'W' : 'L';
  return path;
}

std::string StatsManager::ScoresPath(const std::vector<MatchRecord>& newestFirst) {
  const std::vector<MatchRecord> shown = LastDecided(newestFirst, kBarMatches);
  int highest = 0;
  for (const MatchRecord& r : shown) highest = std::max({highest, r.playerScore, r.opponentScore});
  // Integer division rounds the highest score up to a multiple of 20: 63 gives 82 / 20 = 4, so 80,
  // while an exact 60 stays 60. A highest score of 45 still gets an axis up to 60.
  const int top = std::max(kScoreAxisLeast, (highest + kScoreAxisStep - 1) / kScoreAxisStep * kScoreAxisStep);
  std::string pairs;
  for (const MatchRecord& r : shown) {
    // Each match is written as player-opponent with commas between: scores of 51 to 32 and 40 to
    // 63 end the path in "80_51-32,40-63".
    pairs += (pairs.empty() ? "" : ",") + std::to_string(r.playerScore) + "-" + std::to_string(r.opponentScore);
  }
  return "Stats/Scores/" + std::to_string(top) + "_" + pairs;
}

void StatsManager::StatsToggle() { StartRoutine(Toggle()); }

engine::Routine StatsManager::Toggle() {
  popup::Steps steps;
  // The history is read again at each opening, so a match finished since the last one is included.
  steps.opening = [this] { Fill(); };
  return popup::Toggle(Tw(), nodes.statsBlack, nodes.statsPopup, popup::kLobby, std::move(steps));
}

void StatsManager::LanguageChanged() {
  if (!nodes.statsPopup || !nodes.statsPopup->Active()) return;
  // Which page is open has to be read before Fill, because Fill ends by switching to the summary.
  // On an empty history the matches page is hidden, so it isn't brought back.
  const bool matches = nodes.matchesPage && nodes.matchesPage->Active();
  Fill();
  if (matches) ShowPage(true);
}

void StatsManager::ShowPage(bool matches) {
  Show(nodes.summaryPage, !matches);
  Show(nodes.matchesPage, matches);
  // The open page's tab is the lit one.
  SetSprite(nodes.summaryTab, matches ? "UI/ButtonBlue" : "UI/ButtonOrange");
  SetSprite(nodes.matchesTab, matches ? "UI/ButtonOrange" : "UI/ButtonBlue");
}

void StatsManager::ReplayRow(std::size_t row) {
  // The row counts from the top of the visible list, not of the history, and a short last page has
  // fewer records than there are rows.
  if (row >= shown_.size()) return;
  const MatchRecord& r = shown_[row];
  // The match as it was played: its deals, difficulty, length and, where the row kept them, its
  // opponent; an older row meets a newly picked one, as its line says.
  MatchNumberState& numbers = State().matchNumber;
  // The next match's number and settings are put in the shared state before the game screen loads,
  // which is how the replay reaches it.
  numbers.next = r.number;
  numbers.replay = PlayedSettings{r.difficulty, r.target};
  auto& profile = Get<PlayerProfileManager>();
  profile.SetPlayerDetails();
  if (r.HasOpponent()) {
    ProfileState& shown = State().profile;
    shown.opponentName = r.opponentName;
    shown.opponentAvatar = r.opponentAvatar;
    // The record keeps the rank as a number, the profile state as text.
    shown.opponentRank = std::to_string(r.opponentRank);
  } else {
    profile.PickBot();
  }
  Eng().LoadScreen("Game");
}

void StatsManager::ScrollList(const engine::ScrollInput& input) {
  // The lowest row the view may start from: a list five matches longer than kListRows can start at
  // row 5 at most, and a shorter one only at 0.
  const std::size_t last = count_ > kListRows ? count_ - kListRows : 0;
  // A finger moving up pulls the later rows into view, a row for every step of the list it covers.
  dragCarry_ += input.dragUp;
  const float step = engine::build::Px(kListStepPx);
  // Whole rows, forgiving the rounding of a drag that covers exactly a row in pieces.
  const auto dragged = static_cast<long long>(std::trunc(dragCarry_ / step + std::copysign(1e-3f, dragCarry_)));
  dragCarry_ -= static_cast<float>(dragged) * step;
  // The sum is signed because a drag or page upwards can take it below zero, which an unsigned row
  // number would turn into a huge one. The clamp below brings it back into range.
  long long first = static_cast<long long>(first_) + dragged + input.rows +
                    static_cast<long long>(input.pages) * static_cast<long long>(kListRows);
  // A jump to either end overrides the drag, rows and pages of the same input.
  if (input.ends < 0) first = 0;
  if (input.ends > 0) first = static_cast<long long>(last);
  first = std::clamp(first, 0LL, static_cast<long long>(last));
  // When the view hasn't moved, the database isn't read again; the carried part of the drag is
  // kept for the next input.
  if (static_cast<std::size_t>(first) == first_) return;
  first_ = static_cast<std::size_t>(first);
  ShowListRows();
}

void StatsManager::PlayFirst() { Get<LandingPageManager>().PlayGameButton(); }

void StatsManager::Fill() {
  // Only what the popup shows is read: the database sums the history up, the list reads its rows.
  MatchHistory& history = Ctx().history;
  const HistorySummary summary = history.Summary();
  count_ = 0;
  // The total comes from the summary already read, and the list's limits, range text and scroll
  // thumb all rest on it.
  for (const DifficultySummary& s : summary) count_ += static_cast<std::size_t>(s.played);
  SetText(nodes.title, Tr("İstatistikler", "Statistics"));
  if (nodes.summaryTab) SetText(nodes.summaryTab->Child("Txt"), Tr("Özet", "Summary"));
  if (nodes.matchesTab) SetText(nodes.matchesTab->Child("Txt"), Tr("Maçlar", "Matches"));
  const bool empty = count_ == 0;
  Show(nodes.emptyState, empty);
  Show(nodes.summaryTab, !empty);
  Show(nodes.matchesTab, !empty);
  if (empty) {
    Show(nodes.summaryPage, false);
    Show(nodes.matchesPage, false);
    SetText(nodes.emptyTitle, Tr("Henüz maç yok", "No matches yet"));
    SetText(nodes.emptyLines[0], Tr("İlk maçını oyna;", "Play your first match:"));
    SetText(nodes.emptyLines[1], Tr("sonuçların ve grafiklerin burada görünsün.", "your results and charts will show up here."));
    if (nodes.emptyPlay) SetText(nodes.emptyPlay->Child("Txt"), Tr("Oyna", "Play"));
    return;
  }
  // One read of the last decided matches serves both charts; ScoresPath then cuts it down to the
  // kBarMatches it draws.
  FillSummary(summary, history.LastDecided(kLineMatches));
  FillList();
  ShowPage(false);
}

void StatsManager::FillSummary(const HistorySummary& summary, const std::vector<MatchRecord>& decided) {
  const bool turkish = Prefs().Turkish();
  const auto summaries = ByStyle(summary);
  for (const OpponentStyle& style : OpponentStyles()) {
    SetText(nodes.columnHeads[StyleIndex(style)], turkish ? style.turkish : style.english);
  }
  // Captions and the values below are paired by position alone, so a new row has to go into the
  // same place in both arrays.
  const std::array<std::string_view, kSummaryRows> captions{
      Tr("Oynanan", "Played"),          Tr("Kazanılan", "Won"),           Tr("Kaybedilen", "Lost"),
      Tr("Kazanma oranı", "Win rate"), Tr("En uzun seri", "Best streak"), Tr("Maç başına pişti", "Pişti per match"),
      Tr("Ortalama skor", "Average score")};
  for (std::size_t r = 0; r < kSummaryRows; ++r) SetText(nodes.rowCaptions[r], captions[r]);
  // The column heads are placed by StyleIndex while this loop uses the plain column number, so the
  // summaries must come in that same order.
  for (std::size_t c = 0; c < kOpponentStyleCount; ++c) {
    const DifficultySummary& s = summaries[c];
    // Inside this loop the name means a flag and hides the list passed in as decided, which the
    // charts use again after it. A column without a won or lost match shows its counts as they
    // are, but dashes for the rates and averages, which would have nothing to be worked out from.
    const bool decided = s.won + s.lost > 0;
    const std::array<std::string, kSummaryRows> values{
        std::to_string(s.played),
        std::to_string(s.won),
        std::to_string(s.lost),
        decided ? stats_text::Rate(s.WinRate(), turkish) : "–",
        std::to_string(s.bestStreak),
        decided ? stats_text::Decimal(s.PistiPerMatch(), turkish) : "–",
        decided ? stats_text::Decimal(s.AverageScore(), turkish) : "–"};
    for (std::size_t r = 0; r < kSummaryRows; ++r) SetText(nodes.cells[r][c], values[r]);
  }
  SetText(nodes.winRateCaption, Tr("Kazanma oranı · son 50 maç", "Win rate · last 50 matches"));
  SetText(nodes.scoresCaption, Tr("Skorlar · son 20 maç", "Scores · last 20 matches"));
  SetText(nodes.legendPlayer, Tr("Sen", "You"));
  SetText(nodes.legendOpponent, Tr("Rakip", "Opponent"));
  SetSprite(nodes.winRateChart, WinRatePath(decided));
  SetSprite(nodes.scoresChart, ScoresPath(decided));
}

void StatsManager::FillList() {
  const std::array<std::string_view, 3> heads{Tr("Sonuç", "Result"), Tr("Skor", "Score"), Tr("Zorluk", "Difficulty")};
  for (std::size_t i = 0; i < heads.size(); ++i) SetText(nodes.listHeads[i], heads[i]);
  // A list opened again keeps its place, as far as the rows reach.
  const std::size_t last = count_ > kListRows ? count_ - kListRows : 0;
  first_ = std::min(first_, last);
  // A partial drag left from before must not count towards the first drag on the refilled list.
  dragCarry_ = 0;
  ShowListRows();
}

void StatsManager::ShowListRows() {
  // The records are read and drawn in the same method, so shown_ matches the rows on screen, as
  // ReplayRow needs.
  shown_ = Ctx().history.Page(first_, kListRows);
  const bool turkish = Prefs().Turkish();
  // Taken once, so that every row's date is worked out against the same moment.
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  for (std::size_t i = 0; i < kListRows; ++i) {
    const Row& row = nodes.rows[i];
    const bool shown = i < shown_.size();
    // Rows past the end of the page are hidden whole and keep their old texts, which is why the
    // rest of the loop can be skipped for them.
    Show(row.plate, shown);
    if (!shown) continue;
    const MatchRecord& r = shown_[i];
    SetText(row.result, stats_text::Result(r.result, turkish));
    // Three cases: won is green, decided but not won is red, and a match left early is grey.
    Colour(row.result, r.Won() ? kWonColor : r.Decided() ? kLostColor : kLeftColor);
    SetText(row.date, stats_text::Date(r.endedAt, now, turkish));
    SetText(row.score, stats_text::Score(r));
    SetText(row.deal, DealCode(r.number));
    SetText(row.difficulty, stats_text::Difficulty(r.difficulty, turkish));
    SetText(row.length, stats_text::Length(r.target, turkish));
    SetText(row.opponent, stats_text::Opponent(r, turkish));
    if (row.replay) SetText(row.replay->Child("Txt"), Tr("Tekrar", "Replay"));
  }
  // The last number stops at the total: if there were 10 rows, a list of 23 scrolled to its end
  // would read "14–23 / 23".
  const std::size_t shownTo = std::min(count_, first_ + kListRows);
  SetText(nodes.listRange, count_ == 0 ? std::string()
                                            : std::to_string(first_ + 1) + "–" + std::to_string(shownTo) + " / " +
                                                  std::to_string(count_));
  // The thumb's share of the track is the share of the list in view, and it stands where the view is.
  const bool scrolls = count_ > kListRows;
  Show(nodes.scrollTrack, scrolls);
  if (scrolls && nodes.scrollThumb && nodes.scrollTrack) {
    const float track = nodes.scrollTrack->size.y;
    const float share = static_cast<float>(kListRows) / static_cast<float>(count_);
    const float thumb = std::max(track * share, engine::build::Px(kThumbLeastPx));
    // Worked out after the thumb's least size is applied, so an enlarged thumb still stops exactly
    // at the track's ends.
    const float travel = track - thumb;
    // The divisor can't be zero here, because a list that scrolls is longer than kListRows.
    const float along = static_cast<float>(first_) / static_cast<float>(count_ - kListRows);
    nodes.scrollThumb->size.y = thumb;
    // The position is measured from the track's middle. On a track of 400 with a thumb of 100, the
    // travel is 300: the top of the list puts the thumb at 200 - 50 = 150 and the end at -150.
    nodes.scrollThumb->SetLocalPosition({0, track / 2 - thumb / 2 - travel * along, 0});
  }
}

}  // namespace game
