/*
 * Builds two composite widgets for a screen: a label over its "Sub" shadow, and a clickable
 * picture with an optional icon on top.
 */
#include "engine/build.h"
#include "game/screens/game_screen_parts.h"

namespace game::game_screen {

namespace build = engine::build;

engine::Node& ShadowText(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                         engine::Color shadow, float x, float y, float width, int order) {
  engine::Node& label = build::ShadowLabel(parent, std::move(name), std::move(text), size, color, x, y, width);
  // The caller passes the shadow's order: with order 5 the shadow draws at 5 and the label at 6,
  // over its own child.
  label.order = order + 1;
  if (engine::Node* sub = label.Child("Sub")) {
    sub->order = order;
    if (sub->text) sub->text->color = shadow;
  }
  return label;
}

engine::Node& PictureButton(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                            float widthPx, float heightPx, float x, float y, std::function<void()> onClick,
                            std::string_view icon, float iconPx) {
  engine::Node& button = SizedPicture(engine, parent, std::move(name), sprite, widthPx, heightPx, x, y);
  build::MakeButton(button, std::move(onClick));
  // The icon is a square of iconPx centred on the button; an empty name adds no child.
  if (!icon.empty()) SizedPicture(engine, button, "Icon", icon, iconPx, iconPx, 0, 0);
  return button;
}

}  // namespace game::game_screen
