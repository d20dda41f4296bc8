/*
 * Fills the lobby from the stored preferences and the shared state, and runs its popups. Start
 * draws everything and, on the first visit of a run, opens the tutorial offer or goes straight to
 * the popup order; declining the offer starts that order as the offer shrinks. The order starts
 * the level animation and then polls levelPassed in the shared state, which the level-up popup
 * sets once it is hidden. Both popups open and close through the same toggle call, with their work
 * hung on its steps. The level-up popup's endless tweens are kept in handles so that closing can
 * stop them.
 */
#include "game/lobby/landing_page_manager.h"

#include <string>
#include <utility>

#include "game/core/popup.h"
#include "game/core/sound_manager.h"
#include "game/profile/game_stats_manager.h"
#include "game/profile/level_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
// Every value the offer can have once it was shown; anything else means it was never offered.
bool TutorialWasOffered(const std::string& state) {
  return state == "Opened" || state == "Know" || state == "Started" || state == "Finished";
}

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
}  // namespace

void LandingPageManager::Start() {
  SetBackgroundColor();
  if (!State().lobby.landingFirst) {
    if (TutorialWasOffered(Prefs().GetTutorial())) {
      StartRoutine(Get<LandingPopupManager>().PopupStartOrder());
    } else {
      // Stored before the offer is answered, so an offer that was shown and ignored still counts
      // as made and isn't repeated at the next launch.
      Prefs().SetTutorial("Opened");
      StartRoutine(TutorialPopup());
    }
    // Set in both cases, so later lobby visits in the same run skip the offer and the popup order.
    State().lobby.landingFirst = true;
  }
  Get<LevelManager>().CalculateUserLevel();
  SetPlayerAvatarLanding();
  SetPlayerNameLanding();
  SetPlayerStats();
  SetPlayButtonText();
  WinStreakCheck();
  if (Ctx().ads) Ctx().ads->DestroyAd();
}

void LandingPageManager::LanguageChanged() {
  SetPlayButtonText();
  // The short counts end in the language's letter for thousands.
  SetPlayerStats();
  // A closed popup needs no update, since its words are set each time it opens.
  if (levelPopup && levelPopup->Active()) {
    SetLevelUpWords();
    if (tapToClose && tapToClose->Active()) SetText(tapToClose, Tr("Tıkla Kapat", "Tap to Close"));
  }
  if (tutorialPopup && tutorialPopup->Active()) SetOfferTexts();
}

void LandingPageManager::SetPlayButtonText() { SetText(playButtonTxt, Tr("OYNA", "PLAY")); }

void LandingPageManager::SetBackgroundColor() {
  if (landingBg && landingBg->image) landingBg->image->color = kBackground;
}

void LandingPageManager::SetPlayerAvatarLanding() { SetSprite(playerPicture, AvatarPath(Prefs().GetPlayerAvatar())); }

void LandingPageManager::SetPlayerNameLanding() { SetText(playerNameTxt, Prefs().GetPlayerName()); }

void LandingPageManager::SetPlayerStats() {
  const GameStatsManager& stats = Get<GameStatsManager>();
  SetText(playerPisti, stats.ScoreTextCalculation(State().stats.pistiGeneral));
  SetText(playerWin, stats.ScoreTextCalculation(State().stats.winGeneral));
}

void LandingPageManager::WinStreakCheck() {
  StatsState& stats = State().stats;
  if (stats.winStreak >= 1) {
    if (Prefs().GetLastGame() != "started") {
      StartRoutine(WinStreakAnim());
      return;
    }
    // The last match was left before its end: the streak is lost.
    stats.winStreak = 0;
    // Both stored counts go back to zero with the live one. With the last shown streak at 0, the
    // next win makes a streak of 1, which differs from it and is animated again.
    Prefs().SetWinStreakCount(0);
    Prefs().SetPreWinStreak(0);
  }
  Show(winStreakContainer, false);
}

void LandingPageManager::ShowStreak(int streak) {
  Show(winStreakContainer, true);
  SetText(winStreakTxt, std::to_string(streak));
  SetText(winStreakSubTxt, std::to_string(streak));
}

// Animates only a streak that differs from the one last shown: with 3 stored and 4 now the number
// drops in, while a second visit at 4 just shows it.
engine::Routine LandingPageManager::WinStreakAnim() {
  const int streak = State().stats.winStreak;
  if (streak == Prefs().GetPreWinStreak()) {
    ShowStreak(streak);
    co_return;
  }
  // Stored before the wait below, so leaving the lobby during the animation doesn't make it play
  // again.
  Prefs().SetPreWinStreak(streak);
  ShowStreak(streak);
  // Both labels are made large and invisible before the delay; otherwise the number would stand
  // there at normal size and then jump.
  for (engine::Node* label : {winStreakTxt, winStreakSubTxt}) {
    if (!label || !label->text) continue;
    label->SetLocalScale({kStreakStartScale, kStreakStartScale});
    label->text->color.a = 0;
  }
  co_await engine::Wait{kStreakDelaySeconds};
  for (engine::Node* label : {winStreakTxt, winStreakSubTxt}) {
    if (label && label->text) StreakTextAnim(*label);
  }
}

void LandingPageManager::StreakTextAnim(engine::Node& label) {
  // The fade runs beside the sequence, while the two scalings follow one another: from 5 down to
  // 0.9, then back up to 1.
  Tw().FadeText(label, 1.f, kStreakFadeSeconds);
  auto& land = Tw().MakeSequence();
  land.Append(Tw().Scale(label, kStreakUndershoot, kStreakShrinkSeconds));
  land.Append(Tw().Scale(label, 1.f, kStreakSettleSeconds));
}

engine::Routine LandingPageManager::LevelUpToggle(int currentLevel) {
  if (!levelPopup || !levelBlack) return {};
  popup::Steps steps;
  steps.opening = [this, currentLevel] {
    // Old loops are stopped before TapToCloseAction starts a new pulse, so two tweens never pull
    // at the same label's scale.
    StopLevelUpLoops();
    SetLevelUpWords();
    TapToCloseAction();
    SetText(levelText, std::to_string(currentLevel));
  };
  steps.opened = [this] {
    if (auto* sound = TryGet<SoundManager>()) sound->LevelUpSound();
    if (engine::Node* burst = Scene().Find("BurstLevel")) {
      // Each loop turns one more degree from where the last one ended: an endless slow spin.
      burst->SetLocalRotation(0);
      burstSpin_ = Tw().Rotate(*burst, kBurstStepDegrees, kBurstStepSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Incremental);
    }
  };
  steps.shrunk = [this] { StopLevelUpLoops(); };
  // This releases the wait in PopupStartOrder, so it must stay on the popup's closing path.
  steps.hidden = [this] { State().lobby.levelPassed = true; };
  return popup::Toggle(Tw(), levelBlack, levelPopup, popup::kLobby, std::move(steps));
}

void LandingPageManager::SetLevelUpWords() {
  SetSprite(levelPopup->Child("LowerText"), Tr("Images/LandingScreen/LevelUpTR", "Images/LandingScreen/LevelUpENG"));
}

void LandingPageManager::TapToCloseAction() {
  if (!tapToClose) return;
  tapToClose->SetActive(true);
  SetText(tapToClose, Tr("Tıkla Kapat", "Tap to Close"));
  // The pulse swings between the scale it starts from and 1.2, so the label is first put back to
  // 1, wherever an earlier pulse stopped.
  tapToClose->SetLocalScale({1, 1});
  tapPulse_ = Tw().Scale(*tapToClose, kTapPulseScale, kTapPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void LandingPageManager::StopLevelUpLoops() {
  burstSpin_.Kill();
  tapPulse_.Kill();
}

// The level is used only by the opening step, so the 0 passed for closing is never shown.
void LandingPageManager::ClaimLevelUpButton() { StartRoutine(LevelUpToggle(0)); }

engine::Routine LandingPageManager::TutorialPopup() {
  if (!tutorialPopup || !tutorialBlack) return {};
  if (tutorialPopup->Active()) {
    // A second answer while the offer shrinks must not start the popup order twice.
    if (offerClosing_) return {};
    // Held from the first answer until the popup is hidden, then cleared so that the offer can
    // open again.
    offerClosing_ = true;
  }
  popup::Steps steps;
  steps.opening = [this] { SetOfferTexts(); };
  steps.shrunk = [this] { StartRoutine(Get<LandingPopupManager>().PopupStartOrder()); };
  steps.hidden = [this] { offerClosing_ = false; };
  return popup::Toggle(Tw(), tutorialBlack, tutorialPopup, popup::kLobby, std::move(steps));
}

void LandingPageManager::SetOfferTexts() {
  SetText(tutorialPopup->Child("Txt"), Tr("Hızlı Bir Pişti Eğitimine Ne Dersin?", "Would You Like To Play Tutorial Game?"));
  SetText(tutorialPopup->Child("LogoutYes/Txt"), Tr("Evet", "Yes"));
  SetText(tutorialPopup->Child("LogoutNo/Txt"), Tr("Hayır", "No"));
}

void LandingPageManager::TutorialYes() {
  Eng().LoadScreen("Tutorial");
  Prefs().SetTutorial("Started");
}

void LandingPageManager::TutorialNo() {
  StartRoutine(TutorialPopup());
  // Replaces "Opened"; both values count as offered in TutorialWasOffered.
  Prefs().SetTutorial("Know");
}

void LandingPageManager::PlayGameButton() {
  auto& profile = Get<PlayerProfileManager>();
  // The player's details and the opponent are settled before the game screen is loaded. A replay
  // started from the statistics keeps the same order.
  profile.SetPlayerDetails();
  profile.PickBot();
  Eng().LoadScreen("Game");
}

// Brings the level up to date, starts its animation as a separate routine and waits by polling, so
// this routine ends only after levelPassed is set. If it is already set, there is no wait at all.
engine::Routine LandingPopupManager::PopupStartOrder() {
  auto& level = Get<LevelManager>();
  level.CalculateUserLevel();
  StartRoutine(level.ForLevelAnimation());
  while (!State().lobby.levelPassed) co_await engine::Wait{kPollSeconds};
}

}  // namespace game
