#pragma once
// InGameSettings: the in-match menu with its sound switch and the leave question.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class InGameSettings : public GameController {
 public:
  using GameController::GameController;
  void SettingsToggleButton();
  void QuestionToggleButton();
  void QuestionButtonYes();
  void SetSoundToggle();
  // The leave question's toggle routine that QuestionToggleButton starts.
  engine::Routine SettingsQuestionToggle();

  engine::Node* settingBlack = nullptr;
  engine::Node* settingPopup = nullptr;
  engine::Node* questionBlack = nullptr;
  engine::Node* questionPopup = nullptr;
  engine::Node* questionTxt = nullptr;
  engine::Node* questionYes = nullptr;
  engine::Node* questionNo = nullptr;
  engine::Node* soundButtonIcon = nullptr;

 private:
  engine::Routine SettingsPopupToggle();
  void Open(engine::Node& popup);
  void Close(engine::Node& popup);
};

}  // namespace game
