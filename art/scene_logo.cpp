#include "art/scene_logo.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_parts.h"
#include "engine/text_layout.h"

namespace art::scene {

namespace {

constexpr std::string_view kDottedCapitalI = "\u0130";

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (const char c : word) {
    const bool continuation = (static_cast<unsigned char>(c) & 0xc0) == 0x80;
    if (continuation && !letters.empty()) {
      letters.back() += c;
    } else {
      letters.emplace_back(1, c);
    }
  }
  return letters;
}

// Paints one dot of an İ, given in the letter's own turned frame.
using DotPainter = std::function<void(double x, double y, double radius)>;

// Adds every letter's outline to the path, lifted along the arc and shifted down by `drop`. With
// `eachDot` set it adds nothing but hands each İ's dot to it instead.
void WordPath(cairo_t* cr, const std::vector<std::string>& letters, double cx, double baseline, double size,
              const WordStyle& style, double drop, const DotPainter* eachDot = nullptr) {
  const double tracking = -0.015 * size;
  std::vector<engine::TextLayout> shapes;
  std::vector<double> advances;
  double total = 0;
  for (const std::string& letter : letters) {
    shapes.emplace_back(letter, engine::TextFont{size, true}, engine::TextAlign::Left, 0, cr);
    advances.push_back(shapes.back().Advance());
    total += advances.back() + tracking;
  }
  const engine::TextLayout capitalI("I", {size, true}, engine::TextAlign::Left, 0, cr);
  const engine::TextBox capital = capitalI.Ink();
  const double capitalAdvance = capitalI.Advance();
  total -= tracking;
  const double half = total / 2;
  double x = cx - half;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const double mid = x + advances[i] / 2;
    const double t = half > 0 ? (mid - cx) / half : 0;
    const double lift = style.arc * size * (1 - t * t);
    const double slope = 2 * style.arc * size * t / half;
    const double wobble = (i % 2 == 0 ? -1 : 1) * style.wobble * M_PI / 180;
    cairo_save(cr);
    cairo_translate(cr, mid, baseline - lift + drop);
    cairo_rotate(cr, std::atan(slope) + wobble);
    if (letters[i] == kDottedCapitalI) {
      // The font's dot sits so close that the outline would swallow it; a round dot well above the
      // stem keeps the letter readable as İ, not I.
      const double dot = 0.095 * size;
      const double dx = capital.x - capitalAdvance / 2 + capital.width / 2;
      const double dy = capital.y - 0.15 * size - dot;
      if (eachDot != nullptr) {
        (*eachDot)(dx, dy, dot);
      } else {
        capitalI.AddPath(cr, -capitalAdvance / 2, 0);
        CirclePath(cr, dx, dy, dot);
      }
    } else if (eachDot == nullptr) {
      shapes[i].AddPath(cr, -advances[i] / 2, 0);
    }
    cairo_restore(cr);
    x += advances[i] + tracking;
  }
}

}  // namespace

WordStyle GoldWordStyle() {
  WordStyle s;
  s.faceTop = Rgba::Hex(0xfffbe0);
  s.faceMid = Rgba::Hex(0xffd95c);
  s.faceBottom = Rgba::Hex(0xf09a1a);
  s.outline = Rgba::Hex(0x162447);
  s.rim = Rgba::Hex(0xfff1c4);
  s.side = Rgba::Hex(0xa35a0b);
  return s;
}

void DrawWord(cairo_t* cr, std::string_view word, double cx, double baseline, double size, const WordStyle& style) {
  const std::vector<std::string> letters = SplitLetters(word);
  const double depth = style.depth * size;
  const double outline = style.outlineWidth * size;
  // A few depth copies are enough: the thick outline closes the gaps between them.
  const int outlineSteps = std::max(1, static_cast<int>(std::ceil(depth / outline)));
  const int sideSteps = std::max(1, static_cast<int>(std::ceil(depth / 4)));
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);

  // Silhouette: the depth copies, first with the light rim, then the navy outline on it. The broad
  // strokes hide any coarseness, so their curves may be flattened more loosely (much faster).
  const double tolerance = cairo_get_tolerance(cr);
  cairo_set_tolerance(cr, 0.4);
  for (int k = 0; k <= outlineSteps; ++k) WordPath(cr, letters, cx, baseline, size, style, depth * k / outlineSteps);
  cairo_set_line_width(cr, outline + 0.05 * size);
  SetColor(cr, style.rim);
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, outline);
  SetColor(cr, style.outline);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_set_tolerance(cr, tolerance);

  // The extruded sides.
  for (int k = 1; k <= sideSteps; ++k) WordPath(cr, letters, cx, baseline, size, style, depth * k / sideSteps);
  SourceLinear(cr, 0, baseline - size * 0.75, 0, baseline + depth,
               {{0, style.side.Shade(0.2)}, {1, style.side.Shade(-0.35)}});
  cairo_fill(cr);

  // The face, with a gloss over its upper half and a bright bevel along the top edges.
  WordPath(cr, letters, cx, baseline, size, style, 0);
  const double top = baseline - size * 0.8;
  SourceLinear(cr, 0, top, 0, baseline + size * 0.05,
               {{0, style.faceTop}, {0.45, style.faceMid}, {0.62, style.faceMid.Shade(-0.06)}, {1, style.faceBottom}});
  cairo_fill_preserve(cr);
  // The dots stand above the gradient's range, so each gets its own.
  cairo_path_t* face = cairo_copy_path(cr);
  cairo_new_path(cr);
  const DotPainter shadeDot = [&](double x, double y, double r) {
    CirclePath(cr, x, y, r);
    SourceLinear(cr, 0, y - r, 0, y + r, {{0, style.faceTop}, {0.55, style.faceMid}, {1, style.faceBottom}});
    cairo_fill(cr);
  };
  WordPath(cr, letters, cx, baseline, size, style, 0, &shadeDot);
  cairo_append_path(cr, face);
  cairo_path_destroy(face);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 0.035 * size);
  SourceLinear(cr, 0, top, 0, baseline, {{0, kWhite.WithAlpha(0.85)}, {0.5, kWhite.WithAlpha(0.25)}, {1, kWhite.WithAlpha(0)}});
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - size * 4, top - size, size * 8, size * 1.22);
  SourceLinear(cr, 0, top, 0, top + size * 0.42, {{0, kWhite.WithAlpha(0.4)}, {1, kWhite.WithAlpha(0.08)}});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void PaintRayBurst(cairo_t* cr, double cx, double cy, double radius, int rays, Rgba inner, Rgba outer,
                   double rotation) {
  RaysPath(cr, cx, cy, radius, rays, 0.5, rotation);
  SourceRadial(cr, cx, cy, 0, radius,
               {{0, inner}, {0.4, outer}, {0.75, outer.WithAlpha(outer.a * 0.35)}, {1, outer.WithAlpha(0)}});
  cairo_fill(cr);
}

void PaintLogo(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 820, h / 460);
  DrawMiniCard(cr, {"J", Suit::Hearts}, 290, 170, 160, -20);
  DrawMiniCard(cr, {"10", Suit::Diamonds}, 530, 170, 160, 20);
  DrawMiniCard(cr, {"A", Suit::Spades}, 410, 140, 168, 0);
  DrawWord(cr, "PİŞTİ", 410, 370, 212, GoldWordStyle());
  Sparkle(cr, 112, 214, 30, Rgba::Hex(0xfff6d0));
  Sparkle(cr, 716, 262, 24, Rgba::Hex(0xfff6d0));
  Sparkle(cr, 640, 402, 16, Rgba::Hex(0xfff6d0));
  cairo_restore(cr);
}

void AddLogo(Catalog& catalog) {
  catalog.Add("UI/Logo", {820, 460}, PaintLogo);
  catalog.Add("UI/LogoBurst", {1100, 1100}, [](cairo_t* cr, double w, double h) {
    PaintSmooth(cr, w, h, 2.5, [&](cairo_t* lc) {
      const double c = w / 2, r = std::min(w, h) / 2;
      Glow(lc, c, h / 2, r * 0.8, Rgba::Hex(0xfff0b0, 0.5));
      PaintRayBurst(lc, c, h / 2, r, 20, Rgba::Hex(0xfff2b8, 0.75), Rgba::Hex(0xffc93d, 0.45));
      RaysPath(lc, c, h / 2, r * 0.85, 20, 0.12, M_PI / 20);
      SourceRadial(lc, c, h / 2, 0, r * 0.85, {{0, Rgba::Hex(0xffffff, 0.5)}, {1, Rgba::Hex(0xffe07a, 0)}});
      cairo_fill(lc);
    });
  });
}

}  // namespace art::scene
