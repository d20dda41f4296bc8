/*
 * Paints the part of a portrait below the head, from back to front. PaintBody lays down the neck,
 * the shadow under the chin, the shoulders and their highlights, then calls PaintNeckline to cut
 * the opening and add the collar for the chosen outfit. The neckline has to come last because it
 * covers the straight top edge of the shoulders. Coordinates are fixed canvas units, so a change
 * to the shoulder curve also means a change to the necklines that sit on it.
 */
#include "art/profile_avatar.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

const Rgba kGold = Rgba::Hex(0xF2C14E);
const Rgba kGoldDark = Rgba::Hex(0xA8761E);

void PaintNeckline(cairo_t* cr, const Face& face) {
  const Rgba cloth = Rgba::Hex(face.outfit);
  const Rgba neck = Rgba::Hex(face.skin).Shade(-0.12);
  switch (face.clothes) {
    case Outfit::Tee:
    case Outfit::Hoodie:
      cairo_move_to(cr, 101, 183);
      cairo_line_to(cr, 100, 187);
      cairo_curve_to(cr, 104, 207, 136, 207, 140, 187);
      cairo_line_to(cr, 139, 183);
      cairo_close_path(cr);
      SetColor(cr, neck);
      cairo_fill(cr);
      if (face.clothes == Outfit::Hoodie) {
        cairo_move_to(cr, 86, 188);
        cairo_curve_to(cr, 94, 216, 146, 216, 154, 188);
        // The wide dark band is the hood, and the thin light stroke after it is its lit edge.
        RoundStroke(cr, cloth.Shade(-0.16), 13);
        cairo_move_to(cr, 88, 186);
        cairo_curve_to(cr, 96, 208, 144, 208, 152, 186);
        RoundStroke(cr, cloth.Shade(0.18), 3);
        for (const double x : {110.0, 130.0}) {
          cairo_move_to(cr, x, 208);
          // The cords spread apart as they fall: the one at 110 ends at 108, the one at 130 at
          // 132.
          cairo_line_to(cr, x + (x < 120 ? -2 : 2), 234);
          RoundStroke(cr, Rgba::Hex(0xF4F4F4), 3.2);
        }
      } else {
        // Repeats the lower curve of the opening, so the band sits exactly on the edge between
        // skin and cloth.
        cairo_move_to(cr, 100, 187);
        cairo_curve_to(cr, 104, 207, 136, 207, 140, 187);
        RoundStroke(cr, cloth.Shade(-0.2), 5);
      }
      break;
    case Outfit::Collar:
    case Outfit::Jacket: {
      cairo_move_to(cr, 102, 183);
      cairo_line_to(cr, 120, 214);
      cairo_line_to(cr, 138, 183);
      cairo_close_path(cr);
      SetColor(cr, neck);
      cairo_fill(cr);
      // A jacket takes its collar and shirt from the accent colour; a plain collar is a lighter
      // tint of the outfit.
      const Rgba collar =
          face.clothes == Outfit::Jacket ? Rgba::Hex(face.accent) : cloth.Shade(0.22);
      if (face.clothes == Outfit::Jacket) {
        // The shirt under the jacket and its lapels.
        cairo_move_to(cr, 100, 186);
        cairo_line_to(cr, 140, 186);
        cairo_line_to(cr, 128, 244);
        cairo_line_to(cr, 112, 244);
        cairo_close_path(cr);
        SetColor(cr, collar);
        cairo_fill(cr);
        // The shirt has just covered the first neck triangle, so a smaller one is painted over it.
        cairo_move_to(cr, 107, 190);
        cairo_line_to(cr, 120, 212);
        cairo_line_to(cr, 133, 190);
        cairo_close_path(cr);
        SetColor(cr, neck);
        cairo_fill(cr);
        // The step from (86, 212) in to (96, 204) and out to (86, 196) forms the notch of the
        // lapel.
        Mirrored(cr, [&](cairo_t* c) {
          cairo_move_to(c, 94, 186);
          cairo_line_to(c, 116, 244);
          cairo_line_to(c, 100, 244);
          cairo_line_to(c, 86, 212);
          cairo_line_to(c, 96, 204);
          cairo_line_to(c, 86, 196);
          cairo_close_path(c);
          FillThenStroke(c, cloth.Shade(-0.1), cloth.Shade(-0.32), 1.5);
        });
      }
      // Drawn after the lapels so that the collar lies on top. Both flaps reach x 120, the mirror
      // axis, so their tips meet at y 212.
      Mirrored(cr, [&](cairo_t* c) {
        cairo_move_to(c, 100, 181);
        cairo_line_to(c, 120, 212);
        cairo_line_to(c, 92, 204);
        cairo_close_path(c);
        FillThenStroke(c, collar, collar.Shade(-0.3), 1.5);
      });
      if (face.clothes == Outfit::Collar) {
        for (const double y : {222.0, 236.0}) {
          EllipsePath(cr, 120, y, 2.4, 2.4);
          SetColor(cr, cloth.Shade(-0.35));
          cairo_fill(cr);
        }
      }
      break;
    }
    case Outfit::Sweater:
      RoundedRect(cr, 98, 166, 44, 30, 10);
      FillVertical(cr, 166, 196, cloth.Shade(0.1), cloth.Shade(-0.08));
      // Drops the collar shape, so that the stroke below draws the ribs alone. They run from x 104
      // to 137 in steps of 5.5, seven in all.
      cairo_new_path(cr);
      for (double x = 104; x <= 137; x += 5.5) {
        cairo_move_to(cr, x, 170);
        cairo_line_to(cr, x, 192);
      }
      RoundStroke(cr, cloth.Shade(-0.18), 1.5);
      break;
    case Outfit::Blouse:
      cairo_move_to(cr, 101, 183);
      cairo_line_to(cr, 92, 187);
      cairo_curve_to(cr, 98, 218, 142, 218, 148, 187);
      cairo_line_to(cr, 139, 183);
      cairo_close_path(cr);
      SetColor(cr, neck);
      cairo_fill(cr);
      cairo_move_to(cr, 92, 187);
      cairo_curve_to(cr, 98, 218, 142, 218, 148, 187);
      RoundStroke(cr, Rgba::Hex(face.accent), 4.5);
      cairo_move_to(cr, 103, 190);
      cairo_curve_to(cr, 106, 204, 134, 204, 137, 190);
      RoundStroke(cr, kGold, 1.4);
      // The chain curve is lowest at about y 200.5, so the pendant at 203 hangs from its middle.
      EllipsePath(cr, 120, 203, 3.2, 3.6);
      FillThenStroke(cr, kGold, kGoldDark, 1);
      break;
  }
}

}  // namespace

void PaintBody(cairo_t* cr, const Face& face) {
  const Rgba skin = Rgba::Hex(face.skin);
  // The neck starts at y 130, well above the chin at 166, so a head painted over it leaves no gap.
  RoundedRect(cr, 101, 130, 38, 74, 12);
  SetColor(cr, skin.Shade(-0.12));
  cairo_fill(cr);
  EllipseShadow(cr, 120, 166, 26, 12, Rgba::Hex(0x000000, 0.22));

  const Rgba cloth = Rgba::Hex(face.outfit);
  // The shoulders run down to y 246, past the 240 canvas, which keeps their bottom edge out of the
  // picture.
  cairo_move_to(cr, 14, 246);
  cairo_curve_to(cr, 16, 210, 46, 192, 96, 186);
  cairo_line_to(cr, 144, 186);
  cairo_curve_to(cr, 194, 192, 224, 210, 226, 246);
  cairo_close_path(cr);
  FillVertical(cr, 186, 240, cloth.Shade(0.14), cloth.Shade(-0.14));
  cairo_new_path(cr);
  // Only the shoulders get an outline; the edge along the neck is hidden by the neckline.
  cairo_move_to(cr, 14, 246);
  cairo_curve_to(cr, 16, 210, 46, 192, 96, 186);
  cairo_move_to(cr, 144, 186);
  cairo_curve_to(cr, 194, 192, 224, 210, 226, 246);
  SetColor(cr, cloth.Shade(-0.3));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 30, 214);
  cairo_curve_to(cr, 44, 198, 66, 192, 92, 189);
  cairo_move_to(cr, 210, 214);
  cairo_curve_to(cr, 196, 198, 174, 192, 148, 189);
  RoundStroke(cr, Rgba::Hex(0xFFFFFF, 0.18), 3);
  PaintNeckline(cr, face);
}

}  // namespace art::profile
