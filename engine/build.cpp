/*
 * Adds ready-made nodes to a scene tree. Each helper that creates a node hangs it under the given
 * parent and returns it by reference for further changes, while MakeButton alters a node that
 * already exists. The larger helpers build on the smaller ones and then adjust the result.
 * Positions are world units relative to the parent; only sizes given in reference pixels pass
 * through Px.
 */
#include "engine/build.h"

namespace engine::build {

engine::Node& Picture(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                      float x, float y) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({x, y, 0});
  node.image.emplace();
  node.image->sprite = engine.GetResources().Load(sprite);
  node.size = node.image->sprite.size;
  return node;
}

engine::Node& SizedPicture(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                           float widthPx, float heightPx, float x, float y) {
  engine::Node& node = Picture(engine, parent, std::move(name), sprite, x, y);
  // Must come after Picture, which has already set the sprite's natural size.
  node.size = {Px(widthPx), Px(heightPx)};
  return node;
}

engine::Node& Solid(engine::Node& parent, std::string name, engine::Color color, float w, float h, float x, float y) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({x, y, 0});
  node.image.emplace();
  node.image->color = color;
  node.size = {w, h};
  return node;
}

engine::Node& Label(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                    float x, float y, float width, bool bold) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({x, y, 0});
  node.text.emplace();
  node.text->text = std::move(text);
  node.text->size = size;
  node.text->color = color;
  node.text->bold = bold;
  // The box is 1.3 times the text size high: a size of 40 gives 52 reference pixels.
  node.size = {width, Px(size * 1.3f)};
  return node;
}

engine::Node& ShadowLabel(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                          float x, float y, float width) {
  // The text is copied here, not moved, because the shadow below needs it again.
  engine::Node& node = Label(parent, std::move(name), text, size, color, x, y, width);
  // As a child of the label, the shadow moves with it, 3 pixels right and 4 down.
  engine::Node& sub = Label(node, "Sub", text, size, engine::Color{0, 0, 0, 0.45f}, Px(3), Px(-4), width);
  sub.behindParent = true;
  return node;
}

void MakeButton(engine::Node& node, std::function<void()> onClick) {
  // A fresh button replaces an existing one, so a second call drops the earlier handler and state.
  node.button.emplace();
  node.button->onClick = std::move(onClick);
}

engine::Node& Group(engine::Node& parent, std::string name, float x, float y) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({x, y, 0});
  return node;
}

engine::Node& Dimmer(engine::Node& parent, std::string name, float alpha) {
  // Two extra units each way, 7.625 x 12 in all, reach one unit past each screen edge.
  engine::Node& node = Solid(parent, std::move(name), engine::Color{0, 0, 0, alpha}, kScreenWidth + 2, kScreenHeight + 2);
  node.blocksTouches = true;
  node.SetActive(false);
  return node;
}

}  // namespace engine::build
