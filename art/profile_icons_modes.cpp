/*
 * Paints the game mode icons: two trophies with a score, crossed swords over a flame, a steaming
 * coffee cup and a crowned fan of cards. Small helpers draw the repeated pieces around a local
 * origin or a given position, and the painters layer them from back to front. Later shapes hide
 * the ends and seams of earlier ones, so the order of the calls is part of the picture.
 * AddModeIconArt registers each painter through AddIcon, which supplies the 160 x 160 space, the
 * tile and the saved drawing state.
 */
#include <array>
#include <cmath>
#include <string>

#include "art/profile_art.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

// The golds run from light to dark for gradients lit from above, with kGoldEdge kept for outlines;
// the cup, swords and crown share them so the metal matches.
const Rgba kGoldHigh = Rgba::Hex(0xFFE98A);
const Rgba kGoldMid = Rgba::Hex(0xF2B21C);
const Rgba kGoldLow = Rgba::Hex(0xB8730A);
const Rgba kGoldEdge = Rgba::Hex(0x7E4A06);

// A four-pointed glint.
void Sparkle(cairo_t* cr, double x, double y, double size, Rgba color) {
  // The inner radius is only 0.28 of the outer one, which pinches the star into thin points; size
  // is the distance from centre to tip.
  StarPath(cr, x, y, size, size * 0.28, 4);
  SetColor(cr, color);
  cairo_fill(cr);
}

// A gold cup on a plinth with the target score written on the bowl.
void PaintTrophy(cairo_t* cr, const char* target) {
  EllipseShadow(cr, 80, 136, 42, 7, Rgba::Hex(0x102040, 0.3));
  // One handle curve is mirrored about x = 80: its start at -33 becomes 47 on the left and 113 on
  // the right. The path outlives the restore, so it is stroked in normal coordinates.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, 80, 0);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, -33, 42);
    cairo_curve_to(cr, -56, 40, -56, 74, -24, 80);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, kGoldEdge);
    cairo_set_line_width(cr, 9);
    // The same curve is stroked at width 9 and then at width 5, which leaves a 2 unit dark edge on
    // each side of the gold. Preserving the path avoids building it twice.
    cairo_stroke_preserve(cr);
    SetColor(cr, kGoldMid);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // The bowl comes after the handles so that it covers their open ends.
  cairo_move_to(cr, 44, 34);
  cairo_line_to(cr, 116, 34);
  cairo_curve_to(cr, 116, 72, 102, 94, 80, 96);
  cairo_curve_to(cr, 58, 94, 44, 72, 44, 34);
  cairo_close_path(cr);
  FillVertical3(cr, 34, 96, kGoldHigh, kGoldMid, kGoldLow, 0.45);
  SetColor(cr, kGoldEdge);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 53, 40);
  cairo_curve_to(cr, 53, 64, 60, 80, 70, 88);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The rim is exactly as wide as the bowl, from 44 to 116, and hides its straight top edge.
  EllipsePath(cr, 80, 34, 36, 5.5);
  FillThenStroke(cr, kGoldLow, kGoldEdge, 1.4);
  cairo_move_to(cr, 74, 96);
  cairo_curve_to(cr, 76, 104, 76, 108, 70, 112);
  cairo_line_to(cr, 90, 112);
  cairo_curve_to(cr, 84, 108, 84, 104, 86, 96);
  cairo_close_path(cr);
  FillThenStroke(cr, kGoldMid, kGoldEdge, 1.4);
  RoundedRect(cr, 56, 111, 48, 8, 3);
  FillVertical(cr, 111, 119, kGoldHigh, kGoldLow);
  SetColor(cr, kGoldEdge);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, 50, 118, 60, 18, 3);
  FillVertical(cr, 118, 136, Rgba::Hex(0x8A3A22), Rgba::Hex(0x5A2212));
  SetColor(cr, Rgba::Hex(0x3A1408));
  // The line width of 1.2 set for the block above still applies here.
  cairo_stroke(cr);
  RoundedRect(cr, 64, 122, 32, 10, 2);
  SetColor(cr, kGoldMid);
  cairo_fill(cr);
  Lettering number;
  // Longer numbers are drawn smaller to fit the bowl: "51" gets size 32 and "101" gets 26.
  number.size = std::string(target).size() > 2 ? 26 : 32;
  number.top = Rgba::Hex(0xFFFFFF);
  number.bottom = Rgba::Hex(0xFFF1C8);
  number.outline = Rgba::Hex(0x8A4A06);
  number.outlineWidth = 3;
  number.shadow = Rgba::Hex(0x5A3004, 0.45);
  number.shadowOffset = 2;
  DrawLettering(cr, target, 80, 60, number);
  Sparkle(cr, 30, 36, 9, Rgba::Hex(0xF2B21C));
  Sparkle(cr, 130, 28, 7, Rgba::Hex(0xF2B21C));
  Sparkle(cr, 126, 98, 6, Rgba::Hex(0xF2B21C));
}

void Flame(cairo_t* cr, double cx, double base, double scale, Rgba top, Rgba bottom) {
  cairo_save(cr);
  // The outline is drawn with its foot at the origin and its tip 108 units above, then placed and
  // scaled.
  cairo_translate(cr, cx, base);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -30, 0, -44, -22, -38, -46);
  cairo_curve_to(cr, -34, -62, -22, -70, -20, -86);
  cairo_curve_to(cr, -10, -76, -8, -66, -10, -56);
  cairo_curve_to(cr, -2, -70, 6, -88, 2, -108);
  cairo_curve_to(cr, 24, -94, 40, -70, 38, -44);
  cairo_curve_to(cr, 44, -52, 44, -60, 42, -66);
  cairo_curve_to(cr, 54, -48, 50, 0, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  // The scale has been undone by now, so the gradient's top is worked out by hand: base 130 and
  // scale 0.6 give 130 - 64.8 = 65.2.
  FillVertical(cr, base - 108 * scale, base, top, bottom);
  // FillVertical keeps the path, and without this the next shape would be filled together with the
  // flame.
  cairo_new_path(cr);
}

// One sword pointing up from the origin; blades cross at the origin.
void Sword(cairo_t* cr) {
  cairo_move_to(cr, 0, -60);
  cairo_line_to(cr, 6, -50);
  cairo_line_to(cr, 6, 20);
  cairo_line_to(cr, -6, 20);
  cairo_line_to(cr, -6, -50);
  cairo_close_path(cr);
  // The gradient runs across the blade from x = -6 to 6, so one side looks lit and the other
  // shaded.
  FillLinear(cr, -6, 0, 6, 0, Rgba::Hex(0xFFFFFF), Rgba::Hex(0x9AA6B8));
  SetColor(cr, Rgba::Hex(0x4A5566));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -52);
  cairo_line_to(cr, 0, 18);
  SetColor(cr, Rgba::Hex(0x7A8698, 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The guard starts at y = 19, one unit above the blade's lower end, and so covers that edge.
  RoundedRect(cr, -19, 19, 38, 8, 4);
  FillVertical(cr, 19, 27, kGoldHigh, kGoldLow);
  SetColor(cr, kGoldEdge);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, -4, 27, 8, 18, 2);
  FillThenStroke(cr, Rgba::Hex(0x6A3A1E), Rgba::Hex(0x3A1E0E), 1.1);
  EllipsePath(cr, 0, 48, 6, 6);
  FillVertical(cr, 42, 54, kGoldHigh, kGoldLow);
  SetColor(cr, kGoldEdge);
  // Uses the width of 1.1 that FillThenStroke left behind after the grip.
  cairo_stroke(cr);
}

void PaintCompetitive(cairo_t* cr) {
  // The small flame is painted over the large one with brighter colours to form a hot core; its
  // foot sits 4 units higher, so the outer flame shows all round it.
  Flame(cr, 80, 134, 1.0, Rgba::Hex(0xFFB321), Rgba::Hex(0xE8361E));
  Flame(cr, 80, 130, 0.6, Rgba::Hex(0xFFF3A0), Rgba::Hex(0xFFB321));
  for (const double angle : {-38.0, 38.0}) {
    cairo_save(cr);
    // Each sword turns about (80, 84), where the blades cross. At -38 degrees the tip at (0, -60)
    // lands near (43, 37), and the second sword lies on top of the first.
    cairo_translate(cr, 80, 84);
    cairo_rotate(cr, angle * M_PI / 180);
    Sword(cr);
    cairo_restore(cr);
  }
}

// A cup of Turkish coffee on its saucer, steaming.
void PaintRelax(cairo_t* cr) {
  const Rgba porcelain = Rgba::Hex(0xFFFFFF);
  const Rgba decor = Rgba::Hex(0x1E9AA6);
  // The contact shadow and saucer come first, since the cup is painted standing on them.
  EllipseShadow(cr, 80, 124, 52, 10, Rgba::Hex(0x102040, 0.28));
  EllipsePath(cr, 80, 118, 50, 13);
  FillVertical(cr, 105, 131, porcelain, Rgba::Hex(0xC9D4E0));
  SetColor(cr, Rgba::Hex(0x7D8DA0));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  EllipsePath(cr, 80, 116, 34, 7);
  SetColor(cr, Rgba::Hex(0xB7C3D2));
  cairo_fill(cr);
  EllipsePath(cr, 80, 118, 47, 10.5);
  SetColor(cr, decor);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_arc(cr, 114, 84, 13, -M_PI / 2, M_PI / 2);
  SetColor(cr, Rgba::Hex(0x7D8DA0));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // The stroke above used up the arc, so it is built again. The narrower white line leaves 1.75
  // units of grey on each side as an outline.
  cairo_arc(cr, 114, 84, 13, -M_PI / 2, M_PI / 2);
  SetColor(cr, porcelain);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 48, 66);
  cairo_line_to(cr, 112, 66);
  cairo_curve_to(cr, 112, 98, 100, 116, 80, 116);
  cairo_curve_to(cr, 60, 116, 48, 98, 48, 66);
  cairo_close_path(cr);
  // Shading from left to right across the cup's full width, 48 to 112, makes the flat shape look
  // round.
  FillLinear(cr, 48, 0, 112, 0, porcelain, Rgba::Hex(0xD3DCE7));
  SetColor(cr, Rgba::Hex(0x7D8DA0));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // A painted band with small diamonds, as on a traditional cup.
  cairo_move_to(cr, 49, 80);
  cairo_curve_to(cr, 60, 84, 100, 84, 111, 80);
  cairo_move_to(cr, 51, 92);
  cairo_curve_to(cr, 62, 96, 98, 96, 109, 92);
  SetColor(cr, decor);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The five marks are centred at x = 60, 70, 80, 90 and 100, between the two painted lines.
  // StarPath starts a new sub-path each time, so one fill after the loop colours them all.
  for (int i = 0; i < 5; ++i) {
    const double x = 60 + i * 10;
    StarPath(cr, x, 87.5, 4, 1.6, 4);
  }
  SetColor(cr, Rgba::Hex(0xE0503A));
  cairo_fill(cr);
  // This ellipse spans the cup's opening exactly and covers the straight top of the body, so it
  // has to follow it.
  EllipsePath(cr, 80, 66, 32, 6.5);
  FillThenStroke(cr, Rgba::Hex(0x5A3320), Rgba::Hex(0x7D8DA0), 1.4);
  EllipsePath(cr, 80, 66, 24, 4);
  SetColor(cr, Rgba::Hex(0x8A5A3A, 0.8));
  cairo_fill(cr);
  // The three wisps start at y = 56, just above the coffee, whose upper edge is at 59.5. They are
  // collected in one path and stroked together below.
  for (int i = 0; i < 3; ++i) {
    const double x = 66 + i * 14;
    cairo_move_to(cr, x, 56);
    cairo_curve_to(cr, x - 8, 48, x + 8, 40, x, 30);
    cairo_curve_to(cr, x - 5, 24, x + 2, 20, x + 1, 16);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Rgba::Hex(0x8FA3BC, 0.75));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A master's crown, gold with three gems.
void Crown(cairo_t* cr, double cx, double baseY, double width) {
  // For width 46 at baseY 46, half is 23 and height 25.3: the side tips reach y = 20.7, the middle
  // tip about 16.9, and the notches between them about 34.6.
  const double half = width / 2;
  const double height = width * 0.55;
  cairo_move_to(cr, cx - half, baseY);
  cairo_line_to(cr, cx - half - 4, baseY - height);
  cairo_line_to(cr, cx - half / 2, baseY - height * 0.45);
  cairo_line_to(cr, cx, baseY - height * 1.15);
  cairo_line_to(cr, cx + half / 2, baseY - height * 0.45);
  cairo_line_to(cr, cx + half + 4, baseY - height);
  cairo_line_to(cr, cx + half, baseY);
  cairo_close_path(cr);
  FillVertical3(cr, baseY - height * 1.15, baseY, kGoldHigh, kGoldMid, kGoldLow, 0.5);
  SetColor(cr, kGoldEdge);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The band is painted over the crown's lower edge and is 2 units wider on each side, so it hides
  // the straight base.
  RoundedRect(cr, cx - half - 2, baseY - 3, width + 4, 9, 3);
  FillThenStroke(cr, kGoldMid, kGoldEdge, 1.4);
  const Rgba gems[] = {Rgba::Hex(0x2F7BE0), Rgba::Hex(0xE0303A), Rgba::Hex(0x2F7BE0)};
  for (int i = 0; i < 3; ++i) {
    // The factor (i - 1) is -1, 0 and 1, which places the gems evenly about the centre; at width
    // 46 they are 14.26 apart.
    EllipsePath(cr, cx + (i - 1) * half * 0.62, baseY + 1.5, 3.2, 3.2);
    FillThenStroke(cr, gems[i], kGoldEdge, 0.8);
  }
  for (const double x : {cx - half - 4, cx, cx + half + 4}) {
    // The exact comparison is reliable because the list holds cx itself; the middle ball sits on
    // the taller tip.
    const double top = x == cx ? baseY - height * 1.15 : baseY - height;
    EllipsePath(cr, x, top, 3.6, 3.6);
    FillThenStroke(cr, kGoldHigh, kGoldEdge, 1);
  }
}

// One card of the fan, seen from the front: a white face with a suit mark in the corner and at the
// centre.
void FanCard(cairo_t* cr, double angle, Rgba suit) {
  cairo_save(cr);
  // The pivot lies 20 units below the card's lower edge, so turning spreads the cards like a held
  // hand. At 24 degrees the card's centre moves to about (101.6, 89.6).
  cairo_translate(cr, 80, 138);
  cairo_rotate(cr, angle * M_PI / 180);
  RoundedRect(cr, -23, -86, 46, 66, 6);
  FillVertical(cr, -86, -20, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xDDE4EE));
  SetColor(cr, Rgba::Hex(0x5A6678));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  RoundedRect(cr, -19, -82, 38, 58, 4);
  SetColor(cr, Rgba::Hex(0xC9A23A, 0.9));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Each entry holds x, y and half the height of a diamond: a small one for the corner and a large
  // one at y = -53, halfway between the card's edges at -86 and -20.
  for (const auto& [x, y, size] : {std::array<double, 3>{-12, -73, 4.5}, std::array<double, 3>{0, -53, 9}}) {
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.7, y);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x - size * 0.7, y);
    cairo_close_path(cr);
    SetColor(cr, suit);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A fan of three cards under a gold crown: the player who has mastered the table.
void PaintExpert(cairo_t* cr) {
  EllipseShadow(cr, 80, 138, 50, 8, Rgba::Hex(0x102040, 0.3));
  // The side cards go first so that the upright red one overlaps both.
  FanCard(cr, -24, Rgba::Hex(0x1E2A3A));
  FanCard(cr, 24, Rgba::Hex(0x1E2A3A));
  FanCard(cr, 0, Rgba::Hex(0xD8263A));
  // With its base at 46, the crown's band ends at y = 52, exactly where the front card's top edge
  // begins.
  Crown(cr, 80, 46, 46);
  Sparkle(cr, 36, 30, 9, Rgba::Hex(0xFFF6C8));
  Sparkle(cr, 126, 40, 7, Rgba::Hex(0xFFF6C8));
}

}  // namespace

void AddModeIconArt(Catalog& catalog) {
  // Both trophies share one painter and differ only in the text, which is a string literal and so
  // stays valid whenever the icon is drawn.
  AddIcon(catalog, "End51", [](cairo_t* cr) { PaintTrophy(cr, "51"); });
  AddIcon(catalog, "End101", [](cairo_t* cr) { PaintTrophy(cr, "101"); });
  AddIcon(catalog, "Competitive", PaintCompetitive);
  AddIcon(catalog, "Relax", PaintRelax);
  AddIcon(catalog, "Expert", PaintExpert);
}

}  // namespace art::profile
