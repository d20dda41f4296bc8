// The lobby's main view: the top bar with the player's picture, name and lifetime counts, the level
// widget, the logo, the win-streak badge, the play button and the settings button.

#include "game/lobby/general_game_settings.h"
#include "game/lobby/landing_page_manager.h"
#include "game/profile/level_manager.h"
#include "game/screens/lobby_screen_parts.h"

namespace game::lobby_ui {

namespace build = engine::build;

namespace {

using build::Px;

constexpr engine::Color kStreakShadow{0.36f, 0.05f, 0.02f, 1};
// Numbers keep to the body of their star, clear of its arms and of the bar, and to the flame's
// disc: three digits shrink to fit.
constexpr float kStarLabelPx = 72;
constexpr float kNextStarLabelPx = 64;
constexpr float kNextStarScale = 0.9f;
constexpr float kStreakLabelPx = 136;
constexpr float kStatPlateW = 360;

// A dark plate with an icon and a count label; returns the label.
engine::Node& StatPlate(engine::Engine& engine, engine::Node& bar, std::string name, std::string_view icon,
                        std::string labelName, float x, float y) {
  // Wide enough for a counter's ten digits at a readable size; the number keeps clear of the icon.
  engine::Node& plate = PictureAt(engine, bar, std::move(name), "UI/StatPlate", x, y);
  plate.size = {Px(kStatPlateW), Px(110)};
  PictureAt(engine, plate, "Icon", icon, -kStatPlateW / 2 + 55, 0, 0.9f);
  return ShadowText(plate, std::move(labelName), "0", 50, kCream, Px(48), Px(2), Px(kStatPlateW - 120));
}

void BuildTopBar(engine::Engine& engine, engine::Node& root, LandingPageManager& landing) {
  engine::Node& bar = PictureAt(engine, root, "TopBar", "UI/TopBar", 0, 960 - 150);
  landing.playerPicture = &PictureAt(engine, bar, "playerPicture", "Images/Avatars/1", -395, 0, 0.82f);
  PictureAt(engine, bar, "AvatarFrame", "UI/AvatarFrame", -395, 0, 0.9f);

  engine::Node& name = ShadowText(bar, "PlayerNameTxt", "", 50, kCream, Px(90), Px(62), Px(640));
  name.text->align = engine::TextAlign::Left;
  name.Child("Sub")->text->align = engine::TextAlign::Left;
  landing.playerNameTxt = &name;

  landing.playerPisti = &StatPlate(engine, bar, "PistiPlate", "UI/IconPisti", "playerPisti", -85, -52);
  landing.playerWin = &StatPlate(engine, bar, "WinPlate", "UI/IconTrophy", "playerWin", 285, -52);
}

void BuildLevelWidget(engine::Engine& engine, engine::Node& root, LevelManager& level) {
  engine::Node& widget = build::Group(root, "LevelWidget", 0, Px(960 - 300 - 105));

  engine::Node& bar = build::Group(widget, "levelActiveBar", Px(30), 0);
  PictureAt(engine, bar, "LevelBarBg", "UI/LevelBarBg", 0, 0);
  engine::Node& fill = PictureAt(engine, bar, "levelBar", "UI/LevelBarFill", 0, 0);
  fill.image->fill = 0;
  level.levelActiveBar = &bar;
  level.levelBar = &fill;

  engine::Node& end = PictureAt(engine, widget, "levelEndBar", "UI/LevelBarEnd", 30, 0);
  end.SetActive(false);
  level.levelEndBar = &end;

  engine::Node& next = PictureAt(engine, widget, "levelNextContainer", "UI/LevelStar", 380, 0, kNextStarScale);
  level.levelNextContainer = &next;
  level.levelNext = &ShadowText(next, "levelNext", "2", 40, kWhite, 0, Px(-4), Px(kNextStarLabelPx));

  // The current level's star overlaps the start of the bar.
  engine::Node& star = PictureAt(engine, widget, "LevelStar", "UI/LevelStar", -300, 0, 1.05f);
  level.levelNow = &ShadowText(star, "levelNow", "1", 44, kWhite, 0, Px(-4), Px(kStarLabelPx));
}

void BuildStreakBadge(engine::Engine& engine, engine::Node& root, LandingPageManager& landing) {
  engine::Node& badge = PictureAt(engine, root, "winStreakContainer", "UI/WinStreakBadge", 0, -215, 1.f);
  badge.SetActive(false);
  landing.winStreakContainer = &badge;
  landing.winStreakSubTxt =
      &build::Label(badge, "winStreakSubTxt", "", 78, kStreakShadow, Px(3), Px(-34), Px(kStreakLabelPx));
  landing.winStreakTxt = &build::Label(badge, "winStreakTxt", "", 78, kWhite, 0, Px(-29), Px(kStreakLabelPx));
}

}  // namespace

void BuildMainView(engine::Engine& engine, engine::Node& root, LandingPageManager& landing,
                   LevelManager& level, GeneralGameSettings& settings) {
  engine::Node& bg = build::Picture(engine, root, "landingBg", "UI/FeltBg", 0, 0);
  bg.layer = "Background";
  landing.landingBg = &bg;

  BuildTopBar(engine, root, landing);
  BuildLevelWidget(engine, root, level);
  PictureAt(engine, root, "Logo", "UI/Logo", 0, 215, 0.92f);
  BuildStreakBadge(engine, root, landing);

  engine::Node& play = TextButton(engine, root, "PlayButton", "UI/ButtonPlay", 0, -560, 100,
                                  [&landing] { landing.PlayGameButton(); });
  // The lobby writes the button's word in the stored language when it starts.
  landing.playButtonTxt = play.Child("Txt");

  engine::Node& gear = PictureAt(engine, root, "SettingsButton", "UI/ButtonRound", 540 - 110, -960 + 120);
  PictureAt(engine, gear, "Icon", "UI/IconGear", 0, 0);
  build::MakeButton(gear, [&settings] { settings.SettingsToggle(); });
}

}  // namespace game::lobby_ui
