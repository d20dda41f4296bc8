#include "game/screens/screen_keys.h"

#include "game/core/keyboard_manager.h"

namespace game {

namespace {

// The house ad covers whatever screen it is shown on; Esc closes it, Enter never clicks it.
const PopupKeys kAd{"AdInterstitialOverlay", "AdCloseButton", ""};
// On a table: the menu (a second Esc closes what the first opened), its leave question (Esc says
// no) and the overlay of the three face-down cards.
const PopupKeys kMenu{"settingPopup", "MenuCloseButton", ""};
const PopupKeys kLeaveQuestion{"questionPopup", "QuestionNoButton", ""};
const PopupKeys kThreeCards{"ThreeCardContainer", "ThreeCardCloseButton", ""};

}  // namespace

void AddLobbyKeys(engine::Screen& screen, GameContext& context) {
  screen.Add<KeyboardManager>(context, std::vector<PopupKeys>{
                                           {"tutorialPopup", "LogoutNo", ""},
                                           {"levelPopup", "levelBlack", "levelBlack"},
                                           {"settingPopup", "SettingsCloseButton", "apply"},
                                           {"statsPopup", "StatsCloseButton", "", "HistoryList"},
                                           {"AvatarPopup", "ApplyButton", "ApplyButton"},
                                           kAd,
                                       });
}

void AddTableKeys(engine::Screen& screen, GameContext& context, TableState& table) {
  // The popup between two deals has one way on, the next deal: Esc and Back take it as Enter does.
  screen.Add<KeyboardManager>(context,
                              std::vector<PopupKeys>{
                                  kMenu,
                                  kLeaveQuestion,
                                  {"endTurnPopup", "NewDeckButton", "NewDeckButton"},
                                  {"endWinPopup", "HomeButton", "PlayAgainButton"},
                                  {"endLosePopup", "HomeButton", "PlayAgainButton"},
                                  kThreeCards,
                                  kAd,
                              },
                              "MenuButton", &table);
}

void AddTutorialKeys(engine::Screen& screen, GameContext& context, TableState& table) {
  // The tutorial's win popup has one button, back to the lobby. The menu answers once the
  // tutorial has one.
  screen.Add<KeyboardManager>(context,
                              std::vector<PopupKeys>{
                                  kMenu,
                                  kLeaveQuestion,
                                  {"endWinPopup", "HomeButton", "HomeButton"},
                                  kThreeCards,
                                  kAd,
                              },
                              "MenuButton", &table);
}

}  // namespace game
