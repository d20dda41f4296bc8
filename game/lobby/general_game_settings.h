#pragma once
// GeneralGameSettings: the lobby's settings popup. Every option button steps its setting to the
// next value, stores it at once and redraws its icon and value label; the language button redraws
// the whole popup. Texts are chosen between Turkish and English the moment they are set.

#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

class GeneralGameSettings : public GameController {
 public:
  using GameController::GameController;

  // The lobby's settings button: opens the popup, or closes it when open.
  void SettingsToggle();
  void CardStyleButton();
  void GameLenghtButton();
  void GameDifButton();
  void CardColorButton();
  void BgColorButton();
  void BoardColorButton();
  void LanguageButton();
  void SoundButton();
  void AvatarButton();
  // Closes the popup, takes the typed name and refreshes the lobby's picture and name. A typed name
  // too short to take keeps the popup open with the typed text, and the rule under the field says why.
  void ApplyButton();
  void TutorialButton();
  // Closes the popup, then puts the look and match settings back to their first-launch values.
  void ResetEverythingButton();
  // Stores the typed name when it is a new name of more than three characters.
  void ChangeDisplayName();
  // Redraws the whole popup in the stored language.
  void SettingsTranslations();

  void CardStyleDemons();
  void GameLenghtDemons();
  void GameDifDemons();
  void CardColorDemons();
  void BgColorDemons();
  void BoardColorDemons();

  engine::Node* settingBlack = nullptr;
  engine::Node* settingPopup = nullptr;
  engine::Node* settingTitle = nullptr;
  engine::Node* soundButton = nullptr;
  engine::Node* languageButton = nullptr;
  engine::Node* playerName = nullptr;
  engine::Node* playerAvatar = nullptr;
  engine::Node* nameRule = nullptr;  // the line under the name field that gives the shortest name
  engine::Node* gameLenght = nullptr;
  engine::Node* gameDif = nullptr;
  engine::Node* cardStyle = nullptr;
  engine::Node* cardColor = nullptr;
  engine::Node* boardColor = nullptr;
  engine::Node* backgroundColor = nullptr;
  engine::Node* tutorial = nullptr;
  engine::Node* apply = nullptr;
  engine::Node* cancel = nullptr;

  // A display name a person would expect: more than three characters and at most sixteen.
  static constexpr std::size_t kShortestName = 4;
  static constexpr std::size_t kLongestName = 16;

 private:
  engine::Routine SettingsPopupToggle();
  // The option row's picture and value label.
  void ShowOption(engine::Node* row, std::string_view icon, std::optional<std::string_view> value);
  void ShowLanguageButton();
  void ShowSoundButton(bool on);
  void SetFixedLabels();
  engine::Node* NameField() const;
  // Empties the name field so that it shows the stored name as its hint.
  void ClearTypedName();
  std::string TypedName() const;
  // The rule under the field, in the warning colour after a name that was too short.
  void ShowNameRule(bool warn);
};

// What the options store next. Two-way switches turn any unknown value into their first value;
// the colour cycles give nothing for a value outside them (the button then does nothing).
std::string NextCardStyle(std::string_view style);
std::string NextGameLenght(std::string_view lenght);
int NextGameDif(int dif);
std::string NextLanguage(std::string_view language);
int NextVolume(int volume);
std::optional<std::string> NextCardColor(std::string_view color);
std::optional<std::string> NextBgColor(std::string_view color);
std::optional<std::string> NextBoardColor(std::string_view color);

// The name that would be stored for `typed`: control characters dropped, spaces trimmed, at most
// sixteen characters; nothing when it is too short or the same as `stored`.
std::optional<std::string> AcceptedDisplayName(std::string_view typed, std::string_view stored);
// Whether `typed` holds a name that is too short to take (a field left empty holds none).
bool DisplayNameTooShort(std::string_view typed);

}  // namespace game
