// The settings popup: the player's picture and name field, the language and sound buttons, six
// option rows, the tutorial row, and the reset and apply buttons. Its texts are drawn when it opens.

#include "game/lobby/general_game_settings.h"
#include "game/screens/lobby_screen_parts.h"

namespace game::lobby_ui {

namespace build = engine::build;

namespace {

using build::Px;

constexpr engine::Color kHint{0.45f, 0.48f, 0.56f, 1};
constexpr float kNameFieldW = 560, kNameFieldH = 100, kNameFieldY = 544;
// From the field's centre; the language and sound buttons sit below the rule.
constexpr float kNameRuleY = -kNameFieldH / 2 - 24;
constexpr float kButtonsY = 390;

// An option row: its picture takes the touch; "Icon" on the left, caption "SubTxt" over value "Txt".
// Two rows side by side fill the panel's body with a gap between them.
constexpr float kRowW = 400, kRowH = 160, kRowX = 212;
// Measured from the row's centre, with the row reaching 200 to each side: the icon covers -191 to
// -81 and the labels -68 to 188, which leaves 13 pixels between them.
constexpr float kRowIconX = -136, kRowIconPx = 110;
constexpr float kRowLabelX = 60, kRowLabelW = 256;

// The texts start empty and the icon has no picture, so a new row shows only its plate until it is
// filled through the node the caller stores.
engine::Node& OptionRow(engine::Engine& engine, engine::Node& panel, std::string name, float x, float y,
                        std::function<void()> onClick) {
  engine::Node& row = PictureAt(engine, panel, std::move(name), "UI/OptionRow", x, y);
  row.size = {Px(kRowW), Px(kRowH)};
  // The icon's picture comes with the value it shows.
  engine::Node& icon = build::Group(row, "Icon", Px(kRowIconX), 0);
  icon.size = {Px(kRowIconPx), Px(kRowIconPx)};
  build::Label(row, "SubTxt", "", 28, kInkSoft, Px(kRowLabelX), Px(34), Px(kRowLabelW), false);
  build::Label(row, "Txt", "", 36, kInk, Px(kRowLabelX), Px(-22), Px(kRowLabelW));
  build::MakeButton(row, std::move(onClick));
  return row;
}

void BuildProfileRow(engine::Engine& engine, engine::Node& panel, GeneralGameSettings& settings) {
  engine::Node& avatarButton = build::Group(panel, "AvatarButton", Px(-300), Px(478));
  avatarButton.size = {Px(230), Px(230)};
  settings.playerAvatar = &PictureAt(engine, avatarButton, "playerAvatar", "Images/Avatars/1", 0, 0, 0.82f);
  PictureAt(engine, avatarButton, "Frame", "UI/AvatarFrame", 0, 0, 0.9f);
  build::MakeButton(avatarButton, [&settings] { settings.AvatarButton(); });

  engine::Node& row = build::Group(panel, "playerName", Px(130), Px(kNameFieldY));
  settings.playerName = &row;
  engine::Node& input = PictureAt(engine, row, "NameInput", "UI/TextField", 0, 0);
  input.size = {Px(kNameFieldW), Px(kNameFieldH)};
  engine::Node& area = build::Group(input, "Area", 0, 0);
  engine::Node& typed = build::Label(area, "Txt", "", 44, kInk, 0, 0, Px(kNameFieldW - 60));
  typed.text->align = engine::TextAlign::Left;
  engine::Node& hint = build::Label(area, "Placeholder", "", 44, kHint, 0, 0, Px(kNameFieldW - 60), false);
  hint.text->align = engine::TextAlign::Left;
  input.textField.emplace();
  input.textField->maxLength = GeneralGameSettings::kLongestName;
  input.textField->label = &typed;
  input.textField->placeholder = &hint;
  // The rule for a name stands under the field, where the player looks while typing.
  settings.nameRule = &build::Label(row, "NameRule", "", 26, kInkSoft, 0, Px(kNameRuleY), Px(kNameFieldW), false);

  engine::Node& language = PictureAt(engine, panel, "languageButton", "Images/BigSetting/ButtonENG", -40, kButtonsY);
  language.size = {Px(260), Px(110)};
  build::MakeButton(language, [&settings] { settings.LanguageButton(); });
  settings.languageButton = &language;

  engine::Node& sound = PictureAt(engine, panel, "soundButton", "Images/SmallSetting/SmallSettingSoundOn", 345, kButtonsY);
  sound.size = {Px(130), Px(130)};
  build::MakeButton(sound, [&settings] { settings.SoundButton(); });
  settings.soundButton = &sound;
}

}  // namespace

void BuildSettingsPopup(engine::Engine& engine, engine::Node& root, GeneralGameSettings& settings) {
  engine::Node& dimmer = build::Dimmer(root, "settingBlack");
  dimmer.layer = "Popup";
  dimmer.order = kSettingsOrder;
  settings.settingBlack = &dimmer;

  engine::Node& panel = PictureAt(engine, root, "settingPopup", "UI/PanelLarge", 0, -20);
  panel.layer = "Popup";
  panel.order = kSettingsOrder;
  panel.SetActive(false);
  settings.settingPopup = &panel;

  engine::Node& header = PictureAt(engine, panel, "Header", "UI/PanelHeader", 0, 770);
  settings.settingTitle = &ShadowText(header, "settingTitle", "", 64, kWhite, 0, Px(12), Px(600));

  engine::Node& close = PictureAt(engine, panel, "SettingsCloseButton", "UI/ButtonRound", 445, 735, 0.62f);
  PictureAt(engine, close, "Icon", "UI/IconClose", 0, 0);
  build::MakeButton(close, [&settings] { settings.SettingsToggle(); });

  BuildProfileRow(engine, panel, settings);

  // Two columns of option rows, each row named by the field that holds it.
  using Settings = GeneralGameSettings;
  struct Option {
    const char* name;
    engine::Node* Settings::*row;
    void (Settings::*press)();
    float x, y;
  };
  constexpr float kLeft = -kRowX, kRight = kRowX, kTop = 232, kMiddle = 40, kBottom = -152;
  const Option options[] = {
      {"cardStyle", &Settings::cardStyle, &Settings::CardStyleButton, kLeft, kTop},
      {"cardColor", &Settings::cardColor, &Settings::CardColorButton, kRight, kTop},
      {"backgroundColor", &Settings::backgroundColor, &Settings::BgColorButton, kLeft, kMiddle},
      {"boardColor", &Settings::boardColor, &Settings::BoardColorButton, kRight, kMiddle},
      {"gameLenght", &Settings::gameLenght, &Settings::GameLenghtButton, kLeft, kBottom},
      {"gameDif", &Settings::gameDif, &Settings::GameDifButton, kRight, kBottom},
  };
  for (const Option& option : options) {
    const auto press = option.press;
    settings.*option.row = &OptionRow(engine, panel, option.name, option.x, option.y,
                                      [&settings, press] { (settings.*press)(); });
  }

  settings.tutorial =
      &TextButton(engine, panel, "tutorial", "UI/ButtonBlue", 0, -345, 48, [&settings] { settings.TutorialButton(); });
  settings.tutorial->size.x = Px(560);
  settings.cancel = &TextButton(engine, panel, "cancel", "UI/ButtonOrange", -kRowX, -570, 52,
                                [&settings] { settings.ResetEverythingButton(); });
  settings.apply =
      &TextButton(engine, panel, "apply", "UI/ButtonGreen", kRowX, -570, 52, [&settings] { settings.ApplyButton(); });
  for (engine::Node* button : {settings.cancel, settings.apply}) {
    button->size.x = Px(kRowW - 20);
    if (engine::Node* label = button->Child("Txt")) label->size.x = button->size.x;
    if (engine::Node* shadow = button->Child("Txt/Sub")) shadow->size.x = button->size.x;
  }
}

}  // namespace game::lobby_ui
