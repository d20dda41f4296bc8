/*
 * Runs the settings popup. The buttons for looks, length, difficulty, language and sound take the
 * stored value, ask a free function for the next one, store it at once and then refresh what is
 * shown. The player's name is different: it stays in the text field until ApplyButton checks,
 * stores and shows it. Opening the popup resets the field, so an abandoned name does not return.
 */
#include "game/lobby/general_game_settings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/device.h"
#include "engine/utf8.h"
#include "game/core/popup.h"
#include "game/lobby/landing_page_manager.h"
#include "game/opponent/opponent_styles.h"
#include "game/profile/avatars.h"

namespace game {

namespace {

// Each list gives the order in which a button steps. The card and board lists must hold every look
// that PlayerPrefs can draw, since a current value outside its list leaves the button without
// effect.
constexpr std::array<std::string_view, 4> kCardColors{"Blue", "Red", "Gold", "Black"};
constexpr std::array<std::string_view, 5> kBgColors{"Green", "Blue", "Red", "Gold", "Black"};
constexpr std::array<std::string_view, 5> kBoardColors{"Brown", "Blue", "Red", "Gold", "Black"};

// The last entry wraps to the first: card colour "Gold" gives "Black", and "Black" gives "Blue". A
// value outside the cycle gives nullopt, and the button then leaves the store alone; the
// background can meet this, as it is read unchecked.
template <std::size_t N>
std::optional<std::string> NextInCycle(const std::array<std::string_view, N>& cycle, std::string_view value) {
  const auto at = std::find(cycle.begin(), cycle.end(), value);
  if (at == cycle.end()) return std::nullopt;
  const auto next = std::next(at) == cycle.end() ? cycle.begin() : std::next(at);
  return std::string(*next);
}

}  // namespace

// The two-way switches have an answer for unknown values too: an empty length gives "51", and a
// volume of 5 gives 0.
std::string NextCardStyle(std::string_view style) { return style == "New" ? "Classic" : "New"; }
std::string NextGameLenght(std::string_view lenght) { return lenght == "51" ? "101" : "51"; }
int NextGameDif(int dif) { return NextStyle(dif).storedId; }
std::string NextLanguage(std::string_view language) { return language == "TR" ? "ENG" : "TR"; }
int NextVolume(int volume) { return volume != 0 ? 0 : 1; }
std::optional<std::string> NextCardColor(std::string_view color) { return NextInCycle(kCardColors, color); }
std::optional<std::string> NextBgColor(std::string_view color) { return NextInCycle(kBgColors, color); }
std::optional<std::string> NextBoardColor(std::string_view color) { return NextInCycle(kBoardColors, color); }

namespace {
// The typed text as a name: control characters dropped, at most the longest name, spaces trimmed.
std::string CleanName(std::string_view typed) {
  std::string clean;
  std::size_t characters = 0;
  for (const std::string& character : engine::SplitCharacters(typed)) {
    if (engine::IsControlCharacter(character)) continue;
    // Checked after control characters are skipped, so those use up none of the limit.
    if (characters == GeneralGameSettings::kLongestName) break;
    clean += character;
    ++characters;
  }
  // Trimming follows the cut, so two leading spaces cost an overlong name two characters at its
  // end.
  return std::string(engine::Trim(clean));
}
}  // namespace

// Nullopt covers both a name that is too short and one that is unchanged; DisplayNameTooShort
// tells the first case apart.
std::optional<std::string> AcceptedDisplayName(std::string_view typed, std::string_view stored) {
  const std::string name = CleanName(typed);
  if (engine::CountCharacters(name) < GeneralGameSettings::kShortestName || name == stored) return std::nullopt;
  return name;
}

// An empty field, or one with only spaces, is not too short: it means the player keeps the current
// name.
bool DisplayNameTooShort(std::string_view typed) {
  const std::size_t characters = engine::CountCharacters(CleanName(typed));
  return characters > 0 && characters < GeneralGameSettings::kShortestName;
}

void GeneralGameSettings::SettingsToggle() { StartRoutine(SettingsPopupToggle()); }

engine::Routine GeneralGameSettings::SettingsPopupToggle() {
  // With either node missing the routine is empty, so the popup neither opens nor closes.
  if (!settingPopup || !settingBlack) return {};
  popup::Steps steps;
  // Runs on opening only. ApplyButton relies on this: it starts the closing first and reads the
  // typed name afterwards.
  steps.opening = [this] {
    ClearTypedName();
    ShowNameRule(false);
    ShowSoundButton(Prefs().GetGameVolume() != 0);
    SettingsTranslations();
  };
  return popup::Toggle(Tw(), settingBlack, settingPopup, popup::kLobby, std::move(steps));
}

void GeneralGameSettings::CardStyleButton() {
  Prefs().SetCardStyle(NextCardStyle(Prefs().GetCardStyle()));
  CardStyleDemons();
}

void GeneralGameSettings::GameLenghtButton() {
  Prefs().SetGameLenght(NextGameLenght(Prefs().GetGameLenght()));
  GameLenghtDemons();
}

void GeneralGameSettings::GameDifButton() {
  Prefs().SetGameDif(NextGameDif(Prefs().GetGameDif()));
  GameDifDemons();
}

void GeneralGameSettings::CardColorButton() {
  const auto next = NextCardColor(Prefs().GetCardColor());
  if (!next) return;
  Prefs().SetCardColor(*next);
  CardColorDemons();
}

void GeneralGameSettings::BgColorButton() {
  const auto next = NextBgColor(Prefs().GetGameBg());
  if (!next) return;
  Prefs().SetGameBg(*next);
  BgColorDemons();
}

void GeneralGameSettings::BoardColorButton() {
  const auto next = NextBoardColor(Prefs().GetBoardTheme());
  if (!next) return;
  Prefs().SetBoardTheme(*next);
  BoardColorDemons();
}

void GeneralGameSettings::LanguageButton() {
  // Stored before the texts are redrawn, because PlayerPrefs::Turkish reads the stored value.
  Prefs().SetGameLanguage(NextLanguage(Prefs().GetGameLanguage()));
  ShowLanguageButton();
  SettingsTranslations();
  TellLanguageChanged(GetScreen());
}

void GeneralGameSettings::SoundButton() {
  const int volume = NextVolume(Prefs().GetGameVolume());
  Prefs().SetGameVolume(volume);
  ShowSoundButton(volume != 0);
}

void GeneralGameSettings::AvatarButton() {
  if (auto* avatars = TryGet<AvatarManager>()) avatars->AvatarPopupToggle();
}

void GeneralGameSettings::ApplyButton() {
  // Every option is stored already; only the name waits for the player to make it long enough.
  if (DisplayNameTooShort(TypedName())) {
    ShowNameRule(true);
    return;
  }
  StartRoutine(SettingsPopupToggle());
  ChangeDisplayName();
  // Comes after the name is stored, so the lobby can show the new one.
  if (auto* landing = TryGet<LandingPageManager>()) {
    landing->SetPlayerAvatarLanding();
    landing->SetPlayerNameLanding();
  }
}

void GeneralGameSettings::TutorialButton() { Eng().LoadScreen("Tutorial"); }

void GeneralGameSettings::ResetEverythingButton() {
  StartRoutine(SettingsPopupToggle());
  // Kept before RestartThemes overwrites it, so the screen is told only of a real change, such as
  // "ENG" becoming "TR" on a Turkish device.
  const std::string language = Prefs().GetGameLanguage();
  Prefs().RestartThemes(engine::IsTurkish(Eng().Device().systemLanguage));
  // The popup shrinks with the old values; the lobby behind it speaks the language at once.
  if (Prefs().GetGameLanguage() != language) TellLanguageChanged(GetScreen());
}

engine::Node* GeneralGameSettings::NameField() const {
  return playerName ? playerName->Child("NameInput") : nullptr;
}

// A missing node reads as empty text, which ApplyButton treats as no new name.
std::string GeneralGameSettings::TypedName() const {
  engine::Node* field = NameField();
  engine::Node* typed = field ? field->Child("Area/Txt") : nullptr;
  return typed && typed->text ? typed->text->text : std::string();
}

void GeneralGameSettings::ChangeDisplayName() {
  if (const auto name = AcceptedDisplayName(TypedName(), Prefs().GetPlayerName())) Prefs().SetPlayerName(*name);
}

void GeneralGameSettings::ClearTypedName() {
  engine::Node* field = NameField();
  if (!field) return;
  // The text is held twice, as the field's value and as the shown node that TypedName reads; both
  // must be emptied or the old name would linger in one of them.
  if (field->textField) field->textField->value.clear();
  SetText(field->Child("Area/Txt"), "");
  if (engine::Node* hint = field->Child("Area/Placeholder")) hint->SetActive(true);
}

}  // namespace game
