/*
 * Answers questions about the device from environment variables, the clock and a build-time
 * constant. The choices of language and data folder are pure functions over given strings; thin
 * wrappers read the environment and pass the values in, so the rules can be run on any values. An
 * unset variable and an empty one count as the same.
 */
#include "engine/device.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#ifndef PISTI_VERSION
#error "PISTI_VERSION must be defined by the build"
#endif

namespace engine {
namespace {

// Lowers only A to Z, so the result does not depend on the process locale; other bytes must match
// exactly.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "tr" from "tr_TR.UTF-8@euro"; "Turkish" from "Turkish_Turkey.1254".
std::string_view LanguagePart(std::string_view locale) {
  // Without a separator find_first_of gives npos, and substr then keeps the whole name.
  return locale.substr(0, locale.find_first_of("_-.@"));
}

// Looks at the language part, so "C.UTF-8" counts as plain C too.
bool IsPlainC(std::string_view locale) {
  const std::string_view language = LanguagePart(locale);
  return language == "C" || language == "POSIX";
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // A null pointer must not reach string_view, which would measure its length.
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

bool IsTurkish(std::string_view language) {
  const std::string_view part = LanguagePart(language);
  return SameLetters(part, "tr") || SameLetters(part, "turkish");
}

std::string ChooseSystemLanguage(std::string_view lcAll, std::string_view lcMessages, std::string_view lang,
                                 std::string_view languageList) {
  // The first locale variable that is set wins, as in the C library; the C locale means no language.
  for (std::string_view locale : {lcAll, lcMessages, lang}) {
    if (locale.empty()) continue;
    // A plain C locale ends the search here with "", and the language list is not consulted.
    return IsPlainC(locale) ? std::string() : std::string(locale);
  }
  std::size_t start = 0;
  while (start < languageList.size()) {
    // The last entry has no colon after it; min turns npos into the end of the list.
    const std::size_t end = std::min(languageList.find(':', start), languageList.size());
    const std::string_view entry = languageList.substr(start, end - start);
    if (!entry.empty()) return IsPlainC(entry) ? std::string() : std::string(entry);
    // Steps over the colon: in ":tr:en" the empty entry at 0 is skipped, and the next one starts
    // at 1 and gives "tr".
    start = end + 1;
  }
  return {};
}

std::string SystemLanguageFromEnvironment() {
  return ChooseSystemLanguage(Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG"),
                              Environment("LANGUAGE"));
}

std::filesystem::path ChooseDataFolder(std::string_view xdgDataHome, std::string_view home) {
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return std::filesystem::path(xdgDataHome) / "pisti";
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "pisti";
  // With neither variable usable, the folder depends on the working directory.
  return std::filesystem::path(".") / "pisti-data";
}

std::filesystem::path DefaultDataFolder() {
  return ChooseDataFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::string AppVersion() { return PISTI_VERSION; }

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, unlike localtime, which shares a static one.
  localtime_r(&now, &local);
  char text[16] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace engine
