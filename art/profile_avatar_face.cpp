/*
 * Paints the head, ears, features, facial hair, glasses and earrings, and defines the stroke,
 * mirror and head outline helpers that they use. Paired parts are written once for the left side
 * and passed to Mirrored, while parts on the centre line are drawn directly. The painters add a
 * path and then consume it, because cairo keeps one current path per context and leftovers would
 * join the next shape. The order of calls decides what lies on top, so the head fill must precede
 * the features.
 */
#include <cmath>

#include "art/profile_avatar.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

const Rgba kEyeDark = Rgba::Hex(0x2A1E1A);
const Rgba kGold = Rgba::Hex(0xF2C14E);
const Rgba kGoldDark = Rgba::Hex(0xA8761E);

// The weights add up to 1, so the brightness stays in 0 to 1 like the channels.
double Luma(Rgba c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

// Light hair is darkened more, so that the brows still show on the skin: white (brightness 1.0)
// becomes a grey of 0.65, while a mid grey of 0.5 only drops to 0.425.
Rgba BrowColor(const Face& face) {
  const Rgba hair = Rgba::Hex(face.hair);
  return Luma(hair) > 0.6 ? hair.Shade(-0.35) : hair.Shade(-0.15);
}

Rgba LipColor(const Face& face) {
  return face.feminine ? Rgba::Hex(0xC0404E) : Rgba::Hex(face.skin).Shade(-0.55);
}

}  // namespace

// The width, cap and join stay set on the context, so a later stroke that sets only its width
// keeps the round ends.
void RoundStroke(cairo_t* cr, Rgba color, double width) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The second pass maps x to 240 - x, so an eye at 101 reappears at 139. `half` must consume its
// path, since cairo_save does not cover the path. Settings changed in the first pass persist;
// those of the second are undone.
void Mirrored(cairo_t* cr, const std::function<void(cairo_t*)>& half) {
  half(cr);
  cairo_save(cr);
  cairo_translate(cr, 2 * kFaceCx, 0);
  cairo_scale(cr, -1, 1);
  half(cr);
  cairo_restore(cr);
}

// Only adds to the current path; the caller fills, strokes or clips it. The head is widest at y
// 106, from x 72 to 168.
void HeadPath(cairo_t* cr) {
  cairo_move_to(cr, 120, 50);
  cairo_curve_to(cr, 149, 50, 168, 72, 168, 106);
  cairo_curve_to(cr, 168, 140, 146, 166, 120, 166);
  cairo_curve_to(cr, 94, 166, 72, 140, 72, 106);
  cairo_curve_to(cr, 72, 72, 91, 50, 120, 50);
  cairo_close_path(cr);
}

void PaintHead(cairo_t* cr, const Face& face) {
  const Rgba skin = Rgba::Hex(face.skin);
  HeadPath(cr);
  FillVertical(cr, 56, 166, skin.Shade(0.08), skin.Shade(-0.08));
  SetColor(cr, skin.Shade(-0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void PaintEars(cairo_t* cr, const Face& face) {
  const Rgba skin = Rgba::Hex(face.skin);
  // Only the part outside the head is drawn; its inner edge follows the cheek.
  const auto rim = [](cairo_t* c) {
    cairo_move_to(c, 74, 100);
    cairo_curve_to(c, 64, 95, 58, 107, 61, 118);
    cairo_curve_to(c, 63, 128, 68, 133, 76, 131);
  };
  // The rim is closed for the fill but left open for the stroke, so no line appears where the ear
  // meets the cheek.
  Mirrored(cr, [&](cairo_t* c) {
    rim(c);
    cairo_close_path(c);
    SetColor(c, skin.Shade(-0.06));
    cairo_fill(c);
    rim(c);
    RoundStroke(c, skin.Shade(-0.35), 1.4);
    cairo_move_to(c, 72, 106);
    cairo_curve_to(c, 66, 106, 64, 114, 67, 121);
    cairo_curve_to(c, 69, 124, 72, 124, 73, 122);
    RoundStroke(c, skin.Shade(-0.25), 2.2);
  });
}

void PaintFeatures(cairo_t* cr, const Face& face) {
  const Rgba skin = Rgba::Hex(face.skin);
  for (const double x : {92.0, 148.0}) {
    EllipsePath(cr, x, 136, 13, 9);
    // The blush fades to transparent at 13 units, which is the half width of the ellipse.
    // FillRadial keeps its path, hence the cairo_new_path after it.
    FillRadial(cr, x, 136, 13, Rgba::Hex(0xFF6F6F, face.feminine ? 0.38 : 0.22),
               Rgba::Hex(0xFF6F6F, 0));
    cairo_new_path(cr);
  }
  if (face.freckles) {
    for (int i = 0; i < 14; ++i) {
      // Even and odd dots take opposite sides, seven each. They are all gathered in one path and
      // filled once, so overlapping dots do not turn darker.
      const double side = i % 2 == 0 ? -1 : 1;
      const double x = kFaceCx + side * (12 + 16 * Jitter(i, 3));
      const double y = 124 + 10 * Jitter(i, 4);
      EllipsePath(cr, x, y, 1.3, 1.3);
    }
    SetColor(cr, skin.Shade(-0.35).WithAlpha(0.75));
    cairo_fill(cr);
  }
  Mirrored(cr, [&](cairo_t* c) {
    cairo_move_to(c, 89, face.feminine ? 98 : 99);
    cairo_curve_to(c, 94, 92, 104, 91, 111, 95);
    RoundStroke(c, BrowColor(face), face.feminine ? 3.6 : 5.2);
  });
  Mirrored(cr, [&](cairo_t* c) {
    const double x = 101;
    // Closed, smiling eyes are a single arc. The return leaves only this pass of the lambda,
    // skipping the pupil, glint and lashes, and the rest of the face is still painted.
    if (face.expression == Expression::HappyEyes) {
      cairo_move_to(c, x - 7, kEyeY + 2);
      cairo_curve_to(c, x - 4, kEyeY - 6, x + 4, kEyeY - 6, x + 7, kEyeY + 2);
      RoundStroke(c, kEyeDark, 3.8);
      return;
    }
    EllipsePath(c, x, kEyeY, 6.2, 7.6);
    SetColor(c, kEyeDark);
    cairo_fill(c);
    EllipsePath(c, x + 2, kEyeY - 3, 2.3, 2.3);
    SetColor(c, Rgba::Hex(0xFFFFFF));
    cairo_fill(c);
    if (face.feminine) {
      // The lash line follows the top of the eye and ends in a flick at x 89, on the outer side.
      cairo_move_to(c, x + 6, kEyeY - 5);
      cairo_curve_to(c, x + 2, kEyeY - 10, x - 6, kEyeY - 9, x - 8, kEyeY - 4);
      cairo_line_to(c, x - 12, kEyeY - 7);
      RoundStroke(c, kEyeDark, 2.2);
    }
  });
  if (face.aged) {
    Mirrored(cr, [&](cairo_t* c) {
      // Two short lines beside each eye, then a fold from the nose towards the corner of the
      // mouth.
      cairo_move_to(c, 88, kEyeY - 3);
      cairo_line_to(c, 83, kEyeY - 6);
      cairo_move_to(c, 88, kEyeY + 2);
      cairo_line_to(c, 83, kEyeY + 3);
      cairo_move_to(c, 107, 130);
      cairo_curve_to(c, 102, 134, 101, 140, 103, 146);
      RoundStroke(c, skin.Shade(-0.3).WithAlpha(0.7), 1.6);
    });
  }
  // The nose is drawn once and not mirrored, as a curve that bends to one side.
  cairo_move_to(cr, 119, 118);
  cairo_curve_to(cr, 114, 127, 115, 132, 123, 131);
  RoundStroke(cr, skin.Shade(-0.3), 3.2);

  const Rgba lips = LipColor(face);
  if (face.expression == Expression::Grin || face.expression == Expression::HappyEyes) {
    cairo_move_to(cr, 104, 141);
    cairo_curve_to(cr, 110, 144, 130, 144, 136, 141);
    cairo_curve_to(cr, 134, 155, 127, 160, 120, 160);
    cairo_curve_to(cr, 113, 160, 106, 155, 104, 141);
    cairo_close_path(cr);
    SetColor(cr, Rgba::Hex(0x6A1C24));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Teeth and tongue are plain shapes cut to the mouth by this clip. The tongue is centred at y
    // 161, below the lip at 160, so only its top shows.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 100, 138, 40, 8);
    SetColor(cr, Rgba::Hex(0xFFFFFF));
    cairo_fill(cr);
    EllipsePath(cr, 120, 161, 10, 6);
    SetColor(cr, Rgba::Hex(0xE2676F));
    cairo_fill(cr);
    cairo_restore(cr);
    // cairo_restore lifts the clip but does not bring the path back, so the mouth is built again.
    // Stroking under the clip would lose the outer half of the lip line.
    cairo_move_to(cr, 104, 141);
    cairo_curve_to(cr, 110, 144, 130, 144, 136, 141);
    cairo_curve_to(cr, 134, 155, 127, 160, 120, 160);
    cairo_curve_to(cr, 113, 160, 106, 155, 104, 141);
    cairo_close_path(cr);
    RoundStroke(cr, lips, face.feminine ? 2.6 : 1.6);
  } else if (face.expression == Expression::Gentle) {
    cairo_move_to(cr, 109, 145);
    cairo_curve_to(cr, 113, 151, 127, 151, 131, 145);
    RoundStroke(cr, lips, face.feminine ? 4.2 : 3.6);
  } else {
    cairo_move_to(cr, 106, 143);
    cairo_curve_to(cr, 111, 154, 129, 154, 134, 143);
    RoundStroke(cr, lips, face.feminine ? 4.6 : 4);
  }
}

void PaintFacialHair(cairo_t* cr, const Face& face) {
  const Rgba hair = Rgba::Hex(face.hair);
  // The shape is built around (0, 0) and scaled about its own centre. cairo transforms points as
  // they are added, so restoring before the paint keeps the gradient and line width unscaled. At
  // scale 0.8 the point (26, 6) lands at (140.8, 140.8).
  const auto moustache = [&](double scale) {
    cairo_save(cr);
    cairo_translate(cr, kFaceCx, 136);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, -3);
    cairo_curve_to(cr, 8, -7, 20, -5, 26, 6);
    cairo_curve_to(cr, 27, 10, 24, 12, 21, 9);
    cairo_curve_to(cr, 16, 4, 8, 3, 0, 4);
    cairo_curve_to(cr, -8, 3, -16, 4, -21, 9);
    cairo_curve_to(cr, -24, 12, -27, 10, -26, 6);
    cairo_curve_to(cr, -20, -5, -8, -7, 0, -3);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillVertical(cr, 130, 148, hair.Shade(0.12), hair.Shade(-0.12));
    SetColor(cr, hair.Shade(-0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  };
  switch (face.facialHair) {
    case FacialHair::None:
      return;
    case FacialHair::Stubble:
      cairo_save(cr);
      // The chin ellipse reaches y 178, and the clip cuts it off at the head outline. One winding
      // fill joins it with the upper lip patch, so the alpha is the same throughout.
      HeadPath(cr);
      cairo_clip(cr);
      EllipsePath(cr, 120, 154, 50, 24);
      EllipsePath(cr, 120, 136, 16, 5);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      SetColor(cr, hair.WithAlpha(0.22));
      cairo_fill(cr);
      cairo_restore(cr);
      return;
    case FacialHair::Moustache:
      moustache(1.05);
      return;
    case FacialHair::Goatee:
      moustache(0.8);
      // The tuft starts at y 158, inside the chin, and hangs below the head outline.
      cairo_move_to(cr, 109, 158);
      cairo_curve_to(cr, 111, 174, 129, 174, 131, 158);
      cairo_curve_to(cr, 126, 162, 114, 162, 109, 158);
      cairo_close_path(cr);
      FillThenStroke(cr, hair, hair.Shade(-0.35), 1.2);
      return;
    case FacialHair::Beard:
      cairo_move_to(cr, 72, 100);
      cairo_curve_to(cr, 70, 152, 94, 186, 120, 186);
      cairo_curve_to(cr, 146, 186, 170, 152, 168, 100);
      cairo_line_to(cr, 162, 100);
      cairo_curve_to(cr, 162, 124, 154, 132, 142, 131);
      cairo_curve_to(cr, 134, 130, 128, 128, 120, 129);
      cairo_curve_to(cr, 112, 128, 106, 130, 98, 131);
      cairo_curve_to(cr, 86, 132, 78, 124, 78, 100);
      cairo_close_path(cr);
      // Under the even-odd rule this ellipse becomes a hole in the beard, which leaves the mouth
      // visible from y 138.5 to 157.5. The stroke outlines the hole as well.
      EllipsePath(cr, 120, 148, 16, 9.5);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      FillVertical(cr, 100, 186, hair.Shade(0.1), hair.Shade(-0.12));
      SetColor(cr, hair.Shade(-0.35));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // Nothing here saves the context, so the rule must be put back or later shapes would be
      // filled with even-odd holes.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      moustache(1.0);
      return;
  }
}

void PaintEyewear(cairo_t* cr, const Face& face) {
  if (face.eyewear == Eyewear::None) return;
  const bool round = face.eyewear == Eyewear::Round;
  const Rgba frame = round ? Rgba::Hex(0xB07A22) : Rgba::Hex(0x23252B);
  const double width = round ? 2.6 : 3.6;
  Mirrored(cr, [&](cairo_t* c) {
    if (round) {
      EllipsePath(c, 101, kEyeY, 14, 14);
    } else {
      RoundedRect(c, 86, 103, 30, 21, 6);
    }
    SetColor(c, Rgba::Hex(0xFFFFFF, 0.2));
    cairo_fill_preserve(c);
    SetColor(c, frame);
    cairo_set_line_width(c, width);
    cairo_stroke(c);
    cairo_move_to(c, 92, 108);
    cairo_line_to(c, 97, 104);
    RoundStroke(c, Rgba::Hex(0xFFFFFF, 0.7), 2);
    // The arm runs from the outer edge of the lens towards the ear.
    cairo_move_to(c, round ? 87 : 86, 110);
    cairo_line_to(c, 75, 107);
    RoundStroke(c, frame, width * 0.8);
  });
  // The bridge crosses the centre line, so it is drawn once. Round lenses end at 101 + 14 = 115
  // and, mirrored, at 125, just where it starts and stops.
  cairo_move_to(cr, 115, 111);
  cairo_curve_to(cr, 118, 107, 122, 107, 125, 111);
  RoundStroke(cr, frame, width * 0.8);
}

void PaintEarrings(cairo_t* cr, const Face& face) {
  Mirrored(cr, [&](cairo_t* c) {
    switch (face.earrings) {
      case Earrings::None:
        return;
      case Earrings::Studs:
        EllipsePath(c, 69, 128, 3.6, 3.6);
        FillThenStroke(c, kGold, kGoldDark, 1);
        return;
      case Earrings::Hoops:
        EllipsePath(c, 68, 136, 7.5, 8.5);
        // The darker, wider stroke leaves a rim of 0.9 on either side of the gold one. RoundStroke
        // consumes the path, so the ellipse is added twice.
        RoundStroke(c, kGoldDark, 4.2);
        EllipsePath(c, 68, 136, 7.5, 8.5);
        RoundStroke(c, kGold, 2.4);
        return;
      case Earrings::Pearls:
        EllipsePath(c, 69, 130, 4.6, 4.6);
        // The gradient centre lies 1.5 up and to the outer side of the pearl's own, which places
        // the bright spot off centre.
        FillRadial(c, 67.5, 128.5, 6, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xCFC8D8));
        SetColor(c, Rgba::Hex(0x9A93A8));
        cairo_set_line_width(c, 0.8);
        cairo_stroke(c);
        return;
    }
  });
}

}  // namespace art::profile
