#pragma once
// The lobby screen's parts, one file each: the main view, the settings popup, the avatar popup,
// and the level-up popup with the tutorial offer. Positions are reference pixels from the centre
// of their parent (y up); build::Px turns them into world units.

#include <functional>
#include <string>
#include <string_view>

#include "engine/build.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "game/core/context.h"

namespace game {

namespace build = engine::build;

class LandingPageManager;
class LevelManager;
class GeneralGameSettings;
class AvatarManager;
class StatsManager;
}  // namespace game

namespace game::lobby_ui {

inline constexpr engine::Color kCream{1.f, 0.96f, 0.86f, 1};
inline constexpr engine::Color kGold{1.f, 0.83f, 0.32f, 1};
inline constexpr engine::Color kInk{0.13f, 0.18f, 0.33f, 1};       // dark text on light panels
inline constexpr engine::Color kInkSoft{0.36f, 0.40f, 0.52f, 1};   // captions on light panels
inline constexpr engine::Color kWhite{1, 1, 1, 1};

// A picture placed in reference pixels.
inline engine::Node& PictureAt(engine::Engine& engine, engine::Node& parent, std::string name,
                               std::string_view sprite, float x, float y, float scale = 1) {
  engine::Node& node = build::Picture(engine, parent, std::move(name), sprite, build::Px(x), build::Px(y));
  node.SetLocalScale({scale, scale});
  return node;
}

// A label over its darker "Sub" shadow. The shadow is the label's own child and children draw after
// their parent, so the shadow takes the parent's order and the label the next one.
inline engine::Node& ShadowText(engine::Node& parent, std::string name, std::string text, float size,
                                engine::Color color, float x, float y, float width) {
  engine::Node& label = build::ShadowLabel(parent, std::move(name), std::move(text), size, color, x, y, width);
  const int base = parent.EffectiveOrder();
  label.order = base + 1;
  if (engine::Node* shadow = label.Child("Sub")) shadow->order = base;
  return label;
}

// Drawing orders of the popups within their layer: each popup draws above the ones before it,
// with its labels one order above its pictures.
inline constexpr int kSettingsOrder = 10;
inline constexpr int kStatsOrder = 15;
inline constexpr int kAvatarsOrder = 20;
inline constexpr int kTutorialOfferOrder = 30;
inline constexpr int kLevelUpOrder = 40;

// The cream body of the settings panel inside its fine inner line, in reference pixels from the
// panel's centre: every row of the popup keeps within it, with a margin.
struct PanelBody {
  float left, right, bottom, top;
};
inline constexpr PanelBody kSettingsBody{-432, 432, -708, 607};
inline constexpr float kSettingsMargin = 12;

// A picture that is a button, with a shadowed label "Txt" over it.
inline engine::Node& TextButton(engine::Engine& engine, engine::Node& parent, std::string name,
                                std::string_view sprite, float x, float y, float textSize,
                                std::function<void()> onClick) {
  engine::Node& button = PictureAt(engine, parent, std::move(name), sprite, x, y);
  ShadowText(button, "Txt", "", textSize, kWhite, 0, build::Px(6), button.size.x);
  build::MakeButton(button, std::move(onClick));
  return button;
}

void BuildMainView(engine::Engine& engine, engine::Node& root, LandingPageManager& landing,
                   LevelManager& level, GeneralGameSettings& settings);
void BuildSettingsPopup(engine::Engine& engine, engine::Node& root, GeneralGameSettings& settings);
void BuildAvatarPopup(engine::Engine& engine, engine::Node& root, AvatarManager& avatars);
void BuildTutorialOffer(engine::Engine& engine, engine::Node& root, LandingPageManager& landing);
void BuildLevelUpPopup(engine::Engine& engine, engine::Node& root, LandingPageManager& landing);
// The lobby's StatsButton and the Statistics popup it opens.
void BuildStatsPopup(engine::Engine& engine, engine::Node& root, StatsManager& stats);

}  // namespace game::lobby_ui
