// The tutorial's pictures: the pointing hand, the arrow, the caption box, the instruction panel and
// the little scenes that illustrate each rule.

#include <cmath>
#include <string>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_emblems.h"
#include "art/scene_panels.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

const Rgba kInk = Rgba::Hex(0x1b2a4a);

// Adds a pill-shaped outline around the segment from x0, y0 to x1, y1. Each end is a half circle
// turned to the segment's direction; cairo joins the first arc to the second with a straight side,
// and closing the path adds the other. If both ends coincide, atan2 gives 0 and the result is a
// full circle.
void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, radius, a - M_PI / 2, a + M_PI / 2);
  cairo_arc(cr, x0, y0, radius, a + M_PI / 2, a + 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A white glove pointing up; every piece is outlined, and the whole hand gets a bolder outer line.
void PaintHand(cairo_t* cr, double w, double h) {
  // The coordinates below belong to a 180 x 220 design that is scaled to the sprite.
  cairo_save(cr);
  cairo_scale(cr, w / 180, h / 220);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // These lambdas add outlines to the path and paint nothing, so the same shapes serve the shadow,
  // the bold outer line and the separate pieces.
  auto finger = [&] { RoundedRect(cr, 66, 8, 40, 122, 20); };
  auto palm = [&] { RoundedRect(cr, 44, 92, 104, 98, 36); };
  // The three folded fingers get shorter towards the wrist: their right edges lie at 150, 145 and
  // 140. `i` must be 0 to 2, the length of the table.
  auto knuckles = [&](int i) {
    const double y[] = {94, 122, 148};
    RoundedRect(cr, 98 - i * 2, y[i], 52 - i * 3, 32, 16);
  };
  auto thumb = [&] { Capsule(cr, 46, 156, 92, 126, 17); };
  auto cuff = [&] { RoundedRect(cr, 52, 178, 92, 36, 10); };
  auto all = [&] {
    finger();
    palm();
    for (int i = 0; i < 3; ++i) knuckles(i);
    thumb();
    cuff();
  };

  // The shadow is the whole hand in one path, shifted by 6, 5 and painted first so that the glove
  // covers most of it.
  cairo_save(cr);
  cairo_translate(cr, 6, 5);
  all();
  SetColor(cr, kBlack.WithAlpha(0.25));
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // This line must come before the pieces. They cover its inner half, leaving 5.5 around the
  // silhouette, while the seams between pieces get the thinner 3.5 line.
  all();
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);

  auto piece = [&](auto shape) {
    shape();
    // The gradient runs across the hand from x = 40 to 150 rather than across the single piece, so
    // the shading continues from one piece to the next.
    SourceLinear(cr, 40, 0, 150, 0, {{0, kWhite}, {0.6, Rgba::Hex(0xf4f6fa)}, {1, Rgba::Hex(0xcfd8e6)}});
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  };
  // Order matters, as later pieces overlap earlier ones: the finger covers the top of the palm,
  // the thumb crosses the folded fingers, and the cuff hides the palm's lower end.
  piece(palm);
  piece(finger);
  for (int i = 0; i < 3; ++i) piece([&] { knuckles(i); });
  piece(thumb);
  piece(cuff);
  // Stitching on the cuff and a sheen down the finger.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 58, 192);
  cairo_line_to(cr, 138, 192);
  SetColor(cr, Rgba::Hex(0xaab6c8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedRect(cr, 72, 14, 14, 50, 7);
  SetColor(cr, kWhite.WithAlpha(0.9));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Designed in a 110 x 170 space with the tip pointing down at 55, 156. The shadow's line of 12 and
// its shift of 3, 5 carry it to x = 109 and y = 167, so there is almost no room to enlarge it.
void PaintArrow(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 110, h / 170);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto arrow = [&] {
    const double pts[][2] = {{34, 10}, {76, 10}, {76, 86}, {100, 86}, {55, 156}, {10, 86}, {34, 86}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 3, 5);
  arrow();
  SetColor(cr, kBlack.WithAlpha(0.3));
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is stroked first and the fill then covers its inner half, so 5 of its 10 remain
  // visible and the arrow keeps its exact shape.
  arrow();
  SetColor(cr, Rgba::Hex(0x5e2604));
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  SourceLinear(cr, 0, 10, 0, 156, {{0, Rgba::Hex(0xfff08a)}, {0.5, Rgba::Hex(0xffc82e)}, {1, Rgba::Hex(0xff8a1a)}});
  cairo_fill(cr);
  // A sheen down the left of the shaft and into the head; its lower end slants roughly with the
  // head's edge.
  cairo_move_to(cr, 40, 16);
  cairo_line_to(cr, 54, 16);
  cairo_line_to(cr, 54, 100);
  cairo_line_to(cr, 40, 92);
  cairo_close_path(cr);
  SetColor(cr, kWhite.WithAlpha(0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Paints the empty box; no text is drawn here. The box sits 8 from the top and 16 from the bottom,
// leaving space for the shadow. Corner radii shrink with each inset, 40, 37 and 30, so the lines
// stay parallel around the corners.
void PaintCaptionBox(cairo_t* cr, double w, double h) {
  const double x = 10, y = 8, bw = w - 20, bh = h - 24, r = 40;
  DropShadow(cr, x + 6, y + 10, bw - 12, bh, r, 10, kBlack.WithAlpha(0.35));
  RoundedRect(cr, x, y, bw, bh, r);
  SourceLinear(cr, 0, y, 0, y + bh, {{0, Rgba::Hex(0x1c2a4e, 0.9)}, {1, Rgba::Hex(0x0a1226, 0.88)}});
  cairo_fill(cr);
  RoundedRect(cr, x + 3, y + 3, bw - 6, bh * 0.45, r - 3);
  SourceLinear(cr, 0, y, 0, y + bh * 0.45, {{0, kWhite.WithAlpha(0.12)}, {1, kWhite.WithAlpha(0)}});
  cairo_fill(cr);
  RoundedRect(cr, x, y, bw, bh, r);
  SetColor(cr, Rgba::Hex(0xfdf3d8, 0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, x + 10, y + 10, bw - 20, bh - 20, r - 10);
  SetColor(cr, kWhite.WithAlpha(0.18));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void PaintTutorialPanel(cairo_t* cr, double w, double h) {
  // A header of zero leaves out the title band, which would otherwise run behind the upper suit
  // signs.
  PaintPanel(cr, w, h, 0);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
  const double corners[][2] = {{96, 92}, {w - 96, 92}, {96, h - 116}, {w - 96, h - 116}};
  // Pairs suits[i] with corners[i], so both tables need the same order and length. The faint signs
  // are painted over the panel and must follow it.
  for (int i = 0; i < 4; ++i) {
    PlainSuitPath(cr, suits[i], corners[i][0], corners[i][1], 46);
    SetColor(cr, Rgba::Hex(0xc9a866, 0.35));
    cairo_fill(cr);
  }
}

// The green table cloth every tutorial picture sits on.
void PaintScene(cairo_t* cr, double w, double h) {
  // The cloth covers nearly the whole sprite, so a scene calls this before drawing its cards. The
  // outline is laid three times because painting clears the path.
  RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
  SourceRadial(cr, w / 2, h * 0.45, 10, w * 0.7, {{0, Rgba::Hex(0x2aa05a)}, {1, Rgba::Hex(0x0b5230)}});
  cairo_fill(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
  InsetShade(cr, 4, 24, kBlack.WithAlpha(0.3));
  RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
  SourceGold(cr, 4, h - 4);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void PaintDeckScene(cairo_t* cr, double w, double h) {
  PaintScene(cr, w, h);
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int i = 0; i < 13; ++i) {
    // Spreads thirteen cards over an arc of radius 130 around a point at height 272, from -60 to
    // 60 degrees. At 360 x 300 the ace sits near 67, 207 and the seven, i = 6, stands upright at
    // 180, 142. sin and cos need radians, while DrawMiniCard is given degrees.
    const double deg = -60 + 10 * i, a = deg * M_PI / 180;
    DrawMiniCard(cr, {ranks[i], suits[i % 4]}, w / 2 + 130 * std::sin(a), 272 - 130 * std::cos(a), 66, deg);
  }
}

void PaintDealScene(cairo_t* cr, double w, double h) {
  PaintScene(cr, w, h);
  // Centres four cards on the sprite: at a width of 360 they stand at 87, 149, 211 and 273, and (i
  // - 1.5) * 3 fans them from -4.5 to 4.5 degrees.
  const double step = 62, left = w / 2 - 1.5 * step;
  for (int i = 0; i < 4; ++i) DrawMiniCard(cr, {"", Suit::Spades, false}, left + i * step, 62, 52, (i - 1.5) * 3);
  // Counts down so that the deck's top card, with no offset, is painted last; the deck lies on its
  // side between the two rows.
  for (int k = 2; k >= 0; --k) DrawMiniCard(cr, {"", Suit::Spades, false}, w / 2 + k * 2, 150 + k * 2, 52, 90);
  const MiniCard hand[] = {{"7", Suit::Hearts}, {"J", Suit::Clubs}, {"3", Suit::Spades}, {"K", Suit::Diamonds}};
  for (int i = 0; i < 4; ++i) DrawMiniCard(cr, hand[i], left + i * step, 238, 52, (i - 1.5) * 3);
}

void PaintMiddleScene(cairo_t* cr, double w, double h) {
  PaintScene(cr, w, h);
  const double tilt[] = {-9, 6, -3};
  // Each hidden card moves 4 right and 3 up from the last, with its own tilt, so the edges stay
  // visible under the open seven painted after them.
  for (int i = 0; i < 3; ++i) DrawMiniCard(cr, {"", Suit::Spades, false}, w / 2 - 6 + i * 4, h / 2 + 6 - i * 3, 100, tilt[i]);
  DrawMiniCard(cr, {"7", Suit::Hearts}, w / 2 + 10, h / 2 - 6, 100, 5);
}

void Coin(cairo_t* cr, double cx, double cy, double r, const char* label) {
  DropShadow(cr, cx - r + 2, cy - r + 4, 2 * r - 4, 2 * r - 4, r, 4, kBlack.WithAlpha(0.4));
  CirclePath(cr, cx, cy, r);
  SourceGold(cr, cy - r, cy + r);
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0x6b3a06));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  DrawInkCentredText(cr, label, cx, cy, r * 0.95, kWhite, Rgba::Hex(0x7a3f06), r * 0.09);
}

void PaintPointsScene(cairo_t* cr, double w, double h) {
  PaintScene(cr, w, h);
  // The point labels are plain text kept beside their cards, not computed, so a change to the
  // scoring has to be repeated here.
  const struct {
    MiniCard card;
    const char* points;
  } cards[] = {{{"2", Suit::Clubs}, "+2"}, {{"10", Suit::Diamonds}, "+3"}, {{"A", Suit::Spades}, "+1"}, {{"J", Suit::Hearts}, "+1"}};
  for (int i = 0; i < 4; ++i) {
    const double x = w / 2 + (i - 1.5) * 80;
    DrawMiniCard(cr, cards[i].card, x, h / 2 + 28, 72, (i - 1.5) * 4);
    Coin(cr, x, 58, 26, cards[i].points);
  }
}

void PaintDeckEndScene(cairo_t* cr, double w, double h) {
  PaintScene(cr, w, h);
  Glow(cr, w / 2 - 20, h / 2 + 10, 130, Rgba::Hex(0xffe27a, 0.45));
  DrawTrophy(cr, w / 2 - 20, h / 2 + 14, 210);
  // The trophy is shifted 20 left to make room for this badge at the upper right. The red disc
  // reaches 0.74 of r, inside the star's notches at 0.82, so a white scalloped rim remains.
  const double bx = w / 2 + 96, by = 88, r = 44;
  DropShadow(cr, bx - r + 3, by - r + 5, 2 * r - 6, 2 * r - 4, r, 5, kBlack.WithAlpha(0.4));
  StarPath(cr, bx, by, r, r * 0.82, 16);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  CirclePath(cr, bx, by, r * 0.74);
  SourceLinear(cr, 0, by - r, 0, by + r, {{0, Rgba::Hex(0xff6a52)}, {1, Rgba::Hex(0xb0161c)}});
  cairo_fill(cr);
  DrawInkCentredText(cr, "+3", bx, by, r * 0.8, kWhite, Rgba::Hex(0x5a0a0c), r * 0.05);
}

}  // namespace

// The five rule pictures share 360 x 300 because their painters mix positions taken from w and h
// with fixed heights; a different size would shift parts of a scene against each other.
void AddTutorial(Catalog& catalog) {
  catalog.Add("UI/Hand", {180, 220}, PaintHand);
  catalog.Add("UI/Arrow", {110, 170}, PaintArrow);
  catalog.Add("UI/CaptionBox", {940, 220}, PaintCaptionBox);
  catalog.Add("UI/TutorialPanel", {960, 900}, PaintTutorialPanel);
  catalog.Add("UI/Tutorial/Deck", {360, 300}, PaintDeckScene);
  catalog.Add("UI/Tutorial/Deal", {360, 300}, PaintDealScene);
  catalog.Add("UI/Tutorial/Middle", {360, 300}, PaintMiddleScene);
  catalog.Add("UI/Tutorial/Points", {360, 300}, PaintPointsScene);
  catalog.Add("UI/Tutorial/DeckEnd", {360, 300}, PaintDeckEndScene);
}

}  // namespace art::scene
