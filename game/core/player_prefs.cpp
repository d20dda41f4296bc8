#include "game/core/player_prefs.h"

#include <functional>

#include "engine/utf8.h"

namespace game {

std::string PlayerPrefs::GetPlayerAvatar() const {
  const std::string stored = store_.GetString(PLAYER_AVATAR);
  // The avatar's number as the avatar grid writes it: "1" to "20", no sign, no leading zero.
  const bool digits = !stored.empty() && stored.size() <= 2 && stored[0] != '0' &&
                      stored.find_first_not_of("0123456789") == std::string::npos;
  if (digits && std::stoi(stored) <= kDrawableAvatarCount) return stored;
  Undrawable(PLAYER_AVATAR, stored, "1");
  return "1";
}

namespace {
// Bytes of a stored value the log shows; a longer one is cut there, with its length.
constexpr std::size_t kShownBytes = 60;

std::string Shown(const std::string& value) {
  if (value.size() <= kShownBytes) return engine::ValidUtf8(value);
  return engine::ValidUtf8(std::string_view(value).substr(0, kShownBytes)) + "... (" + std::to_string(value.size()) +
         " bytes)";
}
}  // namespace

void PlayerPrefs::Undrawable(std::string_view key, const std::string& stored, std::string_view instead) const {
  // A key not written yet is no fault of the store: it simply reads as its first-launch value.
  if (stored.empty() || log_ == nullptr) return;
  if (!reported_.insert(std::string(key) + '\n' + std::to_string(std::hash<std::string>()(stored))).second) return;
  log_->Error("preferences: \"" + std::string(key) + "\" holds \"" + Shown(stored) +
              "\", which the game cannot draw; it shows \"" + std::string(instead) +
              "\" and leaves the stored value as it is");
}

void PlayerPrefs::RestartThemes(bool deviceIsTurkish) {
  SetGameLanguage(deviceIsTurkish ? "TR" : "ENG");
  SetCardStyle("Classic");
  SetCardColor("Blue");
  SetGameBg("Green");
  SetBoardTheme("Brown");
  SetGameVolume(1);
  SetGameLenght("51");
  SetGameDif(0);
}

}  // namespace game
