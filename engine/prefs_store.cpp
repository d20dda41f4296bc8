// What every preference store shares: the copy in memory that reads come from, and how a set of
// changes is applied to it.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/prefs.h"
#include "engine/prefs_tables.h"
#include "engine/utf8.h"

namespace engine {

namespace {

// A whole number of any size as `value` holds it; nullopt for no whole number at all. `beyond`
// says whether it lies past what a long long holds (then the result is that limit).
std::optional<long long> WholeNumber(const PreferenceValue& value, bool& beyond) {
  beyond = false;
  if (const auto* number = std::get_if<long long>(&value)) return *number;
  if (const auto* real = std::get_if<double>(&value)) {
    // Another tool may keep counts as reals: 12.0 is 12, and 1e300 a number past any count.
    constexpr double kLimit = 9.2e18;  // within a long long
    // NaN and the infinities stop here, and so does a fraction such as 2.5, whose truncation is
    // 2.0.
    if (!std::isfinite(*real) || std::trunc(*real) != *real) return std::nullopt;
    // This has to come before the cast below, because converting a double outside the range of
    // long long is undefined. The limit sits a little under LLONG_MAX, so whatever passes is sure
    // to fit.
    if (*real >= kLimit || *real <= -kLimit) {
      beyond = true;
      return *real > 0 ? LLONG_MAX : LLONG_MIN;
    }
    return static_cast<long long>(*real);
  }
  const auto* text = std::get_if<std::string>(&value);
  if (text == nullptr) return std::nullopt;
  // Another tool (or an older version) may have stored a number as text: "12" is 12.
  std::string_view digits = Trim(*text);
  // from_chars takes a leading minus but no plus, so "+12" is cut to "12". "+-5" keeps its plus
  // and is then turned down, instead of being read as -5.
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  long long parsed = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
  // "12abc" stops at the "a" and is no number. Digits too many for a long long are still consumed
  // to the end, so they pass on to the range check; an empty text must not, as digits[0] is read
  // there.
  if (digits.empty() || stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    beyond = true;
    return digits[0] == '-' ? LLONG_MIN : LLONG_MAX;
  }
  if (error != std::errc()) return std::nullopt;
  return parsed;
}

}  // namespace

std::optional<int> ReadableInt(const PreferenceValue& value) {
  bool beyond = false;
  const std::optional<long long> number = WholeNumber(value, beyond);
  // Stricter than ReadableCount: 3000000000 yields nothing here rather than the nearest int.
  if (!number || beyond || *number < INT_MIN || *number > INT_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> ReadableCount(const PreferenceValue& value) {
  bool beyond = false;
  const std::optional<long long> number = WholeNumber(value, beyond);
  if (!number) return std::nullopt;
  // `beyond` needs no look, since the limits returned with it clamp the same way: -5 becomes 0 and
  // 3000000000 becomes INT_MAX.
  return static_cast<int>(std::clamp<long long>(*number, 0, INT_MAX));
}

int SaturatingAdd(int a, int b) {
  // Widened before adding, as overflow of a plain int sum is undefined: INT_MAX plus 1 stays
  // INT_MAX.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

PreferenceChanges& PreferenceChanges::SetInt(std::string_view key, int value) {
  steps_.push_back({Step::Kind::Set, std::string(key), static_cast<long long>(value), 0, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::SetString(std::string_view key, std::string_view value) {
  steps_.push_back({Step::Kind::Set, std::string(key), std::string(value), 0, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::Add(std::string_view key, int delta) {
  // Only the amount is recorded. The count it is added to is looked up when the step is applied,
  // so the same step can be replayed on newer values.
  steps_.push_back({Step::Kind::Add, std::string(key), OtherKind{}, delta, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::AtLeast(std::string_view key, int value) {
  // The floor travels in the step's delta, where Counted compares it with the count held.
  steps_.push_back({Step::Kind::AtLeast, std::string(key), OtherKind{}, value, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::Insert(std::string_view table, PreferenceRow row) {
  steps_.push_back({Step::Kind::Insert, std::string(table), OtherKind{}, 0, std::move(row)});
  return *this;
}

PreferenceChanges& PreferenceChanges::KeepLast(std::string_view table, int count) {
  steps_.push_back({Step::Kind::KeepLast, std::string(table), OtherKind{}, std::max(count, 0), {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::SetUserVersion(int version) {
  steps_.push_back({Step::Kind::UserVersion, {}, OtherKind{}, version, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::Append(const PreferenceChanges& other) {
  // Steps stay in order behind those already here, because a Set followed by an Add differs from
  // the reverse. `other` must be a different object: a vector cannot insert a range of itself.
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  // A key held for the run hides the one in values_. The pointer returned leads into the map
  // itself, so it should not be kept across a commit.
  if (const auto held = heldForRun_.find(key); held != heldForRun_.end()) return &held->second;
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::optional<int> PreferenceStore::TryGetInt(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  return ReadableInt(*value);
}

int PreferenceStore::GetCount(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  return value == nullptr ? 0 : ReadableCount(*value).value_or(0);
}

std::string PreferenceStore::GetString(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  // Only text is returned: a key holding the number 12 gives an empty string, as a missing key
  // does.
  const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text == nullptr ? std::string() : *text;
}

int PreferenceStore::Add(std::string_view key, int delta) {
  Commit(PreferenceChanges().Add(key, delta));
  return GetInt(key);
}

bool PreferenceStore::Commit(const PreferenceChanges& changes) {
  // An empty set never reaches Persist, so true here does not tell that earlier changes have got
  // into the file.
  if (changes.Empty()) return true;
  const bool durable = Persist(changes);
  // Runs only after Persist reports success. Changes kept back and written later by RetryPending
  // do not pass through here.
  if (durable && durableCommit_) durableCommit_();
  return durable;
}

void PreferenceStore::DeclareTable(std::string_view table, const std::vector<std::string>& columns) {
  PersistTable(table, columns);
}

PreferenceValue PreferenceStore::Counted(const Values& values, const PreferenceChanges::Step& step) {
  const auto found = values.find(step.name);
  // The base is read as a count, so a missing, unreadable or negative value starts from 0. Adding
  // -5 to 3 stores -2, and adding 4 after that gives 4, not 2.
  const int base = found == values.end() ? 0 : ReadableCount(found->second).value_or(0);
  const int counted = step.kind == PreferenceChanges::Step::Kind::AtLeast ? std::max(base, step.delta)
                                                                          : SaturatingAdd(base, step.delta);
  return static_cast<long long>(counted);
}

void PreferenceStore::ApplyValues(const PreferenceChanges& changes, Values& values, int& userVersion) {
  using Kind = PreferenceChanges::Step::Kind;
  // Each step sees the result of those before it: Set 5 and then Add 2 leaves 7.
  for (const PreferenceChanges::Step& step : changes.Steps()) {
    switch (step.kind) {
      case Kind::Set:
        values.insert_or_assign(step.name, step.value);
        break;
      case Kind::Add:
      case Kind::AtLeast:
        values.insert_or_assign(step.name, Counted(values, step));
        break;
      case Kind::UserVersion:
        userVersion = step.delta;
        break;
      case Kind::Insert:
      case Kind::KeepLast:
        break;  // rows live in the backend's tables
    }
  }
}

// ---- the store in memory ----

struct MemoryPreferences::Tables {
  // Declared first so that it is destroyed last, after the statements prepared on it.
  sqlite::Database db;
  std::map<std::string, std::vector<std::string>, std::less<>> columns;
  std::map<std::string, sqlite::Statement, std::less<>> inserts;
};

// These are defaulted here, where Tables is complete, because destroying the owning pointer needs
// the full type.
MemoryPreferences::MemoryPreferences() = default;
MemoryPreferences::MemoryPreferences(Values values) : PreferenceStore(std::move(values)) {}
MemoryPreferences::MemoryPreferences(MemoryPreferences&&) noexcept = default;
MemoryPreferences& MemoryPreferences::operator=(MemoryPreferences&&) noexcept = default;
MemoryPreferences::~MemoryPreferences() = default;

void MemoryPreferences::PersistTable(std::string_view table, const std::vector<std::string>& columns) {
  // The database is made with the first declared table; a store without tables never opens one.
  if (!tables_) {
    tables_ = std::make_unique<Tables>();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    tables_->db.reset(raw);
  }
  std::vector<std::string>& known = tables_->columns[std::string(table)];
  for (const std::string& column : columns) {
    // Columns only accumulate: declaring a, b and later b, c leaves a, b, c in that order.
    if (std::find(known.begin(), known.end(), column) == known.end()) known.push_back(column);
  }
  // The kept statement was prepared for the former columns, so the next Insert must start from an
  // empty one.
  tables_->inserts.erase(std::string(table));
  prefs_tables::MakeTable(tables_->db.get(), table, known);
}

bool MemoryPreferences::Persist(const PreferenceChanges& changes) {
  using Kind = PreferenceChanges::Step::Kind;
  ApplyValues(changes, Memory(), MemoryUserVersion());
  for (const PreferenceChanges::Step& step : changes.Steps()) {
    if (step.kind != Kind::Insert && step.kind != Kind::KeepLast) continue;
    const auto known = tables_ ? tables_->columns.find(step.name) : decltype(tables_->columns.end()){};
    // tables_ is tested first, since without it there is no end() to compare with.
    if (!tables_ || known == tables_->columns.end()) continue;  // rows of a table never declared go nowhere
    sqlite3* db = tables_->db.get();
    if (step.kind == Kind::Insert)
      prefs_tables::InsertRow(db, tables_->inserts[step.name], step.name, known->second, step.row);
    else
      prefs_tables::KeepLast(db, step.name, step.delta);
  }
  return false;  // nothing outlives the run
}

bool MemoryPreferences::Select(std::string_view sql, const std::vector<PreferenceValue>& parameters,
                               std::vector<PreferenceRow>& rows) const {
  // Cleared up front, so a query that cannot run leaves no rows from an earlier call.
  rows.clear();
  return tables_ && prefs_tables::Select(tables_->db.get(), sql, parameters, rows).ok();
}

}  // namespace engine
