#pragma once
// LandingPageManager drives the lobby: the player's picture, counts, level widget and win streak,
// the tutorial offer, the level-up popup and the play button. LandingPopupManager runs the order in
// which the lobby's automatic popups appear at the first lobby visit of a run.

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/core/durations.h"
#include "game/core/game_controller.h"

namespace game {

class LandingPageManager : public GameController {
 public:
  using GameController::GameController;
  // The lobby start: background, the first-visit popups, level, picture, counts, streak, no banner.
  void Start() override;
  // Everything the lobby shows in words, the open popups' included, in the new language.
  void LanguageChanged() override;

  void SetBackgroundColor();
  void SetPlayerAvatarLanding();
  // The name under the picture in the top bar.
  void SetPlayerNameLanding();
  void SetPlayerStats();
  // The play button's word.
  void SetPlayButtonText();
  void WinStreakCheck();
  // Opens the level-up popup for `currentLevel`, or closes it when it is open.
  engine::Routine LevelUpToggle(int currentLevel);
  void ClaimLevelUpButton();
  // Opens the tutorial offer, or closes it (and starts the popup order) when it is open.
  engine::Routine TutorialPopup();
  void TutorialYes();
  void TutorialNo();
  void PlayGameButton();

  engine::Node* landingBg = nullptr;
  engine::Node* playButtonTxt = nullptr;
  engine::Node* playerPicture = nullptr;
  engine::Node* playerNameTxt = nullptr;
  engine::Node* playerWin = nullptr;
  engine::Node* playerPisti = nullptr;
  engine::Node* levelBlack = nullptr;
  engine::Node* levelPopup = nullptr;
  engine::Node* levelText = nullptr;
  engine::Node* tapToClose = nullptr;
  engine::Node* tutorialBlack = nullptr;
  engine::Node* tutorialPopup = nullptr;
  engine::Node* winStreakContainer = nullptr;
  engine::Node* winStreakTxt = nullptr;
  engine::Node* winStreakSubTxt = nullptr;

  static constexpr engine::Color kBackground{24 / 255.f, 105 / 255.f, 18 / 255.f, 1};
  static constexpr float kStreakStartScale = 5.f;
  static constexpr double kStreakDelaySeconds = kDurations.lobby.streakDelay;
  static constexpr float kStreakFadeSeconds = kDurations.lobby.streakFade;
  static constexpr float kStreakUndershoot = 0.9f;
  static constexpr float kStreakShrinkSeconds = kDurations.lobby.streakShrink;
  static constexpr float kStreakSettleSeconds = kDurations.lobby.streakSettle;
  static constexpr float kBurstStepDegrees = 1.f;
  static constexpr float kBurstStepSeconds = kDurations.lobby.burstStep;
  static constexpr float kTapPulseScale = 1.2f;
  static constexpr float kTapPulseSeconds = kDurations.lobby.tapPulse;

 private:
  engine::Routine WinStreakAnim();
  void StreakTextAnim(engine::Node& label);
  void ShowStreak(int streak);
  void TapToCloseAction();
  void SetLevelUpWords();
  void SetOfferTexts();
  // The endless loops of the level-up popup, stopped when it closes so an idle lobby rests.
  void StopLevelUpLoops();
  bool offerClosing_ = false;
  engine::TweenRef burstSpin_;
  engine::TweenRef tapPulse_;
};

class LandingPopupManager : public GameController {
 public:
  using GameController::GameController;
  // Level widget, level-up check, then waits until the level step is over.
  engine::Routine PopupStartOrder();

  static constexpr double kPollSeconds = kDurations.lobby.poll;
};

}  // namespace game
