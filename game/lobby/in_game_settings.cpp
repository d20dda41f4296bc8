#include "game/lobby/in_game_settings.h"

namespace game {

namespace {
// Popups on the table pop in past full size, dip to 0.8 and settle; they close by growing a
// little and shrinking away.
constexpr float kStepSeconds = 0.2f;
constexpr float kOvershootScale = 1.2f;
constexpr float kUndershootScale = 0.8f;
constexpr double kHideDelaySeconds = 0.4;

bool Shown(const engine::Node* node) { return node && node->Active(); }
void Hide(engine::Node* node) {
  if (node) node->SetActive(false);
}
void Show(engine::Node* node) {
  if (node) node->SetActive(true);
}
}  // namespace

void InGameSettings::SettingsToggleButton() { StartRoutine(SettingsPopupToggle()); }

void InGameSettings::QuestionToggleButton() { StartRoutine(SettingsQuestionToggle()); }

void InGameSettings::QuestionButtonYes() { Eng().LoadScreen("Lobby"); }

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
  if (!settingPopup) co_return;
  if (!Shown(settingPopup)) {
    Show(settingBlack);
    Open(*settingPopup);
    co_return;
  }
  Close(*settingPopup);
  co_await engine::Wait{kHideDelaySeconds};
  Hide(settingBlack);
  Hide(settingPopup);
}

engine::Routine InGameSettings::SettingsQuestionToggle() {
  if (!questionPopup) co_return;
  if (!Shown(questionPopup)) {
    Show(questionBlack);
    Show(questionPopup);
    // The language is read as the question opens.
    SetText(questionTxt, Tr("Oyundan Ayrılmak İstediğine Emin misin?", "Are You Sure You Want to Leave The Game?"));
    SetText(questionNo, Tr("Hayır", "No"));
    SetText(questionYes, Tr("Evet", "Yes"));
    Open(*questionPopup);
    co_return;
  }
  Close(*questionPopup);
  co_await engine::Wait{kHideDelaySeconds};
  Hide(questionBlack);
  Hide(questionPopup);
}

void InGameSettings::Open(engine::Node& popup) {
  popup.SetActive(true);
  popup.localScale = {0, 0};
  engine::Sequence& open = Tw().MakeSequence();
  open.Append(Tw().Scale(popup, kOvershootScale, kStepSeconds));
  open.Append(Tw().Scale(popup, kUndershootScale, kStepSeconds));
  open.Append(Tw().Scale(popup, 1.f, kStepSeconds));
}

void InGameSettings::Close(engine::Node& popup) {
  engine::Sequence& close = Tw().MakeSequence();
  close.Append(Tw().Scale(popup, kOvershootScale, kStepSeconds));
  close.Append(Tw().Scale(popup, 0.f, kStepSeconds));
}

}  // namespace game
