#include "game/lobby/in_game_settings.h"

#include <utility>

#include "game/core/durations.h"
#include "game/core/popup.h"
#include "game/match/game_logic.h"
#include "game/profile/match_recorder.h"
#include "game/table/three_card_manager.h"

namespace game {

void InGameSettings::SettingsToggleButton() { StartRoutine(SettingsPopupToggle()); }

void InGameSettings::QuestionToggleButton() { StartRoutine(SettingsQuestionToggle()); }

void InGameSettings::QuestionButtonYes() {
  // A match left before its end is kept in the history as left; the counters stay as they are.
  auto* recorder = TryGet<MatchRecorder>();
  if (recorder && !State().logic.gameEnd) recorder->RecordLeft();
  Eng().LoadScreen("Lobby");
}

void InGameSettings::SetSoundToggle() {
  if (Prefs().GetGameVolume() == 1) {
    Prefs().SetGameVolume(0);
    SetSprite(soundButtonIcon, "Images/SmallSetting/SmallSettingSoundOff");
  } else {
    Prefs().SetGameVolume(1);
    SetSprite(soundButtonIcon, "Images/SmallSetting/SmallSettingSoundOn");
  }
}

engine::Routine InGameSettings::SettingsPopupToggle() {
  popup::Steps steps;
  // One overlay at a time: the three cards close before the menu opens, and a reveal that falls due
  // meanwhile waits until the menu is gone.
  auto* threeCards = TryGet<ThreeCardManager>();
  if (threeCards && settingPopup && !settingPopup->Active()) {
    threeCards->SetCovered(true);
    if (threeCards->ThreeCardContainer && threeCards->ThreeCardContainer->Active()) {
      threeCards->HideThreeCards();
      steps.openDelaySeconds = kDurations.threeCards.overlay;
    }
  }
  // Only a match has a deal number; the tutorial's fixed deal has none.
  steps.opening = [this] {
    const bool match = TryGet<GameLogic>() != nullptr;
    if (dealNumberTxt) dealNumberTxt->SetActive(match);
    if (match) SetText(dealNumberTxt, DealCaption(State().matchNumber.current, Prefs().Turkish()));
  };
  steps.hidden = [threeCards] {
    if (threeCards) threeCards->SetCovered(false);
  };
  return popup::Toggle(Tw(), settingBlack, settingPopup, popup::kTable, std::move(steps));
}

engine::Routine InGameSettings::SettingsQuestionToggle() {
  popup::Steps steps;
  // The language is read as the question opens.
  steps.opening = [this] {
    SetText(questionTxt, Tr("Oyundan Ayrılmak İstediğine Emin misin?", "Are You Sure You Want to Leave The Game?"));
    SetText(questionNo, Tr("Hayır", "No"));
    SetText(questionYes, Tr("Evet", "Yes"));
  };
  return popup::Toggle(Tw(), questionBlack, questionPopup, popup::kTable, std::move(steps));
}

}  // namespace game
