// The in-game menu: the menu button on the table, the menu with its sound switch and leave
// control, and the question that confirms leaving.

#include "engine/build.h"
#include "game/lobby/in_game_settings.h"
#include "game/screens/game_screen_parts.h"

namespace game::game_screen {

namespace build = engine::build;

namespace {
constexpr float kMenuButtonX = 2.33f, kMenuButtonY = 3.62f;
constexpr float kPopupY = 0.3f;
constexpr float kHeaderDrop = 0.44f;
// The question's text is long; its panel is drawn wider than the menu's.
constexpr float kQuestionPanelPx = 1000;
// Every question of the game answers No on the left and Yes on the right, as phones place the
// confirming answer last.
constexpr float kYesX = 1.15f;

// Looks the controller up at each call instead of keeping a reference, because BuildMenu runs
// before InGameSettings is added to the screen. Call it from button callbacks, not while building.
InGameSettings& Menu(engine::Screen& screen) { return screen.Get<InGameSettings>(); }
}  // namespace

InGameMenuNodes BuildMenu(engine::Screen& screen, engine::Node& hud, engine::Node& popups, bool soundOn) {
  engine::Engine& engine = screen.GetEngine();
  InGameMenuNodes n;
  PictureButton(engine, hud, "MenuButton", "UI/ButtonRound", 130, 130, kMenuButtonX, kMenuButtonY,
                [&screen] { Menu(screen).SettingsToggleButton(); }, "UI/IconMenu", 76);

  n.settingBlack = &build::Dimmer(popups, "settingBlack");
  n.settingBlack->order = kMenuOrder;
  n.settingPopup = &SizedPicture(engine, popups, "settingPopup", "UI/PanelSmall", 880, 620, 0, kPopupY);
  n.settingPopup->order = kMenuOrder;
  n.settingPopup->SetActive(false);
  engine::Node& menu = *n.settingPopup;
  const float menuTop = menu.size.y / 2;
  SizedPicture(engine, menu, "MenuMark", "UI/IconGear", 90, 90, 0, menuTop - kHeaderDrop);
  PictureButton(engine, menu, "MenuCloseButton", "UI/ButtonRound", 110, 110, menu.size.x / 2 - 0.35f,
                menuTop - kHeaderDrop, [&screen] { Menu(screen).SettingsToggleButton(); }, "UI/IconClose", 64);
  // The sound switch is its own picture; the layout shows the current setting.
  n.soundButtonIcon = &SizedPicture(
      engine, menu, "SoundButton",
      soundOn ? "Images/SmallSetting/SmallSettingSoundOn" : "Images/SmallSetting/SmallSettingSoundOff", 200, 200,
      -1.05f, -0.35f);
  build::MakeButton(*n.soundButtonIcon, [&screen] { Menu(screen).SetSoundToggle(); });
  PictureButton(engine, menu, "LeaveButton", "UI/ButtonRound", 200, 200, 1.05f, -0.35f,
                [&screen] { Menu(screen).QuestionToggleButton(); }, "UI/IconHome", 110);
  n.dealNumberTxt = &ShadowText(menu, "dealNumberTxt", "", 36, kInk, kLightShadow, 0, 0.5f, 3.f, kMenuOrder);

  n.questionBlack = &build::Dimmer(popups, "questionBlack");
  n.questionBlack->order = kQuestionOrder;
  n.questionPopup = &SizedPicture(engine, popups, "questionPopup", "UI/PanelSmall", kQuestionPanelPx, 620, 0, kPopupY);
  n.questionPopup->order = kQuestionOrder;
  n.questionPopup->SetActive(false);
  engine::Node& question = *n.questionPopup;
  const float questionTop = question.size.y / 2;
  SizedPicture(engine, question, "QuestionMark", "UI/IconHome", 90, 90, 0, questionTop - kHeaderDrop);
  n.questionTxt = &ShadowText(question, "questionTxt", "", 32, kInk, kLightShadow, 0, 0.05f, question.size.x - 0.3f,
                              kQuestionOrder);
  engine::Node& yes = PictureButton(engine, question, "QuestionYesButton", "UI/ButtonGreen", 360, 128, kYesX, -0.9f,
                                    [&screen] { Menu(screen).QuestionButtonYes(); });
  n.questionYes = &ShadowText(yes, "questionYes", "", 48, kWhite, kDarkShadow, 0, 0, 1.8f, kQuestionOrder);
  engine::Node& no = PictureButton(engine, question, "QuestionNoButton", "UI/ButtonRed", 360, 128, -kYesX, -0.9f,
                                   [&screen] { Menu(screen).QuestionToggleButton(); });
  n.questionNo = &ShadowText(no, "questionNo", "", 48, kWhite, kDarkShadow, 0, 0, 1.8f, kQuestionOrder);
  return n;
}

}  // namespace game::game_screen
