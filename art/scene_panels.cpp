// Popup panels and their furniture: the title ribbon, option tiles, the text field, avatar frames.

#include "art/scene_panels.h"

#include <cmath>

#include "art/scene_draw.h"
#include "art/scene_parts.h"

namespace art::scene {

// Paints from the shadow up to the fine inner line. `header` is the height of the blue title strip
// in pixels; zero or less leaves it out and shades the top of the cream instead.
void PaintPanel(cairo_t* cr, double w, double h, double header) {
  // The margins are 20 at the sides, 12 above and 34 below, where the shadow needs the most room.
  // A 980 x 1560 sprite therefore holds a 940 x 1514 panel.
  const double px = 20, py = 12, pw = w - 40, ph = h - py - 34, radius = 56;
  DropShadow(cr, px + 8, py + 20, pw - 16, ph - 8, radius, 18, kBlack.WithAlpha(0.5));

  // The cream area lies 24 inside the frame. Taking the same 24 off the radius, 56 to 32, keeps
  // the corners concentric and the frame equally wide all the way round.
  const double in = 24, ix = px + in, iy = py + in, iw = pw - 2 * in, ih = ph - 2 * in, ir = radius - in;
  // The navy frame, lit from above, with a gold line running round it. Only the ring is filled:
  // the cream covers the middle anyway, and big fills are what cost time here.
  RoundedRect(cr, px, py, pw, ph, radius);
  // The hole is one pixel smaller on each side than the cream, so the frame runs slightly beneath
  // it and no hairline gap opens at the joint.
  RoundedRect(cr, ix + 1, iy + 1, iw - 2, ih - 2, ir);
  // With the even-odd rule the area inside both rectangles counts twice and stays empty, whichever
  // way the paths run. The winding rule is put back straight after, because later fills on this
  // context expect it.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SourceLinear(cr, 0, py, 0, py + ph, {{0, Rgba::Hex(0x3a5894)}, {0.5, Rgba::Hex(0x243a6a)}, {1, Rgba::Hex(0x131f3e)}});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundedRect(cr, px + 2, py + 2, pw - 4, ph - 4, radius - 2);
  SourceLinear(cr, 0, py, 0, py + ph, {{0, kWhite.WithAlpha(0.45)}, {0.3, kWhite.WithAlpha(0.08)}, {1, kWhite.WithAlpha(0.02)}});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, px, py, pw, ph, radius);
  SetColor(cr, Rgba::Hex(0x0a1124));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The gold line is centred 11 pixels in, about the middle of the 24-pixel frame, and its radius
  // shrinks by the same 11 to follow the corners.
  RoundedRect(cr, px + 11, py + 11, pw - 22, ph - 22, radius - 11);
  SourceGold(cr, py, py + ph);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);

  RoundedRect(cr, ix, iy, iw, ih, ir);
  SourceLinear(cr, 0, iy, 0, iy + ih, {{0, Rgba::Hex(0xfffbef)}, {0.6, kCream}, {1, kCreamDeep}});
  cairo_fill(cr);
  // Drawn one pixel outside the cream, this line covers the joint between cream and frame.
  RoundedRect(cr, ix - 1, iy - 1, iw + 2, ih + 2, ir + 1);
  SetColor(cr, Rgba::Hex(0x0a1124, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // The header and shade are plain rectangles; the clip gives them the cream's rounded top
  // corners.
  cairo_save(cr);
  RoundedRect(cr, ix, iy, iw, ih, ir);
  cairo_clip(cr);
  // Tracks where the free cream begins, so the inner line fits either layout. With a header of 120
  // it moves from 36 to 36 + 120 + 3 = 159, just below the gold strip.
  double bodyTop = iy;
  if (header > 0) {
    cairo_rectangle(cr, ix, iy, iw, header);
    SourceLinear(cr, 0, iy, 0, iy + header, {{0, Rgba::Hex(0x4a70b4)}, {0.55, Rgba::Hex(0x2c4a86)}, {1, Rgba::Hex(0x203a70)}});
    cairo_fill(cr);
    cairo_rectangle(cr, ix, iy, iw, header * 0.55);
    SourceLinear(cr, 0, iy, 0, iy + header * 0.55, {{0, kWhite.WithAlpha(0.22)}, {1, kWhite.WithAlpha(0)}});
    cairo_fill(cr);
    cairo_rectangle(cr, ix, iy + header, iw, 24);
    SourceLinear(cr, 0, iy + header, 0, iy + header + 24, {{0, kNavy.WithAlpha(0.3)}, {1, kNavy.WithAlpha(0)}});
    cairo_fill(cr);
    // The strip straddles the header's lower edge, three pixels to each side, and must follow the
    // shadow so that it lies on top of it.
    cairo_rectangle(cr, ix, iy + header - 3, iw, 6);
    SourceGold(cr, iy + header - 3, iy + header + 3);
    cairo_fill(cr);
    bodyTop = iy + header + 3;
  } else {
    cairo_rectangle(cr, ix, iy, iw, 28);
    SourceLinear(cr, 0, iy, 0, iy + 28, {{0, kNavy.WithAlpha(0.28)}, {1, kNavy.WithAlpha(0)}});
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // A fine inner line keeps the cream area from looking bare.
  const double lm = 14;
  // The height is measured from `bodyTop` to the cream's bottom, less a margin of 14 at both ends.
  // In the 980 x 1560 panel that is 1502 - 159 - 28 = 1315. The header must leave enough room to
  // keep this positive.
  RoundedRect(cr, ix + lm, bodyTop + lm, iw - 2 * lm, iy + ih - bodyTop - 2 * lm, std::max(10.0, ir));
  SetColor(cr, Rgba::Hex(0xd8c08a, 0.65));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

namespace {

// Drawn in 720 x 150 design units and stretched to the sprite, so a sprite of other proportions
// distorts the ribbon. The tails come first because the band has to cover their inner ends.
void PaintRibbon(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 720, h / 150);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  DropShadow(cr, 60, 46, 600, 84, 30, 12, kBlack.WithAlpha(0.35));
  const Rgba outline = Rgba::Hex(0x4e0a0c);
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    // The second pass mirrors the left tail about the middle: x becomes 720 - x, so the outer edge
    // at 10 lands at 710.
    if (side == 1) {
      cairo_translate(cr, 720, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 10, 46);
    cairo_line_to(cr, 156, 46);
    cairo_line_to(cr, 156, 128);
    cairo_line_to(cr, 10, 128);
    cairo_line_to(cr, 44, 87);
    cairo_close_path(cr);
    SourceLinear(cr, 0, 46, 0, 128, {{0, Rgba::Hex(0xc0302c)}, {1, Rgba::Hex(0x7c1216)}});
    cairo_fill_preserve(cr);
    SetColor(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 54);
    cairo_line_to(cr, 148, 54);
    cairo_move_to(cr, 24, 120);
    cairo_line_to(cr, 148, 120);
    SetColor(cr, kGold.WithAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dark triangle is the fold where the tail turns behind the band. It starts at x = 104,
    // the band's own left edge, so moving one means moving the other.
    cairo_move_to(cr, 104, 110);
    cairo_line_to(cr, 156, 128);
    cairo_line_to(cr, 156, 100);
    cairo_close_path(cr);
    SetColor(cr, Rgba::Hex(0x5a0a0e));
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // The inset moves the top and bottom by its full amount but the sides by only 0.3 of it: 9 gives
  // 9 and 2.7. Both long edges arch by the same 12 units, from 20 up to 8 and from 112 up to 100,
  // so the band keeps a height of 92 at an inset of 0.
  auto band = [&](double inset) {
    cairo_move_to(cr, 104 + inset * 0.3, 20 + inset);
    cairo_curve_to(cr, 280, 4 + inset, 440, 4 + inset, 616 - inset * 0.3, 20 + inset);
    cairo_line_to(cr, 616 - inset * 0.3, 112 - inset);
    cairo_curve_to(cr, 440, 96 - inset, 280, 96 - inset, 104 + inset * 0.3, 112 - inset);
    cairo_close_path(cr);
  };
  band(0);
  SourceLinear(cr, 0, 8, 0, 112, {{0, Rgba::Hex(0xff6f5e)}, {0.45, Rgba::Hex(0xe2332c)}, {1, Rgba::Hex(0xa11a1c)}});
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  band(9);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 116, 24);
  cairo_curve_to(cr, 280, 9, 440, 9, 604, 24);
  cairo_line_to(cr, 604, 52);
  cairo_curve_to(cr, 440, 40, 280, 40, 116, 52);
  cairo_close_path(cr);
  SourceLinear(cr, 0, 10, 0, 52, {{0, kWhite.WithAlpha(0.35)}, {1, kWhite.WithAlpha(0.03)}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintOptionRow(cairo_t* cr, double w, double h) {
  const double x = 8, y = 6, bw = w - 16, bh = h - 22, r = 30;
  DropShadow(cr, x + 4, y + 10, bw - 8, bh, r, 8, kBlack.WithAlpha(0.28));
  // The grey shape is 6 pixels taller than the white face laid over it, and the strip left showing
  // gives the tile its thickness. At a height of 170 the face ends at 154 and the grey at 160,
  // leaving 10 for the shadow.
  RoundedRect(cr, x, y, bw, bh + 6, r);
  SetColor(cr, Rgba::Hex(0xb3bfd0));
  cairo_fill(cr);
  RoundedRect(cr, x, y, bw, bh, r);
  SourceLinear(cr, 0, y, 0, y + bh, {{0, kWhite}, {1, Rgba::Hex(0xe6ecf3)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xc2cddb));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, x + 4, y + 4, bw - 8, bh * 0.45, r - 4);
  SourceLinear(cr, 0, y, 0, y + bh * 0.45, {{0, kWhite.WithAlpha(0.9)}, {1, kWhite.WithAlpha(0)}});
  cairo_fill(cr);
}

void PaintTextField(cairo_t* cr, double w, double h) {
  const double x = 5, y = 5, fw = w - 10, fh = h - 10, r = 26;
  RoundedRect(cr, x, y + 2, fw, fh, r);
  SetColor(cr, kWhite.WithAlpha(0.6));
  cairo_fill(cr);
  RoundedRect(cr, x, y, fw, fh, r);
  SourceLinear(cr, 0, y, 0, y + fh, {{0, Rgba::Hex(0xf4f6f9)}, {0.3, kWhite}, {1, kWhite}});
  cairo_fill(cr);
  // The shade darkens the top of the field, so it looks sunken. The border is stroked last to
  // cover the edges of the layers beneath.
  RoundedRect(cr, x, y, fw, fh, r);
  InsetShade(cr, y, 18, kNavy.WithAlpha(0.22));
  RoundedRect(cr, x, y, fw, fh, r);
  SetColor(cr, Rgba::Hex(0x8d9bb2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The middle stays transparent so that a picture can show through. At 250 x 250 the gold ring runs
// from a radius of 110 to 123.
void PaintAvatarFrame(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2, outer = std::min(w, h) / 2 - 2, inner = outer - 13;
  // The shadow is a stroked ring too, since a filled disc would darken the opening.
  CirclePath(cr, c, cy + 3, outer - 5);
  SetColor(cr, kBlack.WithAlpha(0.35));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  CirclePath(cr, c, cy, outer);
  CirclePath(cr, c, cy, inner);
  // Two circles under the even-odd rule leave only the ring between them to be filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SourceLinear(cr, c - outer, cy - outer, c + outer, cy + outer,
               {{0, Rgba::Hex(0xfff6c8)}, {0.25, Rgba::Hex(0xf4b936)}, {0.5, Rgba::Hex(0xffe58a)},
                {0.75, Rgba::Hex(0xd48a1a)}, {1, Rgba::Hex(0x9c5a0c)}});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 2);
  // Each line is 2 wide and set one pixel into the ring, so it ends flush with the ring's edge:
  // 121 to 123 outside and 110 to 112 inside.
  for (const double r : {outer - 1, inner + 1}) {
    CirclePath(cr, c, cy, r);
    SetColor(cr, kBronze);
    cairo_stroke(cr);
  }
  cairo_new_sub_path(cr);
  // A highlight on the upper left, from about 189 to 288 degrees, as angles run clockwise with y
  // pointing down. The 6.5 is half the ring's width of 13 and keeps the arc on its centre line.
  cairo_arc(cr, c, cy, outer - 6.5, M_PI * 1.05, M_PI * 1.6);
  SetColor(cr, kWhite.WithAlpha(0.7));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void PaintAvatarCell(cairo_t* cr, double w, double h) {
  // The square is 18 smaller than the sprite but starts at (8, 6), which leaves more room below it
  // for the shadow: 12 against 6 in a 200 x 200 sprite.
  const double x = 8, y = 6, s = std::min(w, h) - 18, r = 30;
  DropShadow(cr, x + 3, y + 8, s - 6, s - 4, r, 7, kBlack.WithAlpha(0.28));
  RoundedRect(cr, x, y, s, s, r);
  SourceLinear(cr, 0, y, 0, y + s, {{0, Rgba::Hex(0xfffdf6)}, {1, Rgba::Hex(0xeee0c0)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xcdb27a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedRect(cr, x + 4, y + 4, s - 8, s - 8, r - 4);
  SetColor(cr, kWhite.WithAlpha(0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void PaintCheck(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2 - 2, r = std::min(w, h) / 2 - 5;
  DropShadow(cr, c - r + 2, cy - r + 4, 2 * r - 4, 2 * r - 2, r, 4, kBlack.WithAlpha(0.4));
  CirclePath(cr, c, cy, r);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  // The green disc is 5 smaller in radius than the white one, and the difference forms the white
  // rim.
  CirclePath(cr, c, cy, r - 5);
  SourceLinear(cr, 0, cy - r, 0, cy + r, {{0, Rgba::Hex(0x8be85a)}, {1, Rgba::Hex(0x23891a)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, c, cy - r * 0.42);
  cairo_scale(cr, 1.5, 0.8);
  // The gloss goes on before the tick, which keeps the tick pure white.
  Glow(cr, 0, 0, r * 0.45, kWhite.WithAlpha(0.5));
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto mark = [&] {
    cairo_move_to(cr, c - r * 0.42, cy + r * 0.02);
    cairo_line_to(cr, c - r * 0.12, cy + r * 0.32);
    cairo_line_to(cr, c + r * 0.46, cy - r * 0.3);
  };
  cairo_set_line_width(cr, r * 0.26);
  // The first pass draws the tick two pixels lower in dark green as its shadow. The line width set
  // above serves both passes.
  cairo_save(cr);
  cairo_translate(cr, 0, 2);
  mark();
  SetColor(cr, Rgba::Hex(0x135c0e, 0.6));
  cairo_stroke(cr);
  cairo_restore(cr);
  mark();
  SetColor(cr, kWhite);
  cairo_stroke(cr);
}

}  // namespace

// The three panels differ only in size and share a header of 120. The ribbon's 720 x 150 equals
// its design size, so it is painted unscaled there.
void AddPanels(Catalog& catalog) {
  catalog.Add("UI/PanelLarge", {980, 1560}, [](cairo_t* cr, double w, double h) { PaintPanel(cr, w, h, 120); });
  catalog.Add("UI/PanelMedium", {900, 1000}, [](cairo_t* cr, double w, double h) { PaintPanel(cr, w, h, 120); });
  catalog.Add("UI/PanelSmall", {880, 620}, [](cairo_t* cr, double w, double h) { PaintPanel(cr, w, h, 120); });
  catalog.Add("UI/PanelHeader", {720, 150}, PaintRibbon);
  catalog.Add("UI/OptionRow", {440, 170}, PaintOptionRow);
  catalog.Add("UI/TextField", {620, 110}, PaintTextField);
  catalog.Add("UI/AvatarFrame", {250, 250}, PaintAvatarFrame);
  catalog.Add("UI/AvatarCell", {200, 200}, PaintAvatarCell);
  catalog.Add("UI/Check", {80, 80}, PaintCheck);
}

}  // namespace art::scene
