#include "game/profile/legacy_scores.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

// Every occurrence of `tag`, left to right, in one pass (a long line full of tags stays linear).
std::string RemoveAll(std::string_view text, std::string_view tag) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, from)) {
    kept.append(text.substr(from, at - from));
    from = at + tag.size();
  }
  kept.append(text.substr(from));
  return kept;
}

// A whole 32-bit number with an optional sign and nothing else; nullopt for anything else.
std::optional<int> ParseWhole(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> ValueOf(std::string_view line) {
  const std::string untagged = RemoveAll(RemoveAll(Trim(line), "<Value>"), "</Value>");
  return ParseWhole(Trim(untagged));
}

}  // namespace

LegacyScores ParseLegacyScores(const std::vector<std::string>& lines) {
  LegacyScores scores;
  bool firstValueLine = true;
  for (const std::string& line : lines) {
    if (line.find("Value") == std::string::npos) continue;
    // The slot is decided by the line's position, not by whether it parsed: an unreadable first value
    // line leaves the pişti count unset instead of moving the win count into its place.
    const bool isPisti = firstValueLine;
    firstValueLine = false;
    const std::optional<int> value = ValueOf(line);
    if (!value) continue;
    (isPisti ? scores.pistiCount : scores.winCount) = value;
  }
  return scores;
}

}  // namespace game
