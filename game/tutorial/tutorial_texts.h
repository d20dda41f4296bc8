#pragma once
// The tutorial's texts in Turkish and English, one per panel label, and the line breaking that
// makes a long text fit its box, measured in the font it is drawn with (the renderer breaks lines
// only at "\n").

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text_layout.h"

namespace game {

struct TutorialText {
  std::string_view label;  // "state04" for a panel's text, "state19B" for the second text of step 19
  std::string_view turkish;
  std::string_view english;
};

// The text of a label; null for a label the script gives no text.
const TutorialText* FindTutorialText(std::string_view label);

// `text` with some spaces turned into "\n", so that no line is wider than `width` (in the units of
// the font's size) and the lines come out about equally long. A text that fits stays on one line.
std::string BreakLines(std::string_view text, engine::TextFont font, double width);

// `text` broken into lines that fit the label's box at its text size.
std::string FitLabel(const engine::Node& label, std::string_view text);

}  // namespace game
