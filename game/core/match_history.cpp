#include "game/core/match_history.h"

#include <algorithm>
#include <charconv>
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

enum Column { kEndedAt, kNumber, kTarget, kDifficulty, kPlayerScore, kOpponentScore, kPlayerPisti,
              kOpponentPisti, kDeals, kResult, kSeconds, kOpponentName, kOpponentAvatar, kOpponentRank,
              kColumnCount };
// The columns every readable row has; the opponent's came later and may be missing or empty.
constexpr std::size_t kFirstColumns = kOpponentName;
constexpr long long kHighestRank = 999;
constexpr std::size_t kLongestOpponentName = 64;  // bytes

// The whole numbers a readable row holds, and their bounds; the database applies the same ones.
struct Bound {
  Column column;
  long long low, high;
};
constexpr Bound kBounds[] = {
    {kEndedAt, 0, kLatestTime},          {kNumber, 0, kMatchNumberCount - 1},
    {kTarget, 1, kLongestTarget},        {kDifficulty, 0, kDifficultyCount - 1},
    {kPlayerScore, 0, kMostPoints},      {kOpponentScore, 0, kMostPoints},
    {kPlayerPisti, 0, kMostPisti},       {kOpponentPisti, 0, kMostPisti},
    {kDeals, 1, kMostDeals},             {kSeconds, 0, kLongestMatch},
};

// The integer in `value` when it lies in [low, high]; text, reals and NULL are not integers here.
std::optional<long long> Whole(const engine::PreferenceValue& value, long long low, long long high) {
  const auto* number = std::get_if<long long>(&value);
  if (number == nullptr || *number < low || *number > high) return std::nullopt;
  return *number;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The table's columns, comma separated.
std::string ColumnList() {
  std::string list;
  for (const std::string& column : MatchColumns()) list += (list.empty() ? "" : ", ") + Quoted(column);
  return list;
}

// A test that holds for the kept rows, the newest kMaxRows (?1) by row order: from the oldest kept
// row's id on. Rows are then read newest first straight from the table, so a page stops as soon as
// it is full, however many rows lie beyond.
std::string KeptRows() {
  const std::string table = Quoted(MatchHistory::kTable);
  return "rowid >= coalesce((SELECT rowid FROM " + table +
         " ORDER BY rowid DESC LIMIT 1 OFFSET ?1 - 1), -9223372036854775807 - 1)";
}

// The SQL form of FromRow's test: true for a row the game can read.
std::string Readable() {
  std::string test;
  for (const Bound& bound : kBounds) {
    const std::string column = Quoted(MatchColumns()[bound.column]);
    test += "typeof(" + column + ") = 'integer' AND " + column + " BETWEEN " + std::to_string(bound.low) + " AND " +
            std::to_string(bound.high) + " AND ";
  }
  const std::string result = Quoted(MatchColumns()[kResult]);
  return "(" + test + "typeof(" + result + ") = 'text' AND " + result + " IN ('" + std::string(kResultWon) + "', '" +
         std::string(kResultLost) + "', '" + std::string(kResultLeft) + "'))";
}

long long IntegerAt(const std::vector<engine::PreferenceRow>& rows, std::size_t column) {
  if (rows.empty() || rows[0].size() <= column) return 0;
  const auto* number = std::get_if<long long>(&rows[0][column]);
  return number != nullptr ? *number : 0;
}

}  // namespace

const std::vector<std::string>& MatchColumns() {
  static const std::vector<std::string> kColumns{"ended_at",       "match_number",   "target",        "difficulty",
                                                 "player_score",   "opponent_score", "player_pisti",  "opponent_pisti",
                                                 "deals",          "result",         "seconds",
                                                 "opponent_name",  "opponent_avatar", "opponent_rank"};
  return kColumns;
}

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
  if (r.HasOpponent()) {
    row[kOpponentName] = r.opponentName;
    row[kOpponentAvatar] = r.opponentAvatar;
    row[kOpponentRank] = static_cast<long long>(r.opponentRank);
  }
  return row;
}

std::optional<MatchRecord> FromRow(const engine::PreferenceRow& row) {
  if (row.size() < kFirstColumns) return std::nullopt;
  const auto endedAt = Whole(row[kEndedAt], 0, kLatestTime);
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
  // The opponent counts only whole: a name, an avatar number and a level, or nothing.
  if (row.size() >= kColumnCount) {
    const auto* name = std::get_if<std::string>(&row[kOpponentName]);
    const auto* avatar = std::get_if<std::string>(&row[kOpponentAvatar]);
    const auto rank = Whole(row[kOpponentRank], 1, kHighestRank);
    const bool avatarNumber = avatar && !avatar->empty() && avatar->size() <= 2 &&
                              avatar->find_first_not_of("0123456789") == std::string::npos;
    if (name && !name->empty() && name->size() <= kLongestOpponentName && avatarNumber && rank) {
      r.opponentName = *name;
      r.opponentAvatar = *avatar;
      r.opponentRank = static_cast<int>(*rank);
    }
  }
  return r;
}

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
  r.deals = state.logic.endTurnCount + 1;
  r.result = std::string(result);
  r.seconds = static_cast<int>(std::max(0.0, gameTime - state.matchNumber.startedAt));
  r.opponentName = state.profile.opponentName;
  r.opponentAvatar = state.profile.opponentAvatar;
  // The level as the player bars show it, a plain decimal number.
  const std::string& rank = state.profile.opponentRank;
  int level = 0;
  const auto [end, problem] = std::from_chars(rank.data(), rank.data() + rank.size(), level);
  r.opponentRank = problem == std::errc() && end == rank.data() + rank.size() ? level : 0;
  return r;
}

void MatchHistory::Open() {
  if (opened_) return;
  opened_ = true;
  std::vector<engine::PreferenceRow> present;
  store_.Select("SELECT name FROM pragma_table_info(?1)", {std::string(kTable)}, present);
  // The version and whether there are rows, read together: another game on the same folder may
  // be adding its first row, and the version with it, at this moment.
  int version = store_.UserVersion();
  bool hasRows = false;
  std::vector<engine::PreferenceRow> facts;
  if (!present.empty() &&
      store_.Select("SELECT (SELECT user_version FROM pragma_user_version), EXISTS(SELECT 1 FROM " + Quoted(kTable) + ")",
                    {}, facts) &&
      !facts.empty() && facts[0].size() == 2) {
    if (const auto* inFile = std::get_if<long long>(&facts[0][0]))
      version = std::max(version, static_cast<int>(std::clamp<long long>(*inFile, 0, 1 << 30)));
    hasRows = facts[0][1] == engine::PreferenceValue(1LL);
  }
  // Exactly the game's columns, in any order.
  std::vector<std::string> names;
  for (const auto& row : present) {
    if (const auto* name = std::get_if<std::string>(&row[0])) names.push_back(*name);
  }
  std::vector<std::string> ours = MatchColumns();
  std::sort(names.begin(), names.end());
  std::sort(ours.begin(), ours.end());
  if (present.empty()) {
    store_.DeclareTable(kTable, MatchColumns());
  } else if (version > kSchemaVersion) {
    // A newer game's table: its rows are shown as far as they read, and nothing is added to it.
    readOnly_ = true;
    log_.Error("history: the matches table is of a newer version (" + std::to_string(version) +
               "); it is read but no matches are added to it");
  } else if (version == 0 && (hasRows || names != ours)) {
    // The game sets the version in the commit of its first row, so rows without it, or a table of
    // another shape, were put there by someone else: their table is neither changed nor added to.
    readOnly_ = true;
    log_.Error("history: the matches table was not made by this game; it is read but no matches are added to it");
  } else {
    store_.DeclareTable(kTable, MatchColumns());
  }
  versionWritten_ = version == kSchemaVersion;
  const auto counted = Query("SELECT count(*), coalesce(sum(" + Readable() + "), 0) FROM " + Quoted(kTable) +
                                 " WHERE " + KeptRows(),
                             {static_cast<long long>(kMaxRows)});
  rows_ = static_cast<std::size_t>(IntegerAt(counted, 0));
  const long long unreadable = IntegerAt(counted, 0) - IntegerAt(counted, 1);
  if (unreadable > 0)
    log_.Error("history: " + std::to_string(unreadable) + " of " + std::to_string(rows_) +
               " rows of the matches table cannot be read and are skipped");
}

std::vector<engine::PreferenceRow> MatchHistory::Query(const std::string& sql,
                                                       std::vector<engine::PreferenceValue> parameters) {
  std::vector<engine::PreferenceRow> rows;
  if (!store_.Select(sql, parameters, rows) && !queryFailed_ && !readOnly_) {
    queryFailed_ = true;
    log_.Error("history: the matches table cannot be read; the history shows nothing from it");
  }
  return rows;
}

void MatchHistory::Record(const MatchRecord& record, engine::PreferenceChanges& changes) {
  Open();
  if (readOnly_) return;
  changes.Insert(kTable, ToRow(record));
  // Trimming walks the newest rows, so it is asked for only once the table is full.
  if (rows_ >= kMaxRows) changes.KeepLast(kTable, static_cast<int>(kMaxRows));
  rows_ = std::min(rows_ + 1, kMaxRows);  // a refused or unsaved row makes this only a guess, which trimming allows
  if (!versionWritten_) {
    changes.SetUserVersion(kSchemaVersion);
    versionWritten_ = true;
  }
}

std::size_t MatchHistory::Count() {
  Open();
  const auto rows = Query("SELECT count(*) FROM " + Quoted(kTable) + " WHERE " + KeptRows() + " AND " + Readable(),
                          {static_cast<long long>(kMaxRows)});
  return static_cast<std::size_t>(IntegerAt(rows, 0));
}

namespace {

std::vector<MatchRecord> Records(const std::vector<engine::PreferenceRow>& rows) {
  std::vector<MatchRecord> records;
  records.reserve(rows.size());
  for (const engine::PreferenceRow& row : rows) {
    if (auto record = FromRow(row)) records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace

std::vector<MatchRecord> MatchHistory::Page(std::size_t offset, std::size_t count) {
  Open();
  if (count == 0) return {};
  return Records(Query("SELECT " + ColumnList() + " FROM " + Quoted(kTable) + " WHERE " + KeptRows() + " AND " +
                           Readable() + " ORDER BY rowid DESC LIMIT ?2 OFFSET ?3",
                       {static_cast<long long>(kMaxRows), static_cast<long long>(count),
                        static_cast<long long>(std::min<std::size_t>(offset, kMaxRows))}));
}

std::vector<MatchRecord> MatchHistory::LastDecided(std::size_t count) {
  Open();
  if (count == 0) return {};
  return Records(Query("SELECT " + ColumnList() + " FROM " + Quoted(kTable) + " WHERE " + KeptRows() + " AND " +
                           Readable() + " AND " + Quoted(MatchColumns()[kResult]) + " <> '" +
                           std::string(kResultLeft) + "' ORDER BY rowid DESC LIMIT ?2",
                       {static_cast<long long>(kMaxRows), static_cast<long long>(count)}));
}

HistorySummary MatchHistory::Summary() {
  Open();
  // A run of wins is the rows between two matches that were not won: numbering the runs by the
  // count of such matches so far, each run's length is its number of wins.
  const std::string sql =
      "WITH readable AS (SELECT rowid AS seq, difficulty AS d, result AS r, player_pisti AS p, player_score AS s FROM " +
      Quoted(kTable) + " WHERE " + KeptRows() + " AND " + Readable() +
      "), runs AS (SELECT d, r, p, s, sum(r <> 'won') OVER (PARTITION BY d ORDER BY seq ROWS UNBOUNDED PRECEDING) AS run"
      " FROM readable),"
      " per AS (SELECT d, count(*) AS n, sum(r = 'won') AS won, sum(r = 'lost') AS lost, sum(r = 'left') AS gone,"
      " sum(CASE WHEN r <> 'left' THEN p END) AS p, sum(CASE WHEN r <> 'left' THEN s END) AS s FROM runs GROUP BY d, run)"
      " SELECT d, sum(n), sum(won), sum(lost), sum(gone), coalesce(sum(p), 0), coalesce(sum(s), 0), max(won)"
      " FROM per GROUP BY d";
  HistorySummary summary{};
  for (const engine::PreferenceRow& row : Query(sql, {static_cast<long long>(kMaxRows)})) {
    std::array<long long, 8> n{};
    for (std::size_t i = 0; i < n.size() && i < row.size(); ++i) {
      if (const auto* number = std::get_if<long long>(&row[i])) n[i] = *number;
    }
    if (n[0] < 0 || n[0] >= kDifficultyCount) continue;
    DifficultySummary& s = summary[static_cast<std::size_t>(n[0])];
    s.played = static_cast<int>(n[1]);
    s.won = static_cast<int>(n[2]);
    s.lost = static_cast<int>(n[3]);
    s.left = static_cast<int>(n[4]);
    s.pisti = n[5];
    s.score = n[6];
    s.bestStreak = static_cast<int>(n[7]);
  }
  return summary;
}

}  // namespace game
