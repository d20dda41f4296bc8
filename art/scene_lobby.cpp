// The lobby's pictures: the top bar, stat plates and their icons, level badges, bars and the streak flame.

#include <cmath>

#include "art/scene_draw.h"
#include "art/scene_emblems.h"
#include "art/scene_logo.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// The lowest 30 pixels of the sprite hold only the shadow below the bar, so `h` must be well above
// 30. At 300 the bar itself ends at 270, and the gold edge takes the last 7 pixels above that.
void PaintTopBar(cairo_t* cr, double w, double h) {
  const double band = h - 30;
  cairo_rectangle(cr, 0, band, w, 30);
  SourceLinear(cr, 0, band, 0, h, {{0, kBlack.WithAlpha(0.35)}, {1, kBlack.WithAlpha(0)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, band);
  SourceLinear(cr, 0, 0, 0, band,
               {{0, Rgba::Hex(0x0b1430, 0.92)}, {0.6, Rgba::Hex(0x13224a, 0.8)}, {1, Rgba::Hex(0x1a2d5c, 0.72)}});
  cairo_fill(cr);
  // The gloss fades to nothing exactly where its rectangle ends, so no seam shows across the bar.
  cairo_rectangle(cr, 0, 0, w, band * 0.4);
  SourceLinear(cr, 0, 0, 0, band * 0.4, {{0, kWhite.WithAlpha(0.08)}, {1, kWhite.WithAlpha(0)}});
  cairo_fill(cr);
  // The gold edge: bright in the middle, softer at the screen's sides.
  cairo_rectangle(cr, 0, band - 7, w, 7);
  SourceLinear(cr, 0, 0, w, 0,
               {{0, Rgba::Hex(0xb8780f)}, {0.3, Rgba::Hex(0xffd65a)}, {0.5, Rgba::Hex(0xfff2b0)},
                {0.7, Rgba::Hex(0xffd65a)}, {1, Rgba::Hex(0xb8780f)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, band - 7, w, 2);
  SetColor(cr, kWhite.WithAlpha(0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, band, w, 2);
  SetColor(cr, Rgba::Hex(0x3a2304, 0.8));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, band - 4);
  // Flattens a round glow into a streak along the gold edge: at a width of 1080 it reaches 324 to
  // either side but only about 26 up and down.
  cairo_scale(cr, 1, 0.08);
  Glow(cr, 0, 0, w * 0.3, Rgba::Hex(0xfff6d0, 0.8));
  cairo_restore(cr);
}

// A dark plate sunk into the bar, for a number.
void PaintDarkPlate(cairo_t* cr, double w, double h, bool goldEdge) {
  const double x = 5, y = 5, pw = w - 10, ph = h - 10, r = ph * 0.42;
  // The same shape two pixels lower goes first, so a light lip is left along the plate's bottom
  // edge.
  RoundedRect(cr, x, y + 2, pw, ph, r);
  SetColor(cr, kWhite.WithAlpha(0.18));
  cairo_fill(cr);
  RoundedRect(cr, x, y, pw, ph, r);
  SourceLinear(cr, 0, y, 0, y + ph, {{0, Rgba::Hex(0x050a18, 0.85)}, {1, Rgba::Hex(0x18264a, 0.8)}});
  cairo_fill(cr);
  // InsetShade is given no shape of its own, so the path is set again before it; cairo_fill has
  // cleared the previous one.
  RoundedRect(cr, x, y, pw, ph, r);
  InsetShade(cr, y, ph * 0.3, kBlack.WithAlpha(0.45));
  RoundedRect(cr, x, y, pw, ph, r);
  SetColor(cr, goldEdge ? kGold.WithAlpha(0.75) : kWhite.WithAlpha(0.2));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The level bar's shape: a pill inset from the sprite's edge by `in`.
void BarPath(cairo_t* cr, double w, double h, double in) {
  // The corner radius is half the remaining height, which makes the ends semicircles. At 560 x 56
  // with an inset of 7 the pill is 546 x 42 with a radius of 21.
  RoundedRect(cr, in, in, w - 2 * in, h - 2 * in, (h - 2 * in) / 2);
}

// The light pill sits 1.5 pixels further out than the dark one, and that difference is the visible
// rim.
void PaintBarBg(cairo_t* cr, double w, double h) {
  BarPath(cr, w, h, 1.5);
  SetColor(cr, kWhite.WithAlpha(0.22));
  cairo_fill(cr);
  BarPath(cr, w, h, 3);
  SourceLinear(cr, 0, 3, 0, h - 3, {{0, Rgba::Hex(0x040814, 0.92)}, {1, Rgba::Hex(0x1a2850, 0.88)}});
  cairo_fill(cr);
  BarPath(cr, w, h, 3);
  InsetShade(cr, 3, h * 0.4, kBlack.WithAlpha(0.55));
}

// The bright fill, inset inside the background's rim, with slanted bands of light across it.
void PaintBarFill(cairo_t* cr, double w, double h, Rgba top, Rgba mid, Rgba bottom, Rgba edge) {
  // An inset of 7 against the background's 3 leaves 4 pixels of dark track around the fill when
  // the two sprites are stacked.
  const double in = 7, fh = h - 2 * in;
  BarPath(cr, w, h, in);
  SourceLinear(cr, 0, in, 0, h - in, {{0, top}, {0.5, mid}, {1, bottom}});
  cairo_fill(cr);
  cairo_save(cr);
  BarPath(cr, w, h, in);
  cairo_clip(cr);
  // Each band is 18 wide and they repeat every 44, so they never overlap. Starting at -fh puts the
  // first band's top edge at x = 0, which covers the left end. They run the sprite's whole height
  // and rely on the clip to trim them to the pill.
  for (double x = -fh; x < w; x += 44) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + fh, 0);
    cairo_line_to(cr, x + fh + 18, 0);
    cairo_line_to(cr, x + 18, h);
    cairo_close_path(cr);
  }
  SetColor(cr, kWhite.WithAlpha(0.12));
  cairo_fill(cr);
  RoundedRect(cr, in + 8, in + 3, w - 2 * in - 16, fh * 0.4, fh * 0.2);
  SourceLinear(cr, 0, in, 0, in + fh * 0.45, {{0, kWhite.WithAlpha(0.65)}, {1, kWhite.WithAlpha(0.1)}});
  cairo_fill(cr);
  // The clip has to end before the edge is stroked, or the outer half of that line would be cut
  // off.
  cairo_restore(cr);
  BarPath(cr, w, h, in);
  SetColor(cr, edge);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Background and fill are painted together here, so this sprite needs no other beneath it. The
// sparkle positions are shares of the width and height.
void PaintBarEnd(cairo_t* cr, double w, double h) {
  PaintBarBg(cr, w, h);
  PaintBarFill(cr, w, h, Rgba::Hex(0xfff6c0), Rgba::Hex(0xffc938), Rgba::Hex(0xd8860f), Rgba::Hex(0x8a4e0e));
  const double spots[][2] = {{0.12, 0.35}, {0.3, 0.62}, {0.5, 0.3}, {0.69, 0.6}, {0.87, 0.38}};
  for (const auto& s : spots) Sparkle(cr, w * s[0], h * s[1], h * 0.38, kWhite);
}

void PaintLevelUpStar(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2 + 6, r = std::min(w, h) * 0.46;
  Glow(cr, c, cy, r * 1.08, Rgba::Hex(0xfff0a0, 0.6));
  DropShadow(cr, c - r * 0.5, cy - r * 0.3, r, r * 0.9, r * 0.45, r * 0.12, kBlack.WithAlpha(0.25));
  DrawLevelStar(cr, c, cy, r);
  Sparkle(cr, c - r * 0.62, cy - r * 0.58, r * 0.16, kWhite);
  Sparkle(cr, c + r * 0.78, cy - r * 0.12, r * 0.11, kWhite);
  Sparkle(cr, c + r * 0.38, cy + r * 0.62, r * 0.09, kWhite);
}

}  // namespace

// The catalogue gets a name, a reference size and a painter for each sprite. The three level bar
// sprites share 560 x 56 and the insets above, so they line up when stacked; change them together.
void AddLobby(Catalog& catalog) {
  catalog.Add("UI/TopBar", {1080, 300}, PaintTopBar);
  catalog.Add("UI/StatPlate", {320, 110}, [](cairo_t* cr, double w, double h) { PaintDarkPlate(cr, w, h, true); });
  catalog.Add("UI/IconPisti", {80, 80}, [](cairo_t* cr, double w, double h) {
    // The badge's outline reaches 1.015 times its radius: 38 becomes about 38.6, inside the 40
    // available.
    DrawPistiBadge(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, true);
  });
  catalog.Add("UI/IconTrophy", {80, 80}, [](cairo_t* cr, double w, double h) { DrawTrophy(cr, w / 2, h / 2 + 2, h * 0.9); });
  catalog.Add("UI/LevelStar", {140, 140}, [](cairo_t* cr, double w, double h) {
    DropShadow(cr, w * 0.3, h * 0.35, w * 0.4, h * 0.4, w * 0.2, 6, kBlack.WithAlpha(0.3));
    DrawLevelStar(cr, w / 2, h / 2 + 3, std::min(w, h) * 0.48);
  });
  catalog.Add("UI/LevelBarBg", {560, 56}, PaintBarBg);
  catalog.Add("UI/LevelBarFill", {560, 56}, [](cairo_t* cr, double w, double h) {
    PaintBarFill(cr, w, h, Rgba::Hex(0xd4ff8a), Rgba::Hex(0x6ddc32), Rgba::Hex(0x2f9a1c), Rgba::Hex(0x1a5e10));
  });
  catalog.Add("UI/LevelBarEnd", {560, 56}, PaintBarEnd);
  // 240 is the flame's design size, so the scale is 1 at the reference width.
  catalog.Add("UI/WinStreakBadge", {240, 240}, [](cairo_t* cr, double w, double) { DrawFlameBadge(cr, w / 240); });
  catalog.Add("UI/LevelUpStar", {440, 440}, PaintLevelUpStar);
  catalog.Add("UI/LevelBurst", {1000, 1000}, [](cairo_t* cr, double w, double h) {
    // Everything in here must draw on `lc`, the context PaintSmooth passes in, not on the outer
    // `cr`. The rays fade to zero alpha at `r`, so the square sprite shows no hard edge.
    PaintSmooth(cr, w, h, 2.5, [&](cairo_t* lc) {
      const double r = std::min(w, h) / 2;
      Glow(lc, w / 2, h / 2, r * 0.7, Rgba::Hex(0xfff4c0, 0.55));
      PaintRayBurst(lc, w / 2, h / 2, r, 24, Rgba::Hex(0xffffff, 0.7), Rgba::Hex(0xffd860, 0.4));
    });
  });
}

}  // namespace art::scene
