#include "game/profile/player_prefs_manager.h"

#include "engine/device.h"
#include "game/profile/player_profile_manager.h"

namespace game {

void PlayerPrefsManager::Start() {
  PlayerPrefs& prefs = Prefs();
  // A first launch has no start counted yet. A counter that cannot be read (text, a number too
  // large or below 0) is no first launch: it alone is repaired, and every setting stays.
  if (prefs.HasAppSession() && !prefs.AppSessionReadable()) {
    Log().Error("preferences: \"App Session\" held no count of starts; it counts again from this start");
    prefs.RepairAppSession();
  } else {
    if (prefs.GetAppSession() == 0) FirstLaunch();
    prefs.SetAppSession();
  }
  Eng().SetTargetFrameRate(kTargetFrameRate);
}

void PlayerPrefsManager::FirstLaunch() {
  // Each default is saved at once; a kill among them leaves the first launch to be done again.
  PlayerPrefs& prefs = Prefs();
  const bool turkish = engine::IsTurkish(Eng().Device().systemLanguage);
  prefs.SetGameLanguage(turkish ? "TR" : "ENG");
  prefs.SetPlayerName(turkish ? "Oyuncu" : "Player");
  prefs.SetPlayerAvatar("1");
  prefs.SetCardStyle("Classic");
  prefs.SetGameBg("Green");
  prefs.SetBoardTheme("Brown");
  prefs.SetCardColor("Blue");
  prefs.SetGameVolume(1);
  prefs.SetGameLenght("51");
  prefs.SetGameDif(0);
  if (auto* profile = TryGet<PlayerProfileManager>()) profile->SetPlayerDetails();
}

}  // namespace game
