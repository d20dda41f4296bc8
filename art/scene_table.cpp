// The table's pictures: turn rings and glows, deck edges, the three-card marker and overlay, score
// plates, pişti counters and the pişti celebration badge.

#include <cmath>
#include <string>
#include <string_view>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_emblems.h"
#include "art/scene_logo.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// A countdown ring built from a soft halo, a thick gradient band and a thin highlight, each placed
// relative to `r`. The 12 pixels taken off the radius are the halo's outer room: on the 210 pixel
// sprite `r` is 93 and the halo fades out at 105, exactly the edge.
void PaintCountDown(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 12;
  cairo_rectangle(cr, 0, 0, w, h);
  // Both end stops have zero alpha, so filling the whole rectangle still leaves the middle clear.
  // The 0.55 stop falls at 77 + 0.55 * 28 = 92.4, just under the band at 93, so the halo seems to
  // come from the band.
  SourceRadial(cr, c, cy, r - 16, r + 12,
               {{0, Rgba::Hex(0xfff0a0, 0)}, {0.55, Rgba::Hex(0xffe070, 0.55)}, {1, Rgba::Hex(0xa8ff60, 0)}});
  cairo_fill(cr);
  CirclePath(cr, c, cy, r);
  SourceLinear(cr, c - r, cy - r, c + r, cy + r,
               {{0, Rgba::Hex(0xfff3a0)}, {0.45, Rgba::Hex(0xffc83a)}, {1, Rgba::Hex(0x6fe03a)}});
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // Slightly inside the band's centre line: the highlight covers 90.5 to 92.5 within a band of 89
  // to 97, so it reads as a gleam on it.
  CirclePath(cr, c, cy, r - 1.5);
  SetColor(cr, kWhite.WithAlpha(0.75));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A ring of light: nothing inside `from`, brightest at `peak`, gone again by the sprite's edge.
void PaintLightRing(cairo_t* cr, double w, double h, double from, double peak, Rgba color) {
  // `from` and `peak` are shares of the radius, not pixels, and need 0 <= from < peak < 1 to keep
  // the stops in order. With 0.35 and 0.72 the in-between stops land at 0.535 and 0.86, which bend
  // the falloff so the light gathers near the peak.
  const double c = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  CirclePath(cr, c, cy, r);
  SourceRadial(cr, c, cy, 0, r,
               {{0, color.WithAlpha(0)},
                {from, color.WithAlpha(0)},
                {(from + peak) / 2, color.WithAlpha(color.a * 0.35)},
                {peak, color},
                {(peak + 1) / 2, color.WithAlpha(color.a * 0.3)},
                {1, color.WithAlpha(0)}});
  cairo_fill(cr);
}

// The size is ignored: all geometry is in fixed pixels for the 210 x 290 picture AddTable
// registers, so changing that size means changing these numbers too. The lowest card, at (17, 20),
// ends at 209 and 290.
void PaintDeckStack(cairo_t* cr, double, double) {
  const double cw = 192, ch = 270, r = 14;
  DropShadow(cr, 17, 26, cw, ch - 6, r, 8, kBlack.WithAlpha(0.4));
  // Runs from the lowest card to the top one so that each card covers the one below, leaving a
  // sliver 1.6 pixels wide at the right and 2 pixels high at the bottom.
  for (int k = 5; k >= 0; --k) {
    const double x = 9 + 1.6 * k, y = 10 + 2 * k;
    RoundedRect(cr, x, y, cw, ch, r);
    // Alternate light and shaded edges so each card under the top one shows as a thin line.
    const Rgba face = (k % 2 == 0 ? Rgba::Hex(0xfbf8ef) : Rgba::Hex(0xd9d0bb)).Shade(-0.04 * k);
    SourceLinear(cr, x, 0, x + cw, 0, {{0, face}, {1, face.Shade(-0.08)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Rgba::Hex(0x6f6650, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// Three face-down backs and nothing more: a marker beside the middle counter that the three hidden
// cards lie under the pile. It takes no touch, so it wears no badge that would make it look like a button.
void PaintThreeCardIcon(cairo_t* cr, double w, double h, cards::BackColour back) {
  // Coordinates below are in a 130 x 130 design space, stretched to the requested size.
  cairo_save(cr);
  cairo_scale(cr, w / 130, h / 130);
  DrawMiniCard(cr, {"", Suit::Spades, false, back}, 44, 64, 50, -18);
  DrawMiniCard(cr, {"", Suit::Spades, false, back}, 86, 64, 50, 18);
  // The upright card comes last so that it overlaps both tilted ones, which stand 21 units to
  // either side of it.
  DrawMiniCard(cr, {"", Suit::Spades, false, back}, 65, 58, 50, 0);
  cairo_restore(cr);
}

// The margins are uneven, 12 above and 24 below, because the shadow is set lower than the panel
// and needs the extra room.
void PaintOverlayFrame(cairo_t* cr, double w, double h) {
  const double x = 18, y = 12, fw = w - 36, fh = h - 36, r = 44;
  DropShadow(cr, x + 6, y + 14, fw - 12, fh - 6, r, 14, kBlack.WithAlpha(0.45));
  RoundedRect(cr, x, y, fw, fh, r);
  SourceLinear(cr, 0, y, 0, y + fh, {{0, Rgba::Hex(0x1d2b52, 0.88)}, {1, Rgba::Hex(0x080f22, 0.9)}});
  cairo_fill(cr);
  // The gloss gradient reaches zero alpha just before this shape's lower edge, so no seam shows
  // across the panel.
  RoundedRect(cr, x + 4, y + 4, fw - 8, fh * 0.35, r - 4);
  SourceLinear(cr, 0, y, 0, y + fh * 0.35, {{0, kWhite.WithAlpha(0.1)}, {1, kWhite.WithAlpha(0)}});
  cairo_fill(cr);
  RoundedRect(cr, x, y, fw, fh, r);
  SourceGold(cr, y, y + fh);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // The corner radius shrinks by the same 14 pixels as the inset, which keeps this line parallel
  // to the outer frame around the corners.
  RoundedRect(cr, x + 14, y + 14, fw - 28, fh - 28, r - 14);
  SetColor(cr, kGold.WithAlpha(0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Small diamonds halfway up, centred on the inner line at the left and right. They are painted
  // after it so that they cover it where they meet.
  const double cy = y + fh / 2;
  for (const double cx : {x + 14.0, x + fw - 14}) {
    cairo_move_to(cr, cx, cy - 16);
    cairo_line_to(cr, cx + 8, cy);
    cairo_line_to(cr, cx, cy + 16);
    cairo_line_to(cr, cx - 8, cy);
    cairo_close_path(cr);
    SourceGold(cr, cy - 16, cy + 16);
    cairo_fill(cr);
  }
}

// Layers go from back to front: the gold shape is filled whole and the navy face, inset by 5,
// leaves a gold rim. The inner radii are `r` less their inset, so `r` must stay above 10, which
// means `ph` above about 28; at 110 pixels high `r` is about 34.6.
void PaintScorePlate(cairo_t* cr, double w, double h) {
  const double x = 6, y = 5, pw = w - 12, ph = h - 14, r = ph * 0.36;
  DropShadow(cr, x + 4, y + 6, pw - 8, ph, r, 5, kBlack.WithAlpha(0.4));
  RoundedRect(cr, x, y, pw, ph, r);
  SourceGold(cr, y, y + ph);
  cairo_fill(cr);
  RoundedRect(cr, x + 5, y + 5, pw - 10, ph - 10, r - 5);
  SourceLinear(cr, 0, y, 0, y + ph, {{0, Rgba::Hex(0x2c447a)}, {1, Rgba::Hex(0x101b38)}});
  cairo_fill(cr);
  RoundedRect(cr, x + 5, y + 5, pw - 10, ph - 10, r - 5);
  InsetShade(cr, y + 5, ph * 0.25, kBlack.WithAlpha(0.4));
  RoundedRect(cr, x + 10, y + ph * 0.5, pw - 20, ph * 0.4, r - 10);
  SourceLinear(cr, 0, y + ph * 0.5, 0, y + ph * 0.9, {{0, kWhite.WithAlpha(0)}, {1, kWhite.WithAlpha(0.1)}});
  cairo_fill(cr);
}

void PaintMiddlePlate(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2 - 3, rx = w / 2 - 6, ry = h / 2 - 9;
  // Adds an ellipse whose two radii are both reduced by `shrink` pixels, so rims keep an even
  // width where plain scaling would not: at 180 x 110, oval(11) turns 84 x 46 into 73 x 35. The
  // scale is undone before the caller strokes, or the pen would be flattened too.
  auto oval = [&](double shrink) {
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_scale(cr, 1, (ry - shrink) / (rx - shrink));
    CirclePath(cr, 0, 0, rx - shrink);
    cairo_restore(cr);
  };
  // A dark rim keeps the coin apart from a gold table and gold boards.
  oval(-4);
  SetColor(cr, Rgba::Hex(0x0d1630, 0.9));
  cairo_fill(cr);
  // The coin's thickness: the same oval 5 pixels lower, of which the gold face painted next leaves
  // a brown crescent at the bottom.
  cairo_save(cr);
  cairo_translate(cr, 0, 5);
  oval(0);
  SetColor(cr, Rgba::Hex(0x6b3a06));
  cairo_fill(cr);
  cairo_restore(cr);
  oval(0);
  SourceGold(cr, cy - ry, cy + ry);
  cairo_fill(cr);
  oval(0);
  SetColor(cr, Rgba::Hex(0x6b3a06));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The milled edge of a coin.
  for (int i = 0; i < 48; ++i) {
    // Ticks 7.5 degrees apart, gathered into one path and stroked together. They end at radii 75 x
    // 38, just short of the 73 x 35 recess filled afterwards.
    const double a = 2 * M_PI * i / 48;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, c + (rx - 3) * ca, cy + (ry - 3) * sa);
    cairo_line_to(cr, c + (rx - 9) * ca, cy + (ry - 8) * sa);
  }
  SetColor(cr, Rgba::Hex(0x8a4e0e, 0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  oval(11);
  SourceLinear(cr, 0, cy - ry, 0, cy + ry, {{0, Rgba::Hex(0x4a2603)}, {1, Rgba::Hex(0x8a520e)}});
  cairo_fill(cr);
  oval(11);
  InsetShade(cr, cy - ry + 11, ry * 0.5, kBlack.WithAlpha(0.35));
}

void PaintTakenPlate(cairo_t* cr, double w, double h) {
  const double x = 4, y = 4, pw = w - 8, ph = h - 10, r = 22;
  // Set 2 pixels lower than the plate, this pale shape shows as a lit lower lip; the plate over it
  // is translucent, so it also lightens the plate a little.
  RoundedRect(cr, x, y + 2, pw, ph, r);
  SetColor(cr, kWhite.WithAlpha(0.2));
  cairo_fill(cr);
  RoundedRect(cr, x, y, pw, ph, r);
  SourceLinear(cr, 0, y, 0, y + ph, {{0, Rgba::Hex(0x050a18, 0.82)}, {1, Rgba::Hex(0x1a284c, 0.78)}});
  cairo_fill(cr);
  RoundedRect(cr, x, y, pw, ph, r);
  InsetShade(cr, y, ph * 0.35, kBlack.WithAlpha(0.45));
  RoundedRect(cr, x, y, pw, ph, r);
  SetColor(cr, kWhite.WithAlpha(0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Where a pile of taken cards will lie: a faint dashed outline of a card.
void PaintCardSlot(cairo_t* cr, double w, double h) {
  const double inset = 6, r = 16;
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  SetColor(cr, kBlack.WithAlpha(0.18));
  cairo_fill_preserve(cr);
  const double dash[] = {18, 12};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, kWhite.WithAlpha(0.5));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The dash pattern is part of the context's state, so it is cleared here to keep later strokes
  // solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Adds a closed star outline to the path and leaves the painting to the caller. Even steps are
// tips, odd ones notches, starting straight up; 18 points give a step of 10 degrees. The jitter
// must not let the two meet: for radii 152 and 112 the shortest tip is about 131 and the
// deepest-reaching notch about 118.
void BurstPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, std::uint32_t seed) {
  Scatter scatter(seed);
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + M_PI * i / points;
    const double r = i % 2 == 0 ? outer * scatter.Range(0.86, 1.0) : inner * scatter.Range(0.95, 1.05);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void PaintPistiBadge(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2;
  PaintSmooth(cr, w, h, 4, [&](cairo_t* lc) {
    cairo_translate(lc, c, cy);
    cairo_scale(lc, 1.72, 1);
    Glow(lc, 0, 0, 160, Rgba::Hex(0xffe080, 0.6));
  });
  cairo_save(cr);
  cairo_translate(cr, c, cy);
  // The bursts are drawn round and widened here, so 152 reaches about 261 sideways, within the 280
  // available. Strokes made under this scale widen as well.
  cairo_scale(cr, 1.72, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  BurstPath(cr, 0, 0, 152, 112, 18, 5);
  SetColor(cr, Rgba::Hex(0x5a0a0c));
  cairo_set_line_width(cr, 7);
  // Stroked before the fill, which then covers the inner half of the line and leaves an outline
  // outside the shape.
  cairo_stroke_preserve(cr);
  SourceLinear(cr, 0, -150, 0, 150, {{0, Rgba::Hex(0xff6a45)}, {0.5, Rgba::Hex(0xe3262a)}, {1, Rgba::Hex(0x9e0f1a)}});
  cairo_fill(cr);
  // The same 18 points keep these tips in line with the red ones, and the longest, 122, stays
  // below the shortest red tip, so a red border remains all round.
  BurstPath(cr, 0, 0, 122, 94, 18, 9);
  SourceLinear(cr, 0, -122, 0, 122, {{0, Rgba::Hex(0xfff6b0)}, {0.45, Rgba::Hex(0xffd040)}, {1, Rgba::Hex(0xff8a1e)}});
  cairo_fill(cr);
  RaysPath(cr, 0, 0, 118, 18, 0.35);
  SourceRadial(cr, 0, 0, 0, 118, {{0, kWhite.WithAlpha(0.6)}, {1, kWhite.WithAlpha(0)}});
  cairo_fill(cr);
  cairo_restore(cr);

  Scatter confetti(11);
  const Rgba colors[] = {Rgba::Hex(0x3ad0ff), Rgba::Hex(0x7cf04a), Rgba::Hex(0xff5ac8), Rgba::Hex(0xffffff)};
  for (int i = 0; i < 22; ++i) {
    // Pieces land in a band between 80% and 100% of a 268 x 150 ellipse, around the rim and clear
    // of the middle. Each takes its angle, distance and turn from one sequence, so an added or
    // reordered draw would move the later pieces.
    const double a = confetti.Range(0, 2 * M_PI), d = confetti.Range(0.8, 1.0);
    const double x = c + std::cos(a) * 268 * d, y = cy + std::sin(a) * 150 * d;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, confetti.Range(0, M_PI));
    RoundedRect(cr, -7, -3.5, 14, 7, 2);
    cairo_restore(cr);
    SetColor(cr, colors[i % 4]);
    cairo_fill(cr);
  }

  // Depth, outline width and wobble keep their defaults; the arc is raised from 0.06 to 0.08,
  // which lifts the middle of the word by about 8.6 pixels at size 108.
  WordStyle style;
  style.faceTop = kWhite;
  style.faceMid = Rgba::Hex(0xfff3a0);
  style.faceBottom = Rgba::Hex(0xffb52e);
  style.outline = Rgba::Hex(0x5a0a0c);
  style.rim = kWhite;
  style.side = Rgba::Hex(0x9e1a14);
  style.arc = 0.08;
  DrawWord(cr, "PİŞTİ!", c, cy + 50, 108, style);
  Sparkle(cr, c - 190, cy - 58, 26, kWhite);
  Sparkle(cr, c + 200, cy + 46, 20, kWhite);
}

}  // namespace

void AddTable(Catalog& catalog) {
  catalog.Add("UI/CountDown", {210, 210}, PaintCountDown);
  catalog.Add("UI/IndicatorOut", {260, 260}, [](cairo_t* cr, double w, double h) {
    PaintLightRing(cr, w, h, 0.35, 0.72, Rgba::Hex(0xffe890, 0.75));
  });
  catalog.Add("UI/IndicatorIn", {200, 200}, [](cairo_t* cr, double w, double h) {
    PaintLightRing(cr, w, h, 0.68, 0.86, Rgba::Hex(0xfffbe0, 0.95));
    // Must match the peak of 0.86 passed above, so that the crisp line runs along the brightest
    // part of the glow.
    const double r = std::min(w, h) / 2 * 0.86;
    CirclePath(cr, w / 2, h / 2, r);
    SetColor(cr, kWhite.WithAlpha(0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  });
  catalog.Add("UI/DeckStack", {210, 290}, PaintDeckStack);
  // One marker per back colour: "UI/ThreeCardIconBlue" shows three blue backs.
  for (const cards::BackColour back : cards::kBackColours) {
    const std::string_view backName = cards::BackName(back);
    // Cuts four characters off the end without checking them, so "BlueBack" gives "Blue". The copy
    // into a string is what lets it be joined to the path below.
    const std::string colour(backName.substr(0, backName.size() - std::string_view("Back").size()));
    catalog.Add("UI/ThreeCardIcon" + colour, {130, 130},
                [back](cairo_t* cr, double w, double h) { PaintThreeCardIcon(cr, w, h, back); });
  }
  catalog.Add("UI/OverlayFrame", {960, 620}, PaintOverlayFrame);
  catalog.Add("UI/ScorePlate", {260, 110}, PaintScorePlate);
  catalog.Add("UI/MiddlePlate", {180, 110}, PaintMiddlePlate);
  catalog.Add("UI/PistiIcon", {100, 100}, [](cairo_t* cr, double w, double h) {
    // With a corner radius of half its width this shadow is a circle, sitting a little low under
    // the round badge.
    DropShadow(cr, w * 0.2, h * 0.24, w * 0.6, h * 0.6, w * 0.3, 4, kBlack.WithAlpha(0.35));
    DrawPistiBadge(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, false);
  });
  catalog.Add("UI/TakenPlate", {120, 80}, PaintTakenPlate);
  catalog.Add("UI/CardSlot", {192, 270}, PaintCardSlot);
  catalog.Add("UI/PistiBadge", {560, 320}, PaintPistiBadge);
  // Paints a blurred dark pill and nothing on top of it; the corner radius is half the height, 17
  // of 34, and the wide margins leave room for the blur.
  catalog.Add("UI/GreenPoint", {200, 90}, [](cairo_t* cr, double w, double h) {
    DropShadow(cr, 34, 28, w - 68, h - 56, (h - 56) / 2, 20, Rgba::Hex(0x04140a, 0.5));
  });
}

}  // namespace art::scene
