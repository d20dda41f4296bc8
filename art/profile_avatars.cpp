/*
 * Builds twenty round portraits from a table of face settings and registers each with the
 * catalogue. AddAvatarArt gives every table row its own painter, which calls PaintAvatar to stack
 * the backdrop and then the figure from back to front, cut the result to a circle and stroke a rim
 * on it. The parts are not clipped while they are drawn, so the cut has to come after the figure
 * and before the rim.
 */
#include <array>
#include <string>

#include "art/profile_art.h"
#include "art/profile_avatar.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

using enum HairStyle;
using F = FacialHair;
using W = Headwear;
using G = Eyewear;
using E = Earrings;
using O = Outfit;
using X = Expression;

// The twenty players: 1-10 are men, 11-20 women.
const std::array<Face, 20> kCast = {{
    {.background = 0x39C2B8, .skin = 0xE8B48E, .hair = 0x3B2A20, .outfit = 0x2F7FD6,
     .hairStyle = Quiff},
    {.background = 0xF39A3D, .skin = 0xD9A07A, .hair = 0xB9B9BD, .outfit = 0x6B4A3A,
     .accent = 0xF2EDE4, .hairStyle = BaldSides, .facialHair = F::Moustache, .clothes = O::Jacket,
     .expression = X::Gentle, .aged = true},
    {.background = 0x6EB8F0, .skin = 0xC68A5E, .hair = 0x1E1A18, .outfit = 0x3E9B4F,
     .hairStyle = SidePart, .facialHair = F::Beard, .clothes = O::Collar},
    {.background = 0xF5C842, .skin = 0xE0A882, .hair = 0x2A221C, .outfit = 0x4A5A7A,
     .accent = 0x6D6F78, .hairStyle = Buzz, .facialHair = F::Moustache, .headwear = W::FlatCap,
     .clothes = O::Sweater},
    {.background = 0x8E6BD8, .skin = 0x6B4430, .hair = 0x1A1412, .outfit = 0xF2B632,
     .hairStyle = Curly, .clothes = O::Hoodie, .expression = X::Grin},
    {.background = 0xEF6B5B, .skin = 0xF1C7A5, .hair = 0xB8873A, .outfit = 0x8FC3EA,
     .hairStyle = Buzz, .eyewear = G::Square, .clothes = O::Collar, .expression = X::Gentle},
    {.background = 0x7ED6A6, .skin = 0xF7D7C4, .hair = 0x6B4A2E, .outfit = 0x2B3F6B,
     .accent = 0xD94848, .hairStyle = Buzz, .facialHair = F::Stubble, .headwear = W::Beanie,
     .expression = X::Grin},
    {.background = 0x2E4E9E, .skin = 0xF7D7C4, .hair = 0xD2692A, .outfit = 0x3FAF5A,
     .hairStyle = Spiky, .expression = X::HappyEyes, .freckles = true},
    {.background = 0x55C3F0, .skin = 0x8D5A3B, .hair = 0x2A1D17, .outfit = 0x3A3F4A,
     .accent = 0xE86A2A, .hairStyle = Buzz, .facialHair = F::Goatee, .headwear = W::Cap,
     .clothes = O::Hoodie},
    {.background = 0x4FAE6A, .skin = 0xF1C7A5, .hair = 0xEDEDED, .outfit = 0x9E2F45,
     .hairStyle = SidePart, .facialHair = F::Beard, .eyewear = G::Round, .clothes = O::Sweater,
     .expression = X::HappyEyes, .aged = true},
    {.background = 0xF28DB2, .skin = 0xE8B48E, .hair = 0x1C1614, .outfit = 0xD8344A,
     .accent = 0xF4D06F, .hairStyle = Long, .earrings = E::Hoops, .clothes = O::Blouse,
     .feminine = true},
    {.background = 0xF6C35B, .skin = 0xD9A07A, .hair = 0x3A2A20, .outfit = 0x7A4FA0,
     .accent = 0x2F6FB3, .hairStyle = Hidden, .headwear = W::Headscarf, .clothes = O::Blouse,
     .expression = X::Gentle, .feminine = true},
    {.background = 0x5C7CFA, .skin = 0xF7D7C4, .hair = 0xE9C46A, .outfit = 0x1FA3A3,
     .hairStyle = Bob, .eyewear = G::Square, .earrings = E::Studs, .expression = X::Grin,
     .feminine = true},
    {.background = 0x2BB5A0, .skin = 0x6B4430, .hair = 0x2A1A14, .outfit = 0xF4A340,
     .accent = 0xFFD166, .hairStyle = Afro, .earrings = E::Hoops, .clothes = O::Blouse,
     .expression = X::Grin, .feminine = true},
    {.background = 0x8EDB9E, .skin = 0xF1C7A5, .hair = 0x7A4A2A, .outfit = 0x8E5BD0,
     .hairStyle = Ponytail, .earrings = E::Studs, .clothes = O::Hoodie, .feminine = true},
    {.background = 0x7CC4F2, .skin = 0xF7D7C4, .hair = 0xB8452A, .outfit = 0x3C9A5C,
     .hairStyle = Wavy, .earrings = E::Pearls, .clothes = O::Collar, .expression = X::HappyEyes,
     .feminine = true, .freckles = true},
    {.background = 0xB69BE3, .skin = 0xE8B48E, .hair = 0xC8C8CC, .outfit = 0x6C7FC4,
     .hairStyle = Bun, .eyewear = G::Round, .earrings = E::Pearls, .clothes = O::Sweater,
     .expression = X::Gentle, .feminine = true, .aged = true},
    {.background = 0xFF9A52, .skin = 0xF3D3B4, .hair = 0x6B2737, .outfit = 0x2E2E36,
     .accent = 0xF25C7A, .hairStyle = Pixie, .earrings = E::Studs, .clothes = O::Jacket,
     .feminine = true},
    {.background = 0x5DBB63, .skin = 0xB0754C, .hair = 0x2A1D17, .outfit = 0xF0E6D2,
     .accent = 0xD6457A, .hairStyle = Hidden, .headwear = W::PatternedScarf, .clothes = O::Blouse,
     .expression = X::Grin, .feminine = true},
    {.background = 0x4D6FB8, .skin = 0xC68A5E, .hair = 0x5A3A24, .outfit = 0xF0E6D2,
     .accent = 0xC62E3C, .hairStyle = Long, .headwear = W::Beret, .earrings = E::Hoops,
     .clothes = O::Collar, .feminine = true},
}};

constexpr double kCentre = kAvatarSide / 2;
// The rim depends on this: a 4-unit stroke at radius 117 covers 115 to 119, so its outer side ends
// exactly where the round cut does.
constexpr double kRadius = 119;
// The figure is drawn a little larger than its parts' layout so the face fills the frame.
constexpr double kFigureScale = 1.07;

void PaintBackdrop(cairo_t* cr, const Face& face) {
  const Rgba bg = Rgba::Hex(face.background);
  cairo_rectangle(cr, 0, 0, kAvatarSide, kAvatarSide);
  FillVertical(cr, 0, kAvatarSide, bg.Shade(0.3), bg.Shade(-0.18));
  // FillVertical leaves the rectangle as the current path; without this the first glow disc would
  // be filled together with the whole square.
  cairo_new_path(cr);
  // A glow behind the head, in flat steps (radial gradients are slow in pixman).
  for (const double radius : {94.0, 78.0}) {
    // The discs overlap, so the inner 78 units get white twice, 1 - 0.9 * 0.9 = 19 percent, and
    // the ring out to 94 gets 10 percent.
    EllipsePath(cr, kCentre, 100, radius, radius);
    SetColor(cr, Rgba::Hex(0xFFFFFF, 0.1));
    cairo_fill(cr);
  }
}

void PaintRim(cairo_t* cr) {
  EllipsePath(cr, kCentre, kCentre, kRadius - 2, kRadius - 2);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void PaintAvatar(cairo_t* cr, double width, double height, const Face& face) {
  // Scarf wearers get no ears or earrings, whatever the earrings field holds. WearsScarf makes the
  // same test for the drape and must agree with this one.
  const bool scarf = face.headwear == W::Headscarf || face.headwear == W::PatternedScarf;
  cairo_save(cr);
  // Everything below works in a kAvatarSide square. Unequal width and height stretch the round
  // frame into an ellipse.
  cairo_scale(cr, width / kAvatarSide, height / kAvatarSide);
  PaintBackdrop(cr, face);
  cairo_save(cr);
  cairo_translate(cr, kCentre, kCentre);
  cairo_scale(cr, kFigureScale, kFigureScale);
  // Together with the two calls above, this moves the point 2 units below the centre onto the
  // centre and scales around it, so the figure grows by 7 percent and its layout centre lands 2.14
  // units higher.
  cairo_translate(cr, -kCentre, -kCentre - 2);
  PaintBackHair(cr, face);
  PaintBody(cr, face);
  PaintScarfDrape(cr, face);
  PaintHead(cr, face);
  // Ears go under the front hair unless EarsOverHair asks for them on top, so one of the two
  // PaintEars calls runs for a face without a scarf.
  if (!scarf && !EarsOverHair(face)) PaintEars(cr, face);
  PaintFeatures(cr, face);
  PaintFacialHair(cr, face);
  PaintFrontHair(cr, face);
  if (!scarf && EarsOverHair(face)) PaintEars(cr, face);
  PaintEyewear(cr, face);
  PaintHeadwear(cr, face);
  if (!scarf) PaintEarrings(cr, face);
  cairo_restore(cr);
  // Everything outside the round frame is cleared (cheaper than clipping every part).
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  // DEST_IN uses only the alpha of the source, so the black never shows. It also clears whatever
  // else lies on the target within the clip, so the avatar needs a surface or group of its own.
  SetColor(cr, Rgba::Hex(0x000000));
  EllipsePath(cr, kCentre, kCentre, kRadius, kRadius);
  cairo_fill(cr);
  // Under DEST_IN the rim would keep only its own ring and erase the portrait, so normal painting
  // is put back first.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  PaintRim(cr);
  cairo_restore(cr);
}

}  // namespace

void AddAvatarArt(Catalog& catalog) {
  for (std::size_t i = 0; i < kCast.size(); ++i) {
    // Names count from 1: row 0 becomes Images/Avatars/1 and the last row Images/Avatars/20, so
    // moving a row changes which name shows that face. The painter captures its own copy and does
    // not depend on this loop.
    const Face face = kCast[i];
    catalog.Add("Images/Avatars/" + std::to_string(i + 1), engine::Vec2{240, 240},
                [face](cairo_t* cr, double w, double h) { PaintAvatar(cr, w, h, face); });
  }
}

}  // namespace art::profile
