/*
 * Integers and texts share one map, so each getter checks the kind it finds, and a write replaces
 * the key's old value whatever its kind.
 */
#include <limits>

#include "engine/prefs.h"

namespace engine {

int MemoryPreferences::GetInt(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  const auto* number = std::get_if<long long>(&found->second);
  if (number == nullptr) return 0;
  // The cast below would change a number too wide for int, so 2147483648 reads as 0.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(*number);
}

std::string MemoryPreferences::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  const auto* text = std::get_if<std::string>(&found->second);
  // Numbers are not converted: after SetInt("a", 5) this gives an empty string.
  return text == nullptr ? std::string() : *text;
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
  // Widened because GetInt looks only for a long long.
  values_.insert_or_assign(std::string(key), static_cast<long long>(value));
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

}  // namespace engine
