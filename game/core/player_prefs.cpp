/*
 * Writes the eight look and match settings one after another, each stored separately, not in one
 * transaction.
 */
#include "game/core/player_prefs.h"

namespace game {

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
