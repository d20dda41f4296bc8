#pragma once
// Small helpers for the screen builders: pictures, labels, plain rectangles and buttons placed in
// world units (the reference screen is 5.625 x 10 units, origin at the centre, y up).

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/resources.h"

namespace engine::build {

inline constexpr float kScreenWidth = 5.625f;
inline constexpr float kScreenHeight = 10.f;
// Converts reference pixels to world units.
inline constexpr float Px(float pixels) { return pixels / kPixelsPerUnit; }

// A picture at its natural size.
engine::Node& Picture(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                      float x, float y);
// A picture drawn at a given size in reference pixels, whether or not its sprite is painted yet.
engine::Node& SizedPicture(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                           float widthPx, float heightPx, float x, float y);
// A plain coloured rectangle (a dimmer, a background).
engine::Node& Solid(engine::Node& parent, std::string name, engine::Color color, float w, float h, float x = 0,
                    float y = 0);
// A text label; `size` in reference pixels, `width` in world units for its alignment box.
engine::Node& Label(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                    float x, float y, float width = 4.f, bool bold = true);
// A label with a darker "Sub" shadow child under it, as many of the game's labels have.
engine::Node& ShadowLabel(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                          float x, float y, float width = 4.f);
// Makes a node a button of its current size.
void MakeButton(engine::Node& node, std::function<void()> onClick);
// An empty node that only groups and places its children.
engine::Node& Group(engine::Node& parent, std::string name, float x = 0, float y = 0);
// A full-screen dimmer that swallows touches, hidden until its popup opens.
engine::Node& Dimmer(engine::Node& parent, std::string name, float alpha = 0.7f);

}  // namespace engine::build
