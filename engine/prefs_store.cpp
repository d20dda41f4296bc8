// What every preference store shares: the copy in memory that reads come from, and how a set of
// changes is applied to it.

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/prefs.h"
#include "engine/utf8.h"

namespace engine {

// A whole number passes only if it fits an int; text passes only if all of it, once trimmed, is
// one decimal number. Any other kind gives nothing, as does a value out of range.
std::optional<int> ReadableInt(const PreferenceValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) {
    // Refused, not cut down: 3000000000 cast to a 32-bit int would come out negative.
    if (*number < INT_MIN || *number > INT_MAX) return std::nullopt;
    return static_cast<int>(*number);
  }
  const auto* text = std::get_if<std::string>(&value);
  if (text == nullptr) return std::nullopt;
  // Another tool (or an older version) may have stored a number as text: "12" is 12.
  std::string_view digits = Trim(*text);
  // from_chars accepts a minus but no plus, so a plus is taken off here. "+-5" keeps its plus and
  // fails to parse, where removing it would read -5.
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  int parsed = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
  // The parse must reach the end: "12px" stops after the 2 and is refused.
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return parsed;
}

// Summed in the wider type, since int overflow is undefined: 2147483647 + 1 stays 2147483647.
int SaturatingAdd(int a, int b) {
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

// Holds the delta, not a sum: the sum is worked out when the step is applied, from the value at
// that moment.
PreferenceChanges& PreferenceChanges::Add(std::string_view key, int delta) {
  steps_.push_back({Step::Kind::Add, std::string(key), OtherKind{}, delta, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::Insert(std::string_view table, PreferenceRow row) {
  steps_.push_back({Step::Kind::Insert, std::string(table), OtherKind{}, 0, std::move(row)});
  return *this;
}

// A negative count becomes 0, which empties the table. ApplyTo casts it to an unsigned size, where
// -1 would turn into a huge number and keep every row.
PreferenceChanges& PreferenceChanges::KeepLast(std::string_view table, int count) {
  steps_.push_back({Step::Kind::KeepLast, std::string(table), OtherKind{}, std::max(count, 0), {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::SetUserVersion(int version) {
  steps_.push_back({Step::Kind::UserVersion, {}, OtherKind{}, version, {}});
  return *this;
}

PreferenceChanges& PreferenceChanges::Append(const PreferenceChanges& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

std::optional<int> PreferenceStore::TryGetInt(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return ReadableInt(found->second);
}

// No conversion, unlike TryGetInt: a key holding a number reads as an empty string, the same as a
// missing key.
std::string PreferenceStore::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  const auto* text = std::get_if<std::string>(&found->second);
  return text == nullptr ? std::string() : *text;
}

int PreferenceStore::Add(std::string_view key, int delta) {
  Commit(PreferenceChanges().Add(key, delta));
  return GetInt(key);
}

// Memory is changed here only when Persist returns false, so a Persist that returns true must have
// updated it already, and one that fails must not have, or an Add would count twice. After false
// the new values can still be read.
bool PreferenceStore::Commit(const PreferenceChanges& changes) {
  if (changes.Empty()) return true;
  if (Persist(changes)) return true;
  ApplyTo(changes, values_, tables_, userVersion_);
  return false;
}

void PreferenceStore::DeclareTable(std::string_view table, const std::vector<std::string>& columns) {
  if (!PersistTable(table, columns)) {
    Table& memory = tables_[std::string(table)];
    for (const std::string& column : columns) {
      // Only missing columns are added, at the end, so declaring a table again neither duplicates
      // nor reorders them.
      if (std::find(memory.columns.begin(), memory.columns.end(), column) == memory.columns.end())
        memory.columns.push_back(column);
    }
  }
}

const std::vector<PreferenceRow>& PreferenceStore::Rows(std::string_view table) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<PreferenceRow> kNone;
  const auto found = tables_.find(table);
  return found == tables_.end() ? kNone : found->second.rows;
}

// A missing or unreadable value counts as 0. The result is stored as a number even where text was:
// "12" plus 3 becomes the number 15.
PreferenceValue PreferenceStore::Added(const Values& values, std::string_view key, int delta) {
  const auto found = values.find(key);
  const int base = found == values.end() ? 0 : ReadableInt(found->second).value_or(0);
  return static_cast<long long>(SaturatingAdd(base, delta));
}

void PreferenceStore::ApplyTo(const PreferenceChanges& changes, Values& values, Tables& tables, int& userVersion) {
  using Kind = PreferenceChanges::Step::Kind;
  // In order, each step seeing the ones before it: Set 5 then Add 3 leaves 8.
  for (const PreferenceChanges::Step& step : changes.Steps()) {
    switch (step.kind) {
      case Kind::Set:
        values.insert_or_assign(step.name, step.value);
        break;
      case Kind::Add:
        values.insert_or_assign(step.name, Added(values, step.name, step.delta));
        break;
      case Kind::Insert:
        tables[step.name].rows.push_back(step.row);
        break;
      case Kind::KeepLast: {
        std::vector<PreferenceRow>& rows = tables[step.name].rows;
        const auto keep = static_cast<std::size_t>(step.delta);
        // Inserts go to the back, so the oldest rows are at the front: with 5 rows and 3 to keep,
        // the first 2 go. Without the size check the end of the range would fall before its start.
        if (rows.size() > keep) rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(keep));
        break;
      }
      case Kind::UserVersion:
        userVersion = step.delta;
        break;
    }
  }
}

}  // namespace engine
