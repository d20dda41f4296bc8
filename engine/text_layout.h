#pragma once
// Laying out and drawing text, the one way the game sets type: the scene's labels, the letters the
// art paints and the tutorial's line breaks all go through it. The game's own texts are set in
// DejaVu Sans; whatever that font lacks (a player's name in another script) comes from the other
// fonts the system has, shaped and in its own direction, where the build's text backend can.
//
// Two backends sit behind this header, chosen when the game is built: one on Pango with fontconfig
// (fallback fonts, shaping, bidirectional text) and one on a FreeType face read from DejaVu's own
// file through cairo, for platforms without fontconfig (it sets each character with the font's
// glyph, left to right, and breaks lines at spaces).
//
// Coordinates are those of the cairo context the layout is made for (or device pixels for a layout
// made without one), with the origin on the first line's baseline at its left end, y down.

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

struct TextFont {
  double size = 48;  // em size in the context's units
  bool bold = true;
};

struct TextBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// A stretch of text set in one direction with one font, as the layout shaped it.
struct TextRun {
  std::size_t start = 0;   // bytes into the text
  std::size_t length = 0;  // bytes
  bool rightToLeft = false;
  std::vector<unsigned> glyphs;  // the font's glyph ids, in the order they are drawn
};

class TextLayout {
 public:
  // `text` in `font`. Lines break at '\n' and, when `wrapWidth` > 0, between words wherever a line
  // would pass that width; the lines align among themselves by `align`. With `cr`, the layout is
  // made for that context (its transformation and font options), so it draws there as measured.
  TextLayout(std::string_view text, TextFont font, TextAlign align = TextAlign::Center, double wrapWidth = 0,
             cairo_t* cr = nullptr);
  ~TextLayout();
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;

  // The box the lines take with their line spacing; its width is the advance of the widest line.
  TextBox Logical() const;
  // The box the glyphs' ink covers.
  TextBox Ink() const;
  double Advance() const { return Logical().width; }
  // The font's ascent and descent (both positive) at this size.
  double Ascent() const;
  double Descent() const;

  // The text of each line as broken, without the spaces at the breaks.
  std::vector<std::string> Lines() const;
  // Characters drawn as the missing-glyph box, having no font that covers them.
  int UnknownGlyphs() const;
  std::vector<TextRun> Runs() const;

  // Fills the glyphs with the context's source, the first baseline starting at (x, y).
  void Show(cairo_t* cr, double x, double y) const;
  // Adds the glyphs' outlines to the context's path instead.
  void AddPath(cairo_t* cr, double x, double y) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// "pango" or "freetype", the backend this build sets text with.
std::string_view TextBackendName();

// Why the game's own font cannot be had (a sentence for the log), or nothing when it can.
std::optional<std::string> TextFontProblem();

}  // namespace engine
