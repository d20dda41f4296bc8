#include <string>

#include "art/profile_art.h"
#include "art/profile_draw.h"
#include "art/profile_material.h"

namespace art::profile {
namespace {

// The tray a hand of cards lies in: a rail of material around a translucent well.
void PaintCardContainer(cairo_t* cr, double width, double height, const Material& m) {
  cairo_save(cr);
  cairo_scale(cr, width / 1000, height / 330);
  const double x = 14, y = 8, w = 972, h = 300, radius = 78, rail = 30;
  const double ix = x + rail, iy = y + rail, iw = w - 2 * rail, ih = h - 2 * rail;
  const double innerRadius = radius - rail;
  const auto outer = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
  const auto inner = [&](cairo_t* c) { RoundedRect(c, ix, iy, iw, ih, innerRadius); };
  const auto ring = [&](cairo_t* c) {
    outer(c);
    inner(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  };

  BlurredShadow(cr, x, y, w, h, 12, 0, 8, Rgba::Hex(0x000000, 0.55), ring,
                {ix + 40, iy + 40, iw - 80, ih - 80});
  // The well: tinted like the rail and darker than the felt, so cards stand out on it.
  inner(cr);
  SetColor(cr, m.base.Shade(-0.7).WithAlpha(0.4));
  cairo_fill(cr);
  BlurredShadow(cr, ix, iy - 24, iw, 30, 9, 0, 0, Rgba::Hex(0x000000, 0.45),
                [&](cairo_t* c) { RoundedRect(c, ix, iy - 24, iw, 30, innerRadius); });
  PaintShaped(
      cr, ring,
      [&](cairo_t* c) {
        PaintMaterial(c, m, x, y, w, h, 1, {ix + 16, iy + 16, iw - 32, ih - 32});
      },
      true);

  // Lit and shaded edges of the rail, outside and along the well.
  RoundedEdgePath(cr, x + 2, y + 2, w - 4, h - 4, radius - 2, true);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedEdgePath(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5, false);
  SetColor(cr, Rgba::Hex(0x000000, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedEdgePath(cr, ix - 3.5, iy - 3.5, iw + 7, ih + 7, innerRadius + 3.5, false);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.3));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  RoundedRect(cr, x + rail / 2 - 1, y + rail / 2 - 1, w - rail + 2, h - rail + 2,
              radius - rail / 2);
  StrokeStitches(cr, m, 1);
  RoundedRect(cr, x + 5, y + 5, w - 10, h - 10, radius - 5);
  StrokeTrim(cr, m, 2.4);
  RoundedRect(cr, ix - 1, iy - 1, iw + 2, ih + 2, innerRadius + 1);
  StrokeTrim(cr, m, 4.5);
  cairo_restore(cr);
}

// The player's strip: a round socket on the left for the avatar and a long bar for the name.
void PaintPlayerBar(cairo_t* cr, double width, double height, const Material& m) {
  cairo_save(cr);
  cairo_scale(cr, width / 1040, height / 150);
  const double cx = 75, cy = 75, socket = 72;
  const double bx = 44, by = 24, bw = 990, bh = 102;
  const auto bar = [&](cairo_t* c) { RoundedRect(c, bx, by, bw, bh, bh / 2); };
  const auto disc = [&](cairo_t* c) { EllipsePath(c, cx, cy, socket, socket); };
  const auto both = [&](cairo_t* c) {
    bar(c);
    disc(c);
  };
  const auto material = [&](cairo_t* c) { PaintMaterial(c, m, 0, 0, 1040, 150, 0.7); };
  BlurredShadow(cr, 3, 3, 1032, 144, 8, 0, 5, Rgba::Hex(0x000000, 0.5), both);
  PaintShaped(cr, bar, material);
  RoundedEdgePath(cr, bx + 2, by + 2, bw - 4, bh - 4, bh / 2 - 2, true);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.4));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, bx + 9, by + 9, bw - 18, bh - 18, bh / 2 - 9);
  StrokeStitches(cr, m, 0.8);
  bar(cr);
  StrokeTrim(cr, m, 3);

  // The name plate: a recessed darker panel that keeps white text readable on every colour.
  const double px = 162, py = 40, pw = 852, ph = 70;
  RoundedRect(cr, px, py, pw, ph, ph / 2);
  SetColor(cr, Rgba::Hex(0x000000, 0.36));
  cairo_fill(cr);
  RoundedEdgePath(cr, px + 1.5, py + 1.5, pw - 3, ph - 3, ph / 2 - 1.5, true);
  SetColor(cr, Rgba::Hex(0x000000, 0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedEdgePath(cr, px + 0.5, py + 0.5, pw - 1, ph - 1, ph / 2 - 0.5, false);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.25));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // The socket: material and trim round a dark seat; the avatar covers the seat.
  PaintShaped(cr, disc, material);
  EllipsePath(cr, cx, cy, socket - 1.5, socket - 1.5);
  StrokeTrim(cr, m, 3);
  EllipsePath(cr, cx, cy, 66, 66);
  SetColor(cr, m.base.Shade(-0.65));
  cairo_fill(cr);
  EllipsePath(cr, cx, cy, 67, 67);
  StrokeTrim(cr, m, 5);
  cairo_restore(cr);
}

}  // namespace

void AddBoardThemeArt(Catalog& catalog) {
  for (const Material& m : BoardMaterials()) {
    const std::string name(m.name);
    catalog.Add("Images/GameThemes/CardContainer" + name, engine::Vec2{1000, 330},
                [&m](cairo_t* cr, double w, double h) { PaintCardContainer(cr, w, h, m); });
    catalog.Add("Images/GameThemes/PlayerBar" + name, engine::Vec2{1040, 150},
                [&m](cairo_t* cr, double w, double h) { PaintPlayerBar(cr, w, h, m); });
  }
}

}  // namespace art::profile
