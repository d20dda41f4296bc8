#pragma once
// The match history: the table "matches" beside the preferences, one row per match decided by the
// end popup or left through the in-game menu, added in the same commit as the counters that match
// end changes, so a kill at any moment leaves the two agreeing. The table is made on first use; its
// shape is versioned in the database's user version and older shapes gain the columns they lack.
// Rows the game cannot read (another tool's table, text in a number column, values out of range)
// are skipped with one log line and never changed; a table of a newer version, or one another
// program made, is only read.
//
// The history is its newest kMaxRows rows. Screens read only what they show: the summary is
// worked out by the database, a list reads the rows of its visible page, so a table another tool
// filled with a million rows costs what ten thousand do.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/chance.h"

namespace game {

// A match decided by the end popup is "won" or "lost"; a match left through the in-game menu
// is "left": it breaks a streak, as leaving does, but counts as neither a win nor a loss.
inline constexpr std::string_view kResultWon = "won";
inline constexpr std::string_view kResultLost = "lost";
inline constexpr std::string_view kResultLeft = "left";

struct MatchRecord {
  std::int64_t endedAt = 0;  // when it ended, UTC seconds since 1970
  MatchNumber number = 0;
  int target = 51;      // "Game Lenght" of the match
  int difficulty = 0;   // "Game Dif": 0 relaxed, 1 competitive, 2 expert
  int playerScore = 0, opponentScore = 0;
  int playerPisti = 0, opponentPisti = 0;
  int deals = 1;        // deals begun, the last one included
  std::string result;   // kResultWon, kResultLost or kResultLeft
  int seconds = 0;      // game time from the first deal to the end
  // Who the opponent was, so that a replay meets them again; empty in rows kept before the game
  // kept it.
  std::string opponentName, opponentAvatar;
  int opponentRank = 0;

  bool HasOpponent() const { return !opponentName.empty(); }
  bool Decided() const { return result != kResultLeft; }
  bool Won() const { return result == kResultWon; }
  bool operator==(const MatchRecord&) const = default;
};

// How many difficulties a record may name: relaxed, competitive, expert.
inline constexpr int kDifficultyCount = 3;

// What the Statistics popup shows for one difficulty.
struct DifficultySummary {
  int played = 0;  // every recorded match, left ones included
  int won = 0, lost = 0, left = 0;
  int bestStreak = 0;  // most wins in a row; a loss or a left match ends a run
  long long pisti = 0, score = 0;  // the player's, over decided matches

  // Shares over decided matches; 0 when there is none.
  double WinRate() const { return won + lost > 0 ? static_cast<double>(won) / (won + lost) : 0; }
  double PistiPerMatch() const { return won + lost > 0 ? static_cast<double>(pisti) / (won + lost) : 0; }
  double AverageScore() const { return won + lost > 0 ? static_cast<double>(score) / (won + lost) : 0; }
  bool operator==(const DifficultySummary&) const = default;
};
using HistorySummary = std::array<DifficultySummary, kDifficultyCount>;

class MatchHistory {
 public:
  static constexpr std::string_view kTable = "matches";
  // 2 added the opponent's name, avatar and level; older rows read without them.
  static constexpr int kSchemaVersion = 2;
  // The oldest rows go beyond this many.
  static constexpr std::size_t kMaxRows = 10000;

  MatchHistory(engine::PreferenceStore& store, engine::Log& log) : store_(store), log_(log) {}

  // Adds the changes that record `record` to `changes`, for the caller to commit with its own.
  void Record(const MatchRecord& record, engine::PreferenceChanges& changes);

  // How many readable records the history holds.
  std::size_t Count();
  // Up to `count` readable records, newest first, leaving out the newest `offset`: one page of a list.
  std::vector<MatchRecord> Page(std::size_t offset, std::size_t count);
  // The newest `count` readable records, newest first.
  std::vector<MatchRecord> Last(std::size_t count) { return Page(0, count); }
  // The newest `count` readable records of decided matches (won or lost), newest first.
  std::vector<MatchRecord> LastDecided(std::size_t count);
  // The numbers per difficulty over every readable record (see Summarize for their rules).
  HistorySummary Summary();

 private:
  // Looks at the table the first time the history is used in a run, and makes it when it is ours.
  void Open();
  // Runs a query over the history's rows; empty (said once) when it cannot run.
  std::vector<engine::PreferenceRow> Query(const std::string& sql, std::vector<engine::PreferenceValue> parameters);

  engine::PreferenceStore& store_;
  engine::Log& log_;
  bool opened_ = false;
  bool readOnly_ = false;
  bool versionWritten_ = false;
  bool queryFailed_ = false;
  std::size_t rows_ = 0;  // rows in the table, counted up to one more than kMaxRows
};

// The record of the match on the table as it stands (its scores, number and length) played to
// `target` at `difficulty`, with `result` one of kResultWon, kResultLost, kResultLeft.
MatchRecord RecordOfMatch(const AppState& state, std::string_view result, int target, int difficulty, double gameTime);

// The row of a record in the table's column order, and back; nullopt for a row the game cannot
// read.
engine::PreferenceRow ToRow(const MatchRecord& record);
std::optional<MatchRecord> FromRow(const engine::PreferenceRow& row);
// The table's columns, in row order.
const std::vector<std::string>& MatchColumns();

}  // namespace game
