/*
 * Draws hats and headscarves for an avatar as cairo paths, in layout units centred near x = 120.
 * PaintScarfDrape lays the cloth behind the head and over the shoulders; PaintHeadwear runs later
 * and draws a hat or the front band of the same scarf. PaintAvatar has to keep that order, or the
 * drape would cover the face. Most colours are shades of face.accent. The steps lean on
 * FillVertical leaving the path in place, so an outline can be stroked right after its fill.
 */
#include <cmath>

#include "art/profile_avatar.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

// PaintAvatar makes the same test to skip ears and earrings, and the switch in PaintHeadwear lists
// the same two values, so a new scarf kind has to be added in all three places.
bool WearsScarf(const Face& face) {
  return face.headwear == Headwear::Headscarf || face.headwear == Headwear::PatternedScarf;
}

// Only adds an ellipse from x 75 to 165 and y 61 to 171; PaintHeadwear turns it into a hole with
// the even-odd rule.
void FaceOpening(cairo_t* cr) { EllipsePath(cr, 120, 116, 45, 55); }

// Small flowers scattered over the cloth of the current path; keeps the path.
void ScarfPattern(cairo_t* cr, Rgba cloth) {
  const auto flower = [&](cairo_t* c, double x, double y) {
    // Four petals a quarter turn apart, turned by 0.4 radians off the axes. A petal reaches 3.2 +
    // 2.4 = 5.6 from the centre, less than the 6.5 to the nearest tile edge, so none is cut at a
    // seam.
    for (int p = 0; p < 4; ++p) {
      const double a = p * M_PI / 2 + 0.4;
      EllipsePath(c, x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), 2.4, 2.4);
    }
    SetColor(c, cloth.Shade(0.45).WithAlpha(0.85));
    cairo_fill(c);
    EllipsePath(c, x, y, 1.6, 1.6);
    SetColor(c, Rgba::Hex(0xF6D37A));
    cairo_fill(c);
  };
  cairo_pattern_t* pattern = MakeTilePattern(cr, 26, [&](cairo_t* c) {
    flower(c, 6.5, 6.5);
    flower(c, 19.5, 19.5);
  });
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void Beanie(cairo_t* cr, Rgba knit) {
  cairo_move_to(cr, 66, 98);
  cairo_curve_to(cr, 62, 46, 94, 28, 120, 28);
  cairo_curve_to(cr, 146, 28, 178, 46, 174, 98);
  cairo_close_path(cr);
  FillVertical(cr, 28, 98, knit.Shade(0.15), knit.Shade(-0.1));
  SetColor(cr, knit.Shade(-0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  RoundedRect(cr, 62, 80, 116, 24, 11);
  FillVertical(cr, 80, 104, knit.Shade(-0.05), knit.Shade(-0.22));
  SetColor(cr, knit.Shade(-0.4));
  cairo_stroke(cr);
  // Ribs at 70, 77 and so on up to 168 make 15 lines, all inside the cuff, which runs from 62 to
  // 178.
  for (double x = 70; x <= 171; x += 7) {
    cairo_move_to(cr, x, 84);
    cairo_line_to(cr, x, 100);
  }
  SetColor(cr, knit.Shade(-0.35).WithAlpha(0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  EllipsePath(cr, 120, 26, 14, 14);
  FillRadial(cr, 115, 21, 18, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xD8DCE4));
  SetColor(cr, Rgba::Hex(0xA0A6B4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void FlatCap(cairo_t* cr, Rgba wool) {
  cairo_move_to(cr, 64, 96);
  cairo_curve_to(cr, 60, 56, 92, 36, 124, 36);
  cairo_curve_to(cr, 158, 36, 184, 58, 178, 94);
  cairo_close_path(cr);
  FillVertical(cr, 36, 96, wool.Shade(0.12), wool.Shade(-0.1));
  SetColor(cr, wool.Shade(-0.4));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double y = 48 + i * 8;
    cairo_move_to(cr, 80 - i * 2, y + 4);
    cairo_curve_to(cr, 100, y - 3, 142, y - 3, 164 + i * 2, y + 4);
  }
  SetColor(cr, wool.Shade(-0.25).WithAlpha(0.45));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The peak comes last to cover the lower edge of the crown. Its curves bulge three quarters of
  // the way to their control points, from y = 85.5 to 106.5, so the gradient from 84 to 108 spans
  // it.
  cairo_move_to(cr, 60, 96);
  cairo_curve_to(cr, 86, 82, 156, 82, 182, 96);
  cairo_curve_to(cr, 160, 110, 82, 110, 60, 96);
  cairo_close_path(cr);
  FillVertical(cr, 84, 108, wool.Shade(-0.05), wool.Shade(-0.3));
  SetColor(cr, wool.Shade(-0.45));
  cairo_stroke(cr);
}

void BaseballCap(cairo_t* cr, Rgba cloth) {
  // The brim is painted first so that the crown covers its upper part.
  EllipsePath(cr, 120, 90, 62, 12);
  FillVertical(cr, 78, 102, cloth.Shade(-0.1), cloth.Shade(-0.35));
  SetColor(cr, cloth.Shade(-0.45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 68, 90);
  cairo_curve_to(cr, 64, 46, 94, 32, 120, 32);
  cairo_curve_to(cr, 146, 32, 176, 46, 172, 90);
  cairo_curve_to(cr, 150, 82, 90, 82, 68, 90);
  cairo_close_path(cr);
  FillVertical(cr, 32, 90, cloth.Shade(0.18), cloth.Shade(-0.06));
  SetColor(cr, cloth.Shade(-0.45));
  cairo_stroke(cr);
  cairo_move_to(cr, 120, 33);
  cairo_line_to(cr, 120, 84);
  cairo_move_to(cr, 96, 38);
  cairo_curve_to(cr, 90, 52, 88, 70, 90, 85);
  cairo_move_to(cr, 144, 38);
  cairo_curve_to(cr, 150, 52, 152, 70, 150, 85);
  SetColor(cr, cloth.Shade(-0.3));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, 106, 52, 28, 20, 6);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.9));
  cairo_fill(cr);
  StarPath(cr, 120, 62, 7, 3, 5);
  SetColor(cr, cloth);
  cairo_fill(cr);
  EllipsePath(cr, 120, 32, 4, 3);
  SetColor(cr, cloth.Shade(-0.2));
  cairo_fill(cr);
}

void Beret(cairo_t* cr, Rgba felt) {
  cairo_save(cr);
  cairo_translate(cr, 127, 58);
  cairo_rotate(cr, 0.22);
  EllipsePath(cr, 0, 0, 64, 24);
  // Cairo fixes path points in device space as they are added, so the ellipse stays tilted after
  // the restore, while the gradient uses the untilted units.
  cairo_restore(cr);
  FillVertical(cr, 28, 80, felt.Shade(0.18), felt.Shade(-0.18));
  SetColor(cr, felt.Shade(-0.42));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 126, 36);
  cairo_line_to(cr, 129, 28);
  SetColor(cr, felt.Shade(-0.3));
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void PaintScarfDrape(cairo_t* cr, const Face& face) {
  if (!WearsScarf(face)) return;
  const Rgba cloth = Rgba::Hex(face.accent);
  // The bottom edge at y = 250 falls outside the round frame that PaintAvatar keeps, so its
  // outline does not show in the portrait.
  cairo_move_to(cr, 34, 250);
  cairo_curve_to(cr, 38, 212, 56, 194, 70, 178);
  cairo_curve_to(cr, 58, 150, 56, 118, 60, 88);
  cairo_curve_to(cr, 66, 46, 94, 28, 120, 28);
  cairo_curve_to(cr, 146, 28, 174, 46, 180, 88);
  cairo_curve_to(cr, 184, 118, 182, 150, 170, 178);
  cairo_curve_to(cr, 184, 194, 202, 212, 206, 250);
  cairo_close_path(cr);
  FillVertical(cr, 28, 240, cloth.Shade(0.1), cloth.Shade(-0.18));
  if (face.headwear == Headwear::PatternedScarf) ScarfPattern(cr, cloth);
  SetColor(cr, cloth.Shade(-0.4));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double y = 186 + i * 14;
    cairo_move_to(cr, 74 - i * 8, y);
    cairo_curve_to(cr, 100, y + 18, 140, y + 18, 166 + i * 8, y);
  }
  SetColor(cr, cloth.Shade(-0.3).WithAlpha(0.6));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void PaintHeadwear(cairo_t* cr, const Face& face) {
  const Rgba accent = Rgba::Hex(face.accent);
  switch (face.headwear) {
    case Headwear::None:
      return;
    case Headwear::FlatCap:
      FlatCap(cr, accent);
      return;
    case Headwear::Beanie:
      Beanie(cr, accent);
      return;
    case Headwear::Cap:
      BaseballCap(cr, accent);
      return;
    case Headwear::Beret:
      Beret(cr, accent);
      return;
    case Headwear::Headscarf:
    case Headwear::PatternedScarf: {
      // The band of cloth that frames the face and wraps under the chin.
      EllipsePath(cr, 120, 112, 63, 82);
      FaceOpening(cr);
      // The area inside both ellipses counts as outside, which leaves the face showing. The rule
      // has to hold through ScarfPattern too, or the flowers would be painted over the face.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      FillVertical(cr, 30, 194, accent.Shade(0.14), accent.Shade(-0.14));
      if (face.headwear == Headwear::PatternedScarf) ScarfPattern(cr, accent);
      SetColor(cr, accent.Shade(-0.4));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      EllipsePath(cr, 120, 116, 50, 60);
      SetColor(cr, accent.Shade(0.3));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, 148, 44);
      cairo_curve_to(cr, 168, 66, 176, 96, 174, 130);
      SetColor(cr, accent.Shade(-0.3).WithAlpha(0.5));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      if (face.headwear == Headwear::Headscarf) {
        EllipsePath(cr, 160, 160, 4.5, 4.5);
        FillRadial(cr, 158.5, 158.5, 6, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xC9C2D6));
        cairo_new_path(cr);
      }
      return;
    }
  }
}

}  // namespace art::profile
