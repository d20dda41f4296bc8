// Glossy buttons without words (the game writes on them) and the white icon glyphs set on round buttons.

#include <cmath>
#include <functional>
#include <string>

#include "art/scene_draw.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// Corner radius and depth follow the height: 150 gives 45 and 13.5. The body stays 10 clear of the
// bottom edge so that the shadow under it has room.
void PaintButton(cairo_t* cr, double w, double h, const ButtonColors& colors) {
  const double radius = h * 0.3;
  DropShadow(cr, 10, 14, w - 20, h - 22, radius, 7, kBlack.WithAlpha(0.4));
  GlossyBody(cr, 6, 4, w - 12, h - 14, radius, h * 0.09, colors);
}

void PaintPlayButton(cairo_t* cr, double w, double h) {
  const double radius = h * 0.3;
  DropShadow(cr, 12, 18, w - 24, h - 26, radius, 9, kBlack.WithAlpha(0.45));
  // A gold frame around the body makes it the one button that stands out in the lobby.
  RoundedRect(cr, 4, 3, w - 8, h - 12, radius + 4);
  SourceGold(cr, 3, h - 9);
  cairo_fill(cr);
  RoundedRect(cr, 4, 3, w - 8, h - 12, radius + 4);
  SetColor(cr, kBronze);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  const double x = 13, y = 11, bw = w - 26, bh = h - 28;
  GlossyBody(cr, x, y, bw, bh, radius - 4, h * 0.09, kOrangeButton);

  // A slanted streak of light across the face.
  cairo_save(cr);
  // The clip stops short of the body's lower rim. At 640 by 200 it covers y 15 to 161, while the
  // body runs down to 183.
  RoundedRect(cr, x + 4, y + 4, bw - 8, bh - h * 0.09 - 8, radius - 8);
  cairo_clip(cr);
  cairo_move_to(cr, w * 0.62, y);
  cairo_line_to(cr, w * 0.72, y);
  cairo_line_to(cr, w * 0.6, y + bh);
  cairo_line_to(cr, w * 0.5, y + bh);
  cairo_close_path(cr);
  cairo_move_to(cr, w * 0.75, y);
  cairo_line_to(cr, w * 0.78, y);
  cairo_line_to(cr, w * 0.66, y + bh);
  cairo_line_to(cr, w * 0.63, y + bh);
  cairo_close_path(cr);
  SetColor(cr, kWhite.WithAlpha(0.16));
  cairo_fill(cr);
  // Ends the clip, which would cut the sparkles near the edges.
  cairo_restore(cr);
  Sparkle(cr, w - 52, 26, 22, kWhite);
  Sparkle(cr, 44, h - 40, 14, kWhite.WithAlpha(0.85));
}

void PaintRoundButton(cairo_t* cr, double w, double h) {
  const double d = w - 14, depth = 10;
  DropShadow(cr, 10, 12, d - 6, d + depth - 6, d / 2, 6, kBlack.WithAlpha(0.4));
  // The minimum keeps the body inside the picture: at 150 square, d is 136 and the height is 145,
  // not 146.
  GlossyBody(cr, 7, 3, d, std::min(h - 5, d + depth), d / 2, depth, kBlueButton);
}

void GearShape(cairo_t* cr) {
  const double c = 45, tip = 39, base = 29;
  const int teeth = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = 2 * M_PI * i / teeth;
    const double tipHalf = 0.2, baseHalf = 0.3;
    // cairo_arc draws a straight line from the current point to its start, which joins the pieces.
    // A tooth goes from the base circle up a flank to the tip radius, over the tip and back down,
    // and the next turn's arc carries on from there.
    cairo_arc(cr, c, c, base, a - M_PI / teeth, a - baseHalf);
    cairo_line_to(cr, c + tip * std::cos(a - tipHalf), c + tip * std::sin(a - tipHalf));
    cairo_arc(cr, c, c, tip, a - tipHalf, a + tipHalf);
    cairo_line_to(cr, c + base * std::cos(a + baseHalf), c + base * std::sin(a + baseHalf));
  }
  cairo_close_path(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_new_sub_path(cr);
  // The hole is added after the stroke so that its edge isn't thickened, and the even-odd rule
  // cuts it from the fill.
  cairo_arc_negative(cr, c, c, 12, 0, -2 * M_PI);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

void HomeShape(cairo_t* cr) {
  const double pts[][2] = {{45, 12}, {82, 45}, {72, 45}, {72, 78}, {54, 78}, {54, 58}, {36, 58},
                           {36, 78}, {18, 78}, {18, 45}, {8, 45}};
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  // The chimney overlaps the roof. Both outlines run clockwise, so the default winding rule keeps
  // the overlap filled.
  cairo_rectangle(cr, 60, 16, 9, 18);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void MenuShape(cairo_t* cr) {
  for (const double y : {19.0, 38.5, 58.0}) RoundedRect(cr, 13, y, 64, 13, 6.5);
  cairo_fill(cr);
}

void ReplayShape(cairo_t* cr) {
  // A clockwise circle that ends at the top in an arrowhead pointing on round.
  const double cx = 45, cy = 48, r = 26;
  const double a0 = -25 * M_PI / 180, a1 = 270 * M_PI / 180;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, a0, a1);
  // Replaces the round cap set by PaintGlyph, so the open end of the ring is cut straight.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  const double px = cx + r * std::cos(a1), py = cy + r * std::sin(a1);
  const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel at the arc's end
  const double nx = std::cos(a1), ny = std::sin(a1);
  // At the top the direction of travel is (1, 0): the tip lands at (62, 22) and the base one unit
  // behind the arc's end, so the two overlap without a seam.
  cairo_move_to(cr, px + tx * 17, py + ty * 17);
  cairo_line_to(cr, px - tx * 1 + nx * 15, py - ty * 1 + ny * 15);
  cairo_line_to(cr, px - tx * 1 - nx * 15, py - ty * 1 - ny * 15);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void CloseShape(cairo_t* cr) {
  cairo_move_to(cr, 23, 23);
  cairo_line_to(cr, 67, 67);
  cairo_move_to(cr, 67, 23);
  cairo_line_to(cr, 23, 67);
  cairo_set_line_width(cr, 15);
  cairo_stroke(cr);
}

void PlayShape(cairo_t* cr) {
  cairo_move_to(cr, 31, 17);
  cairo_line_to(cr, 75, 45);
  cairo_line_to(cr, 31, 73);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

}  // namespace

// Draws the shape into a group and then uses the group as a mask, so of the shape's paint just its
// coverage counts. The group also saves and restores the context, which keeps a shape's line
// settings and fill rule from leaking out.
void PaintGlyph(cairo_t* cr, double h, const std::function<void(cairo_t*)>& shape) {
  cairo_push_group(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, kWhite);
  shape(cr);
  cairo_pattern_t* glyph = cairo_pop_group(cr);
  const struct {
    double dx, dy, alpha;
  } shadows[] = {{0, 4.5, 0.12}, {-1, 3.5, 0.1}, {1, 3.5, 0.1}, {0, 2.5, 0.2}};
  for (const auto& s : shadows) {
    cairo_save(cr);
    // Moving the context moves the mask too. Where the four copies overlap, their alphas build up
    // to about 0.43.
    cairo_translate(cr, s.dx, s.dy);
    SetColor(cr, Rgba::Hex(0x0b1530, s.alpha));
    cairo_mask(cr, glyph);
    cairo_restore(cr);
  }
  SourceLinear(cr, 0, 0, 0, h, {{0, kWhite}, {1, Rgba::Hex(0xe4ecf5)}});
  cairo_mask(cr, glyph);
  cairo_pattern_destroy(glyph);
}

void AddButtons(Catalog& catalog) {
  const struct {
    const char* path;
    ButtonColors colors;
  } buttons[] = {{"UI/ButtonGreen", kGreenButton},
                 {"UI/ButtonRed", kRedButton},
                 {"UI/ButtonBlue", kBlueButton},
                 {"UI/ButtonOrange", kOrangeButton}};
  for (const auto& b : buttons) {
    // The local table is gone when the painter runs, so the colours are copied into it.
    catalog.Add(b.path, {420, 150},
                [colors = b.colors](cairo_t* cr, double w, double h) { PaintButton(cr, w, h, colors); });
  }
  catalog.Add("UI/ButtonPlay", {640, 200}, PaintPlayButton);
  catalog.Add("UI/ButtonRound", {150, 150}, PaintRoundButton);

  const struct {
    const char* path;
    void (*shape)(cairo_t*);
  } glyphs[] = {{"UI/IconGear", GearShape},     {"UI/IconHome", HomeShape},   {"UI/IconMenu", MenuShape},
                {"UI/IconReplay", ReplayShape}, {"UI/IconClose", CloseShape}, {"UI/IconPlay", PlayShape}};
  for (const auto& g : glyphs) {
    catalog.Add(g.path, {90, 90}, [shape = g.shape](cairo_t* cr, double w, double h) {
      cairo_save(cr);
      // Shapes are drawn on a 90 by 90 grid and scaled to the size asked for.
      cairo_scale(cr, w / 90, h / 90);
      PaintGlyph(cr, 90, shape);
      cairo_restore(cr);
    });
  }
}

}  // namespace art::scene
