/*
 * Turns finished matches into table rows and rows back into records, and keeps the rules for
 * adding to the table. Record and Last both go through Open, which decides once per object whether
 * rows may be added. Record only appends to the caller's set of changes, so nothing is stored
 * until the caller commits, while Last reads the store's rows from the end. FromRow checks every
 * field, so a bad row costs only itself.
 */
#include "game/core/match_history.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <variant>

namespace game {

namespace {

// Generous bounds: a value outside them was not written by this game.
constexpr long long kLatestTime = 32503680000;  // the year 3000
constexpr long long kMostPoints = 100000;
constexpr long long kMostPisti = 10000;
constexpr long long kMostDeals = 100000;
// The largest bound on a field kept as int: below 2147483647, so the casts in FromRow lose
// nothing.
constexpr long long kLongestMatch = 100000000;  // seconds
constexpr long long kLongestTarget = 100000;

// Indexes into a row, in the same order as the names in MatchColumns; a new column goes into both,
// before kColumnCount, which sizes the row.
enum Column { kEndedAt, kNumber, kTarget, kDifficulty, kPlayerScore, kOpponentScore, kPlayerPisti,
              kOpponentPisti, kDeals, kResult, kSeconds, kColumnCount };

// The integer in `value` when it lies in [low, high]; text, reals and NULL are not integers here.
std::optional<long long> Whole(const engine::PreferenceValue& value, long long low, long long high) {
  const auto* number = std::get_if<long long>(&value);
  if (number == nullptr || *number < low || *number > high) return std::nullopt;
  return *number;
}

}  // namespace

const std::vector<std::string>& MatchColumns() {
  static const std::vector<std::string> kColumns{"ended_at",       "match_number",   "target",        "difficulty",
                                                 "player_score",   "opponent_score", "player_pisti",  "opponent_pisti",
                                                 "deals",          "result",         "seconds"};
  return kColumns;
}

// Numbers are widened to long long because Whole accepts no other type when the row is read back.
engine::PreferenceRow ToRow(const MatchRecord& r) {
  engine::PreferenceRow row(kColumnCount);
  row[kEndedAt] = static_cast<long long>(r.endedAt);
  row[kNumber] = static_cast<long long>(r.number);
  row[kTarget] = static_cast<long long>(r.target);
  row[kDifficulty] = static_cast<long long>(r.difficulty);
  row[kPlayerScore] = static_cast<long long>(r.playerScore);
  row[kOpponentScore] = static_cast<long long>(r.opponentScore);
  row[kPlayerPisti] = static_cast<long long>(r.playerPisti);
  row[kOpponentPisti] = static_cast<long long>(r.opponentPisti);
  row[kDeals] = static_cast<long long>(r.deals);
  row[kResult] = r.result;
  row[kSeconds] = static_cast<long long>(r.seconds);
  return row;
}

std::optional<MatchRecord> FromRow(const engine::PreferenceRow& row) {
  // A longer row passes with its extra columns unread, so a table with columns added at the end
  // can still be shown.
  if (row.size() < kColumnCount) return std::nullopt;
  const auto endedAt = Whole(row[kEndedAt], 0, kLatestTime);
  // Both limits are inclusive, hence the minus one: 1073741823 is the highest match number and 2
  // the highest difficulty.
  const auto number = Whole(row[kNumber], 0, kMatchNumberCount - 1);
  const auto target = Whole(row[kTarget], 1, kLongestTarget);
  const auto difficulty = Whole(row[kDifficulty], 0, kDifficultyCount - 1);
  const auto playerScore = Whole(row[kPlayerScore], 0, kMostPoints);
  const auto opponentScore = Whole(row[kOpponentScore], 0, kMostPoints);
  const auto playerPisti = Whole(row[kPlayerPisti], 0, kMostPisti);
  const auto opponentPisti = Whole(row[kOpponentPisti], 0, kMostPisti);
  const auto deals = Whole(row[kDeals], 1, kMostDeals);
  const auto seconds = Whole(row[kSeconds], 0, kLongestMatch);
  const auto* result = std::get_if<std::string>(&row[kResult]);
  if (!endedAt || !number || !target || !difficulty || !playerScore || !opponentScore || !playerPisti ||
      !opponentPisti || !deals || !seconds || result == nullptr)
    return std::nullopt;
  // The comparison is exact, so "Won" or an empty text rejects the whole row.
  if (*result != kResultWon && *result != kResultLost && *result != kResultLeft) return std::nullopt;
  MatchRecord r;
  r.endedAt = *endedAt;
  r.number = static_cast<MatchNumber>(*number);
  r.target = static_cast<int>(*target);
  r.difficulty = static_cast<int>(*difficulty);
  r.playerScore = static_cast<int>(*playerScore);
  r.opponentScore = static_cast<int>(*opponentScore);
  r.playerPisti = static_cast<int>(*playerPisti);
  r.opponentPisti = static_cast<int>(*opponentPisti);
  r.deals = static_cast<int>(*deals);
  r.result = *result;
  r.seconds = static_cast<int>(*seconds);
  return r;
}

// Copies the live state, so call it before the next match changes the scores, number and start
// time.
MatchRecord RecordOfMatch(const AppState& state, std::string_view result, int target, int difficulty, double gameTime) {
  MatchRecord r;
  r.endedAt = static_cast<std::int64_t>(std::time(nullptr));
  r.number = state.matchNumber.current;
  r.target = target;
  r.difficulty = difficulty;
  r.playerScore = state.score.playerScore;
  r.opponentScore = state.score.opponentScore;
  r.playerPisti = state.score.playerPistiScore;
  r.opponentPisti = state.score.opponentPistiScore;
  // An endTurnCount of 2 is recorded as 3 deals; a count of 0 gives 1, the least FromRow accepts.
  r.deals = state.logic.endTurnCount + 1;
  r.result = std::string(result);
  // A start later than the end gives 0, not a negative length FromRow would reject; fractions are
  // dropped, so 95.8 becomes 95.
  r.seconds = static_cast<int>(std::max(0.0, gameTime - state.matchNumber.startedAt));
  return r;
}

void MatchHistory::Open() {
  if (opened_) return;
  opened_ = true;
  store_.DeclareTable(kTable, MatchColumns());
  const int version = store_.UserVersion();
  if (version > kSchemaVersion) {
    // A newer game's table: its rows are shown as far as they read, and nothing is added to it.
    readOnly_ = true;
    log_.Error("history: the matches table is of a newer version (" + std::to_string(version) +
               "); it is read but no matches are added to it");
  } else if (version == 0 && !store_.Rows(kTable).empty()) {
    // The game sets the version in the commit of its first row, so rows without it were put there
    // by someone else, whose table may refuse our rows and with them the counters of the commit.
    readOnly_ = true;
    log_.Error("history: the matches table was not made by this game; it is read but no matches are added to it");
  }
  // Still false for a new, empty table at version 0; the first Record then adds the version to its
  // changes.
  versionWritten_ = version == kSchemaVersion;
  std::size_t unreadable = 0;
  for (const engine::PreferenceRow& row : store_.Rows(kTable)) unreadable += FromRow(row) ? 0 : 1;
  if (unreadable > 0)
    log_.Error("history: " + std::to_string(unreadable) + " of " + std::to_string(store_.Rows(kTable).size()) +
               " rows of the matches table cannot be read and are skipped");
}

void MatchHistory::Record(const MatchRecord& record, engine::PreferenceChanges& changes) {
  Open();
  if (readOnly_) return;
  // Only queued, so the size below leaves this row out: at 9999 rows nothing is trimmed, at 10000
  // the insert would make 10001 and KeepLast is added.
  changes.Insert(kTable, ToRow(record));
  // Trimming reads the whole table, so it is asked for only once the table is full.
  if (store_.Rows(kTable).size() >= kMaxRows) changes.KeepLast(kTable, static_cast<int>(kMaxRows));
  if (!versionWritten_) {
    changes.SetUserVersion(kSchemaVersion);
    versionWritten_ = true;
  }
}

std::vector<MatchRecord> MatchHistory::Last(std::size_t count) {
  Open();
  std::vector<MatchRecord> records;
  const std::vector<engine::PreferenceRow>& rows = store_.Rows(kTable);
  // Unreadable rows do not use up the count: asked for 2 from A, B, bad, C, it gives C then B.
  for (auto it = rows.rbegin(); it != rows.rend() && records.size() < count; ++it) {
    if (auto record = FromRow(*it)) records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace game
