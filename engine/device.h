#pragma once
// What the game asks about the device it runs on: language, version, where its data lives, today.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct DeviceFacts {
  // As the system reports it: "tr", "tr_TR.UTF-8", "en_US", "Turkish", or "" when unknown.
  std::string systemLanguage;
  std::string version;
  std::filesystem::path dataFolder;
};

// True when the language part of a locale name ("tr" in "tr_TR.UTF-8") is Turkish.
bool IsTurkish(std::string_view language);

// The user's message language from the locale variables; "" when unset or the plain C locale.
std::string SystemLanguageFromEnvironment();

// The same choice over given values, in gettext's order: the C locale means none; else the first
// entry of LANGUAGE the game speaks; else the first locale variable set (LC_ALL, LC_MESSAGES, LANG).
std::string ChooseSystemLanguage(std::string_view lcAll, std::string_view lcMessages, std::string_view lang,
                                 std::string_view languageList);

// The per-user data folder: $XDG_DATA_HOME/pisti, else ~/.local/share/pisti, else ./pisti-data.
std::filesystem::path DefaultDataFolder();
std::filesystem::path ChooseDataFolder(std::string_view xdgDataHome, std::string_view home);

// The version the build was made from, e.g. "1.0.0".
std::string AppVersion();

// Today's local date as "YYYY-MM-DD".
std::string LocalDate();

}  // namespace engine
