// How the settings popup shows each option: its icon, its value label and the fixed captions.

#include <array>
#include <string>
#include <utility>

#include "game/lobby/general_game_settings.h"
#include "game/opponent/opponent_styles.h"
#include "game/profile/player_profile_manager.h"

namespace game {

namespace {

// Every option icon path starts here, so Icon("GoldBack") gives
// "Images/BigSetting/Icons/GoldBack".
constexpr std::string_view kIcons = "Images/BigSetting/Icons/";
constexpr engine::Color kRuleColor{0.36f, 0.40f, 0.52f, 1};
constexpr engine::Color kRuleWarningColor{0.80f, 0.16f, 0.14f, 1};

using ColourName = std::pair<std::string_view, std::string_view>;
// In each of these tables the first word is the value as it is stored and the second its Turkish
// label. English needs no table, because the stored word itself is the label. Green is listed for
// the background alone and Brown for the board alone.
constexpr std::array<ColourName, 4> kCardColorNames{
    {{"Blue", "Mavi"}, {"Red", "Kırmızı"}, {"Black", "Siyah"}, {"Gold", "Altın"}}};
constexpr std::array<ColourName, 5> kBgColorNames{
    {{"Blue", "Mavi"}, {"Red", "Kırmızı"}, {"Black", "Siyah"}, {"Gold", "Altın"}, {"Green", "Yeşil"}}};
constexpr std::array<ColourName, 5> kBoardColorNames{
    {{"Blue", "Mavi"}, {"Red", "Kırmızı"}, {"Black", "Siyah"}, {"Gold", "Altın"}, {"Brown", "Kahverengi"}}};

// The Turkish name of a colour the option knows; nothing for any other value.
template <std::size_t N>
std::optional<std::string_view> TurkishColour(const std::array<ColourName, N>& names, std::string_view colour) {
  // The comparison is exact, capitals included: "Gold" finds "Altın", "gold" finds nothing.
  for (const auto& [english, turkish] : names) {
    if (english == colour) return turkish;
  }
  return std::nullopt;
}

std::string Icon(std::string_view name) { return std::string(kIcons) + std::string(name); }

}  // namespace

// A missing row is skipped, so callers needn't check theirs. The value is only a view, often of a
// caller's local string, and has to stay alive until this returns.
void GeneralGameSettings::ShowOption(engine::Node* row, std::string_view icon, std::optional<std::string_view> value) {
  if (!row) return;
  SetSprite(row->Child("Icon"), icon);
  // A value with no Turkish name leaves the label as it was.
  if (value) SetText(row->Child("Txt"), *value);
}

// The icon path takes the stored style as it stands, "Classic" giving "ClassicCard", while the
// label treats every value but "Classic" as Modern.
void GeneralGameSettings::CardStyleDemons() {
  const std::string style = Prefs().GetCardStyle();
  const bool classic = style == "Classic";
  ShowOption(cardStyle, Icon(style + "Card"), classic ? Tr("Klasik", "Classic") : Tr("Modern", "Modern"));
}

// For a stored "Red" the icon is "RedBack" and the label "Red", or "Kırmızı" in Turkish. A colour
// missing from the table gives no Turkish label, but the icon is still set from the stored word.
void GeneralGameSettings::CardColorDemons() {
  const std::string colour = Prefs().GetCardColor();
  ShowOption(cardColor, Icon(colour + "Back"),
             Prefs().Turkish() ? TurkishColour(kCardColorNames, colour) : std::optional<std::string_view>(colour));
}

// Here the colour ends the icon's name instead of starting it: "Green" gives "BgGreen". The
// board's icons follow the same pattern with "Board".
void GeneralGameSettings::BgColorDemons() {
  const std::string colour = Prefs().GetGameBg();
  ShowOption(backgroundColor, Icon("Bg" + colour),
             Prefs().Turkish() ? TurkishColour(kBgColorNames, colour) : std::optional<std::string_view>(colour));
}

void GeneralGameSettings::BoardColorDemons() {
  const std::string colour = Prefs().GetBoardTheme();
  ShowOption(boardColor, Icon("Board" + colour),
             Prefs().Turkish() ? TurkishColour(kBoardColorNames, colour) : std::optional<std::string_view>(colour));
}

void GeneralGameSettings::GameLenghtDemons() {
  // Only the long match shows as long: any other stored length plays as the standard one.
  const bool standard = Prefs().GetGameLenght() != "101";
  ShowOption(gameLenght, Icon(standard ? "End51" : "End101"),
             standard ? Tr("Standart", "Normal Game") : Tr("Uzun Oyun", "Long Game"));
}

void GeneralGameSettings::GameDifDemons() {
  // Icon and both names come from one style record, so picture and label can't disagree about the
  // difficulty.
  const OpponentStyle& style = ShownStyle(Prefs().GetGameDif());
  ShowOption(gameDif, Icon(style.icon), Tr(style.turkish, style.english));
}

// The picture shows the language in use, not the one a press would switch to.
void GeneralGameSettings::ShowLanguageButton() {
  SetSprite(languageButton, Tr("Images/BigSetting/ButtonTR", "Images/BigSetting/ButtonENG"));
}

// The state comes from the caller; this one doesn't read the preferences, unlike the option rows.
void GeneralGameSettings::ShowSoundButton(bool on) {
  SetSprite(soundButton,
            on ? "Images/SmallSetting/SmallSettingSoundOn" : "Images/SmallSetting/SmallSettingSoundOff");
}

// Each part reads the preferences afresh, so a new language must be stored before this is called.
// The stored name goes into the placeholder only, and text already typed in the field is not
// touched here.
void GeneralGameSettings::SettingsTranslations() {
  if (engine::Node* field = NameField()) {
    SetText(field->Child("Area/Placeholder"), Prefs().GetPlayerName());
    if (field->textField) field->textField->readOnly = false;
  }
  SetSprite(playerAvatar, AvatarPath(Prefs().GetPlayerAvatar()));
  CardStyleDemons();
  CardColorDemons();
  BgColorDemons();
  BoardColorDemons();
  if (tutorial) SetText(tutorial->Child("Txt"), Tr("Nasıl Oynanır", "Play Tutorial"));
  ShowLanguageButton();
  GameLenghtDemons();
  GameDifDemons();
  SetFixedLabels();
}

// Only the colour changes here; the words of the rule are set by SetFixedLabels.
void GeneralGameSettings::ShowNameRule(bool warn) {
  if (!nameRule || !nameRule->text) return;
  nameRule->text->color = warn ? kRuleWarningColor : kRuleColor;
}

void GeneralGameSettings::SetFixedLabels() {
  SetText(settingTitle, Tr("Ayarlar", "Settings"));
  // The number is taken from kShortestName, now 4, so the sentence follows the constant when it
  // changes.
  const std::string shortest = std::to_string(kShortestName);
  SetText(nameRule, Prefs().Turkish() ? "İsim en az " + shortest + " karakter olmalı"
                                      : "A name needs at least " + shortest + " characters");
  if (apply) SetText(apply->Child("Txt"), Tr("Uygula", "Apply"));
  if (cancel) SetText(cancel->Child("Txt"), Tr("Reset", "Reset"));
  const std::pair<engine::Node*, std::pair<std::string_view, std::string_view>> captions[] = {
      {cardStyle, {"Kart Stili", "Card Style"}},
      {gameLenght, {"Oyun Süresi", "Game Lenght"}},
      {gameDif, {"Oyun Zorluğu", "Game Difficulty"}},
      {cardColor, {"Kart Rengi", "Card Color"}},
      {boardColor, {"Board Rengi", "Board Color"}},
      {backgroundColor, {"Arkaplan Rengi", "Background Color"}},
  };
  // Captions go to "SubTxt" and ShowOption writes the value to "Txt", so neither overwrites the
  // other.
  for (const auto& [row, text] : captions) {
    if (row) SetText(row->Child("SubTxt"), Tr(text.first, text.second));
  }
}

}  // namespace game
