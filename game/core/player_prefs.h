#pragma once
// The one gateway between the game and the preference store: twenty fixed keys, read at the
// moment they are needed (from the store's copy in memory). Every setter is durable when it
// returns; counters grow by increments, so two games on one folder lose nothing.

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/prefs.h"

namespace game {

// The looks the game can draw, first the one a first launch chooses.
inline constexpr std::array<std::string_view, 2> kDrawableCardStyles{"Classic", "New"};
inline constexpr std::array<std::string_view, 4> kDrawableCardColors{"Blue", "Red", "Gold", "Black"};
inline constexpr std::array<std::string_view, 5> kDrawableBoardThemes{"Brown", "Blue", "Red", "Gold", "Black"};
inline constexpr int kDrawableAvatarCount = 20;  // avatars "1" to "20"

class PlayerPrefs {
 public:
  // `log`, when given, hears once of each stored look the game cannot draw.
  explicit PlayerPrefs(engine::PreferenceStore& store, engine::Log* log = nullptr) : store_(store), log_(log) {}

  static constexpr std::string_view MASTER_VOLUME = "Master Volume";
  static constexpr std::string_view GAME_LANGUAGE = "Game Language";
  static constexpr std::string_view APP_SESSION = "App Session";
  static constexpr std::string_view GAME_LENGHT = "Game Lenght";
  static constexpr std::string_view SUPPORT_US = "Support Us";
  static constexpr std::string_view GAME_DIF = "Game Dif";
  static constexpr std::string_view BOARD_THEME = "Board Theme";
  static constexpr std::string_view GAME_BG = "Game Bg";
  static constexpr std::string_view CARD_STYLE = "Card Style";
  static constexpr std::string_view CARD_COLOR = "Card Color";
  static constexpr std::string_view PLAYER_NAME = "Player Name";
  static constexpr std::string_view PLAYER_AVATAR = "Player Avatar";
  static constexpr std::string_view PISTI_GENERAL = "Pisti Count";
  static constexpr std::string_view WIN_GENERAL = "Win Count";
  static constexpr std::string_view LAST_GAME = "Last Game";
  static constexpr std::string_view LAST_LEVEL = "Last Level";
  static constexpr std::string_view GAME_COUNT = "Game Count";
  static constexpr std::string_view TUTORIAL = "Tutorial";
  static constexpr std::string_view WIN_STREAK = "Win Streak";
  static constexpr std::string_view WIN_STREAK_PRE = "Win Streak Pre";
  // Set once the scores of an older version's score file are in the store, so they are never
  // applied twice (whether or not the file could be deleted).
  static constexpr std::string_view OLD_SCORES_MOVED = "Old Scores Moved";

  // Statistics are counts: a value stored below 0 reads 0, one past the int range the largest int
  // (see engine::ReadableCount), and they grow from there.
  int GetGameVolume() const { return store_.GetInt(MASTER_VOLUME); }
  void SetGameVolume(int volume) { store_.SetInt(MASTER_VOLUME, volume); }
  std::string GetGameLanguage() const { return store_.GetString(GAME_LANGUAGE); }
  void SetGameLanguage(std::string_view name) { store_.SetString(GAME_LANGUAGE, name); }
  int GetAppSession() const { return store_.GetInt(APP_SESSION); }
  // Whether "App Session" holds anything, and whether that is a count of starts (a whole number
  // from 0 up): a first launch has none; a value that is no count is repaired.
  bool HasAppSession() const { return store_.Has(APP_SESSION); }
  bool AppSessionReadable() const { return store_.TryGetInt(APP_SESSION).value_or(-1) >= 0; }
  // Counts again from this start, in one commit: a kill at any moment leaves a count of starts, so
  // a repair never turns into a first launch.
  void RepairAppSession() { store_.SetInt(APP_SESSION, 1); }
  // One more start, added to what the store holds; stops at the largest int.
  void SetAppSession() { store_.Add(APP_SESSION, 1); }
  std::string GetGameLenght() const { return store_.GetString(GAME_LENGHT); }
  void SetGameLenght(std::string_view lenght) { store_.SetString(GAME_LENGHT, lenght); }
  std::string GetSupport() const { return store_.GetString(SUPPORT_US); }
  void SetSupport(std::string_view value) { store_.SetString(SUPPORT_US, value); }
  int GetGameDif() const { return store_.GetInt(GAME_DIF); }
  void SetGameDif(int count) { store_.SetInt(GAME_DIF, count); }
  // The looks read as their first-launch value when the store holds one the game cannot draw
  // (another version's, a hand-edited file) or none; the stored value itself is left alone.
  std::string GetBoardTheme() const { return Drawable(BOARD_THEME, kDrawableBoardThemes); }
  void SetBoardTheme(std::string_view theme) { store_.SetString(BOARD_THEME, theme); }
  // An unknown background keeps the table's own colour, so it is read as stored.
  std::string GetGameBg() const { return store_.GetString(GAME_BG); }
  void SetGameBg(std::string_view bg) { store_.SetString(GAME_BG, bg); }
  std::string GetCardStyle() const { return Drawable(CARD_STYLE, kDrawableCardStyles); }
  void SetCardStyle(std::string_view style) { store_.SetString(CARD_STYLE, style); }
  std::string GetCardColor() const { return Drawable(CARD_COLOR, kDrawableCardColors); }
  void SetCardColor(std::string_view color) { store_.SetString(CARD_COLOR, color); }
  std::string GetPlayerName() const { return store_.GetString(PLAYER_NAME); }
  void SetPlayerName(std::string_view name) { store_.SetString(PLAYER_NAME, name); }
  std::string GetPlayerAvatar() const;
  void SetPlayerAvatar(std::string_view avatar) { store_.SetString(PLAYER_AVATAR, avatar); }
  int GetPistiCount() const { return store_.GetCount(PISTI_GENERAL); }
  int GetWinCount() const { return store_.GetCount(WIN_GENERAL); }
  std::string GetLastGame() const { return store_.GetString(LAST_GAME); }
  void SetLastGame(std::string_view state) { store_.SetString(LAST_GAME, state); }
  int GetLastLevel() const { return store_.GetCount(LAST_LEVEL); }
  void SetLastLevel(int count) { store_.SetInt(LAST_LEVEL, count); }
  int GetGameCount() const { return store_.GetCount(GAME_COUNT); }
  std::string GetTutorial() const { return store_.GetString(TUTORIAL); }
  void SetTutorial(std::string_view state) { store_.SetString(TUTORIAL, state); }
  int GetWinStreakCount() const { return store_.GetCount(WIN_STREAK); }
  void SetWinStreakCount(int count) { store_.SetInt(WIN_STREAK, count); }
  int GetPreWinStreak() const { return store_.GetCount(WIN_STREAK_PRE); }
  void SetPreWinStreak(int count) { store_.SetInt(WIN_STREAK_PRE, count); }

  // Several changes in one transaction (a match's result and its counters), durable on return.
  bool Commit(const engine::PreferenceChanges& changes) { return store_.Commit(changes); }
  bool OldScoresMoved() const { return store_.GetInt(OLD_SCORES_MOVED) != 0; }

  // Back to the first-launch look and match settings; name, avatar and statistics stay.
  void RestartThemes(bool deviceIsTurkish);
  // Whether a text is chosen in Turkish: only for the stored "TR".
  bool Turkish() const { return GetGameLanguage() == "TR"; }

 private:
  // The stored value under `key` when it is one of `drawable`, else the first of them.
  template <std::size_t N>
  std::string Drawable(std::string_view key, const std::array<std::string_view, N>& drawable) const {
    std::string stored = store_.GetString(key);
    for (const std::string_view look : drawable) {
      if (stored == look) return stored;
    }
    Undrawable(key, stored, drawable[0]);
    return std::string(drawable[0]);
  }
  // Says once a run for each key and value that the game draws `instead`.
  void Undrawable(std::string_view key, const std::string& stored, std::string_view instead) const;

  engine::PreferenceStore& store_;
  engine::Log* log_;
  mutable std::set<std::string, std::less<>> reported_;  // key and a digest of the value
};

}  // namespace game
