/*
 * PaintMaterial lays a vertical gradient, then wood fibres or leather pebbles as the finish asks,
 * then a fading highlight over the upper half. Its `keepOut` box is handed down to the grain
 * helpers, which skip work inside it. StrokeTrim and StrokeStitches work differently: the caller
 * first builds a path on the context, and they use it up. The colours come from the table that
 * BoardMaterials returns.
 */
#include "art/profile_material.h"

#include <cmath>

#include "art/profile_draw.h"

namespace art::profile {
namespace {

const Rgba kGoldLight = Rgba::Hex(0xFFE9A8);
const Rgba kGoldDark = Rgba::Hex(0x9C6A1A);

// Long wavy fibres across the board, darker and lighter ones.
void PaintWoodGrain(cairo_t* cr, const Material& m, double x, double y, double w, double h,
                    double scale, Box keepOut) {
  // Both counts follow the size over `scale`, with a floor for small boards: 972 by 300 at scale 1
  // gives 42 fibres of 4 segments, each 243 wide.
  const int lines = std::max(6, static_cast<int>(h / (7 * scale)));
  const int segments = std::max(2, static_cast<int>(w / (200 * scale)));
  // Tests a whole segment at the fibre's resting height, so a segment that sticks out at either
  // side of the box is still drawn in full. A box of no width hides nothing.
  const auto hidden = [&](double x0, double x1, double atY) {
    return keepOut.w > 0 && atY > keepOut.y && atY < keepOut.y + keepOut.h && x0 >= keepOut.x &&
           x1 <= keepOut.x + keepOut.w;
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Fibres are stroked in a few batches of like colour and width; one stroke per fibre is slow.
  // Gentle curves need little flattening precision, which keeps the strokes cheap.
  cairo_save(cr);
  cairo_set_tolerance(cr, 0.5);
  struct Batch {
    Rgba color;
    double width;
  };
  const Batch batches[] = {{m.base.Shade(-0.5).WithAlpha(0.16), 1.0},
                           {m.base.Shade(-0.55).WithAlpha(0.26), 2.4},
                           {m.base.Shade(0.35).WithAlpha(0.16), 1.6},
                           {m.base.Shade(-0.4).WithAlpha(0.1), 7}};
  for (int b = 0; b < 4; ++b) {
    for (int i = b; i < lines; i += 4) {
      const double y0 = y + h * (i + Jitter(i, 11)) / lines;
      const double amplitude = (1.5 + 4 * Jitter(i, 12)) * scale;
      const double step = w / segments;
      // Segment s ends at this height and the next one starts there. The factor 31 keeps the keys
      // of different fibres apart for up to 31 segments.
      const auto endY = [&](int s) { return y0 + (Jitter(i * 31 + s, 14) - 0.5) * amplitude; };
      bool drawing = false;
      for (int s = 0; s < segments; ++s) {
        const double x0 = x + s * step;
        if (hidden(x0, x0 + step, y0)) {
          drawing = false;
          continue;
        }
        // A new subpath begins after a hidden stretch; without it the curve would run on from the
        // point before the box. Starting at endY(s - 1) puts the fibre where it would have been
        // with no gap.
        if (!drawing) cairo_move_to(cr, x0, s == 0 ? y0 : endY(s - 1));
        drawing = true;
        const double sway = (Jitter(i * 31 + s, 13) - 0.5) * 2 * amplitude;
        cairo_curve_to(cr, x0 + step / 3, y0 + sway, x0 + 2 * step / 3, y0 - sway, x0 + step,
                       endY(s));
      }
    }
    SetColor(cr, batches[b].color);
    cairo_set_line_width(cr, batches[b].width * scale);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Adds a rectangle with the keep-out box cut from it (filled with the even-odd rule).
void RectangleAround(cairo_t* cr, double x, double y, double w, double h, Box keepOut) {
  cairo_rectangle(cr, x, y, w, h);
  if (keepOut.w > 0 && keepOut.h > 0)
    cairo_rectangle(cr, keepOut.x, keepOut.y, keepOut.w, keepOut.h);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// Fine pebbling of leather, painted once into a small repeating cell.
void PaintLeatherGrain(cairo_t* cr, double x, double y, double w, double h, double scale,
                       Box keepOut) {
  const double cell = 36 * scale;
  cairo_pattern_t* pattern = MakeTilePattern(cr, cell, [&](cairo_t* c) {
    for (int i = 0; i < 40; ++i) {
      const double px = cell * Jitter(i, 21), py = cell * Jitter(i, 22);
      EllipsePath(c, px, py, (0.8 + 1.2 * Jitter(i, 23)) * scale, (0.8 + Jitter(i, 24)) * scale);
      SetColor(c, i % 2 == 0 ? Rgba::Hex(0x000000, 0.12) : Rgba::Hex(0xFFFFFF, 0.07));
      cairo_fill(c);
    }
  });
  RectangleAround(cr, x, y, w, h, keepOut);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace

// The table is static, so the painters in the theme art can hold references to its entries after
// registration.
const std::array<Material, 5>& BoardMaterials() {
  static const std::array<Material, 5> kMaterials = {{
      {"Brown", Finish::Wood, Rgba::Hex(0x8E5A2A), kGoldLight, kGoldDark},
      {"Blue", Finish::Leather, Rgba::Hex(0x1F4F9E), kGoldLight, kGoldDark},
      {"Red", Finish::Leather, Rgba::Hex(0xA3212F), kGoldLight, kGoldDark},
      {"Gold", Finish::Leather, Rgba::Hex(0xC48A22), Rgba::Hex(0xFFFBEF), Rgba::Hex(0xE8D6B0)},
      {"Black", Finish::Leather, Rgba::Hex(0x26282F), kGoldLight, kGoldDark},
  }};
  return kMaterials;
}

void PaintMaterial(cairo_t* cr, const Material& m, double x, double y, double w, double h,
                   double scale, Box keepOut) {
  cairo_save(cr);
  RectangleAround(cr, x, y, w, h, keepOut);
  if (m.finish == Finish::Wood) {
    FillVertical3(cr, y, y + h, m.base.Shade(0.22), m.base, m.base.Shade(-0.3), 0.45);
    // Rectangles left on the path would be stroked along with the fibres.
    cairo_new_path(cr);
    PaintWoodGrain(cr, m, x, y, w, h, scale, keepOut);
  } else {
    FillVertical3(cr, y, y + h, m.base.Shade(0.2), m.base, m.base.Shade(-0.32), 0.5);
    cairo_new_path(cr);
    PaintLeatherGrain(cr, x, y, w, h, scale, keepOut);
  }
  // The varnish or lacquer: a bright band across the top that fades out.
  RectangleAround(cr, x, y, w, h * 0.5, keepOut);
  FillVertical3(cr, y, y + h * 0.5, Rgba::Hex(0xFFFFFF, 0.1), Rgba::Hex(0xFFFFFF, 0.26),
                Rgba::Hex(0xFFFFFF, 0), 0.25);
  // cairo_restore does not bring back the path, so it is emptied here for the caller.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void StrokeTrim(cairo_t* cr, const Material& m, double width) {
  // A mid-tone band with a bright core line reads as polished metal piping.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, m.trimDark);
  cairo_set_line_width(cr, width);
  // Keeps the path for the core: at width 5 the light line is 2.25 wide and leaves 1.375 of dark
  // on both sides.
  cairo_stroke_preserve(cr);
  SetColor(cr, m.trimLight);
  cairo_set_line_width(cr, width * 0.45);
  cairo_stroke(cr);
}

void StrokeStitches(cairo_t* cr, const Material& m, double scale) {
  if (m.finish != Finish::Leather) {
    // The path must go even when no seam is drawn, or the caller's next outline would be added to
    // it and this one stroked as trim too.
    cairo_new_path(cr);
    return;
  }
  const double dashes[] = {9 * scale, 6 * scale};
  // Confines the dash to the seam; the trim stroked next would otherwise be dashed.
  cairo_save(cr);
  cairo_set_dash(cr, dashes, 2, 0);
  SetColor(cr, m.trimLight.WithAlpha(0.7));
  cairo_set_line_width(cr, 1.8 * scale);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art::profile
