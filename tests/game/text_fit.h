#pragma once
// How big a label's letters are drawn: the renderer sets a line that is wider than its box smaller
// until it fits, so a label at an extreme value may keep to its box yet be too small to read. This
// measures the line in the game's font, as the renderer does, at reference pixels.

#include <algorithm>

#include "engine/node.h"
#include "engine/text_layout.h"

namespace game::testing {

class TextFit {
 public:
  bool Ready() const { return !engine::TextFontProblem().has_value(); }

  // The glyph height the label's text is drawn at, in reference pixels, after any shrinking to its
  // box; the label's own size when it fits.
  float ShownSize(const engine::Node& label) const {
    const engine::Text& text = *label.text;
    const double size = static_cast<int>(text.size + 0.5f);
    const double width = engine::TextLayout(text.text, {size, text.bold}, text.align).Advance();
    if (width <= 0) return text.size;
    const float box = label.size.x * 192;  // reference pixels of the box
    if (label.size.x <= 0 || static_cast<float>(width) <= box) return text.size;
    return text.size * box / static_cast<float>(width);
  }

  // How wide the label's line is drawn, in reference pixels before the node's scale: its measured
  // width, or its box when the line is set smaller to fit.
  float DrawnWidth(const engine::Node& label) const {
    const engine::Text& text = *label.text;
    const double size = static_cast<int>(text.size + 0.5f);
    const auto width = static_cast<float>(engine::TextLayout(text.text, {size, text.bold}, text.align).Advance());
    const float box = label.size.x * 192;
    return label.size.x > 0 ? std::min(width, box) : width;
  }
};

}  // namespace game::testing
