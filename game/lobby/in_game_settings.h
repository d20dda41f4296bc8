#pragma once
// InGameSettings: the in-match menu with its sound switch and the leave question.

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

// The menu's and the leave question's scene objects, made by the screen builder and handed over whole.
struct InGameMenuNodes {
  engine::Node* settingBlack = nullptr;
  engine::Node* settingPopup = nullptr;
  engine::Node* questionBlack = nullptr;
  engine::Node* questionPopup = nullptr;
  engine::Node* questionTxt = nullptr;
  engine::Node* questionYes = nullptr;
  engine::Node* questionNo = nullptr;
  engine::Node* soundButtonIcon = nullptr;
  engine::Node* dealNumberTxt = nullptr;  // the match's deal number; hidden off a match
};

class InGameSettings : public GameController, public InGameMenuNodes {
 public:
  using GameController::GameController;
  void SettingsToggleButton();
  void QuestionToggleButton();
  void QuestionButtonYes();
  void SetSoundToggle();
  // The leave question's toggle routine that QuestionToggleButton starts.
  engine::Routine SettingsQuestionToggle();

 private:
  engine::Routine SettingsPopupToggle();
};

}  // namespace game
