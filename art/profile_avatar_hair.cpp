/*
 * Paints hair in two layers around the head: PaintBackHair draws what shows behind it, and
 * PaintFrontHair what lies over the forehead and temples. Both choose by hairStyle, build an
 * outline as the current path and let FillHair paint and consume it; curls, strands and shine then
 * go on top. The head belongs between the two layers, and EarsOverHair tells the caller on which
 * side of the front hair the ears go. A style that needs both layers has a case in both functions,
 * so its two outlines must be changed together.
 */
#include <cmath>

#include "art/profile_avatar.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

// Fills the current path as hair: a top-lit gradient with a thin darker edge.
void FillHair(cairo_t* cr, const Face& face, double top, double bottom, double shade = 0) {
  // `shade` shifts the base colour before the gradient and edge are derived from it. `top` and
  // `bottom` are gradient positions in canvas units, so callers undo any flip or rotation before
  // they call this.
  const Rgba hair = Rgba::Hex(face.hair).Shade(shade);
  FillVertical(cr, top, bottom, hair.Shade(0.14), hair.Shade(-0.14));
  SetColor(cr, hair.Shade(-0.4));
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A soft light streak across the crown.
void Shine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend) {
  // The control points sit at one and two thirds of the way and are lifted by `bend`. From (98,
  // 54) to (138, 52) with bend 5 they lie at about (111, 49) and (125, 47), which gives a shallow
  // arch.
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 - bend, x0 + 2 * (x1 - x0) / 3, y1 - bend, x1, y1);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.22));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Places `count` curls along an arc, both ends included, so `count` must be at least 2 or the step
// divides by zero. Angles are in radians and y grows downwards: pi is the left end, 1.5 pi the
// top. Fifteen curls from 0.85 pi to 2.15 pi are 1.3 pi / 14 apart, about 17 degrees.
void Curls(cairo_t* cr, const Face& face, double cx, double cy, double radius, double from,
           double to, int count, double curl) {
  const Rgba hair = Rgba::Hex(face.hair);
  for (int i = 0; i < count; ++i) {
    const double t = from + (to - from) * i / (count - 1);
    const double x = cx + radius * std::cos(t);
    const double y = cy + radius * std::sin(t);
    // Varies the size from curl to curl. The loop for the glints repeats this formula with the
    // same arguments so that each glint fits its curl; change both together.
    const double r = curl * (0.85 + 0.3 * Jitter(i, static_cast<int>(radius)));
    EllipsePath(cr, x, y, r, r);
    FillThenStroke(cr, hair.Shade(0.04 + 0.1 * Jitter(i, 7)), hair.Shade(-0.4), 1.3);
  }
  // The glints go on last, in one stroke.
  for (int i = 0; i < count; ++i) {
    // A separate loop, because a glint drawn with its curl would be partly covered by the next
    // one. Sharing one path also keeps crossing glints from adding up their alpha.
    const double t = from + (to - from) * i / (count - 1);
    const double r = curl * (0.85 + 0.3 * Jitter(i, static_cast<int>(radius)));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + radius * std::cos(t), cy + radius * std::sin(t), r * 0.6, M_PI * 1.1,
              M_PI * 1.6);
  }
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.18));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Adds a cap path that runs from the left temple over the crown at `top` and back along the
// hairline; the caller fills it. The hairline arches up in the middle by three quarters of 6, so a
// value of 78 gives y 73.5 at the centre.
void ShortCap(cairo_t* cr, double top, double hairline) {
  cairo_move_to(cr, 71, 108);
  cairo_curve_to(cr, 67, 64, 92, top, 120, top);
  cairo_curve_to(cr, 148, top, 173, 64, 169, 108);
  cairo_curve_to(cr, 166, 92, 160, hairline + 4, 150, hairline);
  cairo_curve_to(cr, 136, hairline - 6, 104, hairline - 6, 90, hairline);
  cairo_curve_to(cr, 80, hairline + 4, 74, 92, 71, 108);
  cairo_close_path(cr);
}

// Zigzags from left to right through seven tips with six dips between them, then returns along an
// uneven hairline. As in ShortCap, the path is left for the caller to fill.
void PaintSpikes(cairo_t* cr) {
  const double tips[][2] = {{62, 66},  {80, 40},  {102, 26}, {126, 22},
                            {150, 28}, {168, 44}, {180, 70}};
  const double dips[][2] = {{82, 60}, {100, 46}, {120, 42}, {140, 44}, {158, 52}, {170, 70}};
  cairo_move_to(cr, 71, 108);
  cairo_line_to(cr, 70, 82);
  for (int i = 0; i < 7; ++i) {
    cairo_line_to(cr, tips[i][0], tips[i][1]);
    // The last tip has no dip after it; without this test the loop would read past the end of
    // `dips`.
    if (i < 6) cairo_line_to(cr, dips[i][0], dips[i][1]);
  }
  cairo_line_to(cr, 170, 84);
  cairo_line_to(cr, 169, 108);
  cairo_curve_to(cr, 166, 92, 158, 82, 146, 79);
  cairo_curve_to(cr, 130, 75, 112, 82, 98, 77);
  cairo_curve_to(cr, 84, 80, 74, 92, 71, 108);
  cairo_close_path(cr);
}

}  // namespace

bool EarsOverHair(const Face& face) {
  // Lists the styles that cover the ears. A style added to the enum counts as showing them unless
  // it is named here.
  switch (face.hairStyle) {
    case HairStyle::Long:
    case HairStyle::Bob:
    case HairStyle::Wavy:
    case HairStyle::Hidden:
      return false;
    default:
      return true;
  }
}

void PaintBackHair(cairo_t* cr, const Face& face) {
  switch (face.hairStyle) {
    case HairStyle::Afro:
      // The disc is the solid mass, and the curls break up its edge. Their arc leaves the lowest
      // part open, between 0.15 pi and 0.85 pi, where the neck is.
      EllipsePath(cr, 120, 92, 68, 62);
      FillHair(cr, face, 24, 160);
      Curls(cr, face, 120, 92, 62, M_PI * 0.85, M_PI * 2.15, 15, 17);
      return;
    case HairStyle::Long:
      cairo_move_to(cr, 56, 208);
      cairo_line_to(cr, 58, 100);
      cairo_curve_to(cr, 58, 44, 90, 30, 120, 30);
      cairo_curve_to(cr, 150, 30, 182, 44, 182, 100);
      cairo_line_to(cr, 184, 208);
      cairo_curve_to(cr, 160, 216, 80, 216, 56, 208);
      cairo_close_path(cr);
      // The back of long hair is shaded 0.12 darker than the front strands, so that the two layers
      // read as separate. Bob does the same, and Wavy uses 0.1.
      FillHair(cr, face, 30, 210, -0.12);
      return;
    case HairStyle::Bob:
      cairo_move_to(cr, 54, 170);
      cairo_line_to(cr, 56, 96);
      cairo_curve_to(cr, 56, 44, 88, 30, 120, 30);
      cairo_curve_to(cr, 152, 30, 184, 44, 184, 96);
      cairo_line_to(cr, 186, 170);
      cairo_curve_to(cr, 170, 178, 70, 178, 54, 170);
      cairo_close_path(cr);
      FillHair(cr, face, 30, 176, -0.12);
      return;
    case HairStyle::Bun:
      // The bun spans y 15 to 57, and the front cap starts at y 40, so the cap overlaps its base
      // and hides the join.
      EllipsePath(cr, 120, 36, 24, 21);
      FillHair(cr, face, 14, 58);
      Shine(cr, 108, 30, 126, 24, 4);
      return;
    case HairStyle::Ponytail:
      // The tail hangs on one side only. Its root at (146, 50) lies inside the head and cap area,
      // so they cover it when painted later.
      cairo_move_to(cr, 146, 50);
      cairo_curve_to(cr, 192, 56, 206, 110, 194, 158);
      cairo_curve_to(cr, 188, 184, 178, 200, 166, 206);
      cairo_curve_to(cr, 180, 170, 178, 118, 156, 84);
      cairo_close_path(cr);
      FillHair(cr, face, 50, 206);
      return;
    case HairStyle::Wavy:
      cairo_move_to(cr, 50, 212);
      cairo_curve_to(cr, 40, 184, 58, 162, 48, 132);
      cairo_curve_to(cr, 40, 96, 58, 34, 120, 28);
      cairo_curve_to(cr, 182, 34, 200, 96, 192, 132);
      cairo_curve_to(cr, 182, 162, 200, 184, 190, 212);
      cairo_curve_to(cr, 176, 222, 160, 212, 148, 220);
      cairo_curve_to(cr, 120, 226, 110, 214, 92, 220);
      cairo_curve_to(cr, 76, 224, 62, 214, 50, 212);
      cairo_close_path(cr);
      FillHair(cr, face, 28, 220, -0.1);
      return;
    default:
      return;
  }
}

// The switch names every style and has no default, so a compiler that warns about unhandled enum
// values can point out a new style here.
void PaintFrontHair(cairo_t* cr, const Face& face) {
  switch (face.hairStyle) {
    case HairStyle::Hidden:
      return;
    case HairStyle::Buzz:
      ShortCap(cr, 44, 78);
      FillHair(cr, face, 44, 108);
      Shine(cr, 98, 54, 138, 52, 5);
      return;
    case HairStyle::Quiff:
      // Narrow sideburns come down to y 112 on both sides, and the swept mass bulges to the right.
      cairo_move_to(cr, 71, 112);
      cairo_line_to(cr, 70, 96);
      cairo_curve_to(cr, 64, 58, 90, 32, 124, 30);
      cairo_curve_to(cr, 158, 28, 180, 48, 172, 80);
      cairo_curve_to(cr, 172, 92, 170, 102, 169, 112);
      cairo_line_to(cr, 165, 112);
      cairo_curve_to(cr, 164, 98, 160, 88, 152, 83);
      cairo_curve_to(cr, 140, 79, 128, 84, 116, 78);
      cairo_curve_to(cr, 104, 72, 92, 80, 84, 85);
      cairo_curve_to(cr, 78, 92, 76, 102, 75, 112);
      cairo_close_path(cr);
      FillHair(cr, face, 30, 112);
      // A dark strand line and then a light streak above it suggest the direction of the sweep.
      cairo_move_to(cr, 98, 52);
      cairo_curve_to(cr, 116, 40, 140, 38, 160, 50);
      SetColor(cr, Rgba::Hex(face.hair).Shade(-0.3));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Shine(cr, 96, 46, 130, 38, 4);
      return;
    case HairStyle::SidePart:
      cairo_move_to(cr, 71, 110);
      cairo_curve_to(cr, 65, 62, 90, 38, 118, 38);
      cairo_curve_to(cr, 150, 38, 175, 60, 169, 110);
      cairo_line_to(cr, 165, 110);
      cairo_curve_to(cr, 163, 92, 156, 82, 146, 78);
      cairo_curve_to(cr, 128, 74, 106, 78, 94, 68);
      cairo_curve_to(cr, 86, 78, 78, 88, 76, 110);
      cairo_close_path(cr);
      FillHair(cr, face, 38, 110);
      // The parting line ends at (95, 67), right beside the point (94, 68) where the hairline
      // turns, so the two read as one parting.
      cairo_move_to(cr, 95, 44);
      cairo_curve_to(cr, 94, 52, 94, 60, 95, 67);
      SetColor(cr, Rgba::Hex(face.hair).Shade(-0.35));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Shine(cr, 108, 50, 150, 56, 4);
      return;
    case HairStyle::Curly:
      // The cap is a solid base that keeps skin from showing between the curls. The first row tops
      // out at y 100 - 50 = 50 on the crown; the second, at 128 - 52 = 76, hides the smooth edge
      // of the hairline.
      ShortCap(cr, 44, 82);
      FillHair(cr, face, 44, 108);
      Curls(cr, face, 120, 100, 50, M_PI * 1.02, M_PI * 1.98, 11, 14);
      Curls(cr, face, 120, 128, 52, M_PI * 1.22, M_PI * 1.78, 7, 11);
      return;
    case HairStyle::Spiky:
      PaintSpikes(cr);
      FillHair(cr, face, 22, 108);
      Shine(cr, 100, 54, 136, 50, 5);
      return;
    case HairStyle::BaldSides:
      for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kFaceCx, 0);
        // Side 1 gives the left patch (120 - 50 = 70) and side -1 the right one (120 + 50 = 170).
        // The flip is undone before FillHair, and the finished path keeps its place.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, -50, 112);
        cairo_curve_to(cr, -54, 96, -52, 80, -40, 70);
        cairo_curve_to(cr, -42, 82, -42, 96, -40, 112);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillHair(cr, face, 70, 112);
      }
      cairo_save(cr);
      cairo_translate(cr, 104, 66);
      // A negative angle turns counter-clockwise on the canvas, so the glossy spot on the bare
      // scalp rises to the right by about 20 degrees.
      cairo_rotate(cr, -0.35);
      EllipsePath(cr, 0, 0, 15, 6);
      cairo_restore(cr);
      SetColor(cr, Rgba::Hex(0xFFFFFF, 0.32));
      cairo_fill(cr);
      return;
    case HairStyle::Afro:
      ShortCap(cr, 42, 80);
      FillHair(cr, face, 42, 108);
      // This short row peaks at y 74, just over the middle of the hairline, and gives the smooth
      // cap a curly fringe.
      Curls(cr, face, 120, 124, 50, M_PI * 1.2, M_PI * 1.8, 7, 10);
      return;
    case HairStyle::Long:
      for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kFaceCx, 0);
        cairo_scale(cr, side, 1);
        // Each strand is a closed shape with one edge on x 120, from y 42 to 58. The outline that
        // FillHair strokes along that shared edge becomes the centre parting.
        cairo_move_to(cr, 0, 42);
        cairo_curve_to(cr, -26, 40, -50, 54, -54, 96);
        cairo_curve_to(cr, -58, 140, -60, 186, -62, 212);
        cairo_curve_to(cr, -54, 216, -44, 216, -36, 212);
        cairo_curve_to(cr, -40, 180, -42, 140, -42, 112);
        cairo_curve_to(cr, -42, 86, -26, 64, 0, 58);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillHair(cr, face, 40, 214);
      }
      Shine(cr, 86, 62, 110, 48, 3);
      return;
    case HairStyle::Bob:
      // A single outline goes around the outside and returns along the inside, which leaves the
      // face open from about x 82 to 158. The lower ends turn in and finish rounded near y 174.
      cairo_move_to(cr, 56, 160);
      cairo_line_to(cr, 57, 96);
      cairo_curve_to(cr, 57, 44, 88, 30, 120, 30);
      cairo_curve_to(cr, 152, 30, 183, 44, 183, 96);
      cairo_line_to(cr, 184, 160);
      cairo_curve_to(cr, 184, 172, 176, 178, 166, 174);
      cairo_curve_to(cr, 158, 170, 156, 160, 158, 150);
      cairo_curve_to(cr, 162, 130, 164, 104, 158, 90);
      cairo_curve_to(cr, 144, 95, 132, 86, 119, 90);
      cairo_curve_to(cr, 106, 95, 96, 86, 82, 90);
      cairo_curve_to(cr, 76, 104, 78, 130, 82, 150);
      cairo_curve_to(cr, 84, 160, 82, 170, 74, 174);
      cairo_curve_to(cr, 64, 178, 56, 172, 56, 160);
      cairo_close_path(cr);
      FillHair(cr, face, 36, 172);
      Shine(cr, 92, 52, 140, 48, 5);
      return;
    case HairStyle::Bun:
      ShortCap(cr, 40, 72);
      FillHair(cr, face, 40, 108);
      for (const double x : {100.0, 120.0, 140.0}) {
        // Three strands are pulled up towards the bun. The one for x 100 starts at 94 and ends at
        // 112, and the one for 140 goes from 146 to 128, so they narrow from 52 units to 16. The
        // middle one is straight.
        cairo_move_to(cr, x + (x - 120) * 0.3, 70);
        cairo_curve_to(cr, x, 60, x - (x - 120) * 0.2, 52, 120 + (x - 120) * 0.4, 44);
      }
      SetColor(cr, Rgba::Hex(face.hair).Shade(-0.3));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      return;
    case HairStyle::Ponytail:
      cairo_move_to(cr, 71, 112);
      cairo_curve_to(cr, 65, 60, 92, 40, 122, 40);
      cairo_curve_to(cr, 150, 40, 175, 60, 169, 112);
      cairo_line_to(cr, 166, 112);
      cairo_curve_to(cr, 164, 96, 158, 84, 148, 78);
      // The fringe is swept across: the hairline drops from y 78 on the right to y 98 on the left.
      cairo_curve_to(cr, 130, 84, 108, 96, 80, 98);
      cairo_curve_to(cr, 77, 102, 75, 106, 74, 112);
      cairo_close_path(cr);
      FillHair(cr, face, 40, 112);
      Shine(cr, 100, 52, 140, 50, 5);
      return;
    case HairStyle::Wavy:
      // The parting sits off centre at x 140, where the outline dips to y 64. The left lock is the
      // longer one and falls to about y 180; the right lock ends at y 172.
      cairo_move_to(cr, 140, 40);
      cairo_curve_to(cr, 104, 32, 70, 48, 64, 96);
      cairo_curve_to(cr, 60, 126, 68, 150, 60, 180);
      cairo_curve_to(cr, 72, 186, 84, 176, 80, 156);
      cairo_curve_to(cr, 76, 134, 80, 110, 88, 96);
      cairo_curve_to(cr, 100, 82, 124, 82, 140, 64);
      cairo_curve_to(cr, 150, 76, 160, 88, 164, 108);
      cairo_curve_to(cr, 168, 130, 164, 150, 170, 172);
      cairo_curve_to(cr, 178, 170, 182, 160, 180, 150);
      cairo_curve_to(cr, 178, 120, 180, 96, 176, 76);
      cairo_curve_to(cr, 170, 52, 158, 42, 140, 40);
      cairo_close_path(cr);
      FillHair(cr, face, 36, 186);
      Shine(cr, 90, 64, 120, 46, 4);
      return;
    case HairStyle::Pixie:
      cairo_move_to(cr, 72, 116);
      cairo_curve_to(cr, 64, 62, 92, 38, 124, 38);
      cairo_curve_to(cr, 154, 38, 176, 58, 170, 108);
      cairo_line_to(cr, 165, 104);
      cairo_curve_to(cr, 162, 92, 156, 84, 146, 80);
      // The fringe slopes down to a point at (90, 104), then jumps back up to (94, 92), which
      // leaves one loose tip over the brow.
      cairo_curve_to(cr, 130, 88, 110, 94, 90, 104);
      cairo_line_to(cr, 94, 92);
      cairo_curve_to(cr, 86, 98, 80, 106, 77, 116);
      cairo_close_path(cr);
      FillHair(cr, face, 38, 116);
      Shine(cr, 100, 52, 142, 50, 5);
      return;
  }
}

}  // namespace art::profile
