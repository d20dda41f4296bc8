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
    {0x39C2B8, 0xE8B48E, 0x3B2A20, 0x2F7FD6, 0, Quiff},
    {0xF39A3D, 0xD9A07A, 0xB9B9BD, 0x6B4A3A, 0xF2EDE4, BaldSides, F::Moustache, W::None, G::None,
     E::None, O::Jacket, X::Gentle, false, false, true},
    {0x6EB8F0, 0xC68A5E, 0x1E1A18, 0x3E9B4F, 0, SidePart, F::Beard, W::None, G::None, E::None,
     O::Collar, X::Smile},
    {0xF5C842, 0xE0A882, 0x2A221C, 0x4A5A7A, 0x6D6F78, Buzz, F::Moustache, W::FlatCap, G::None,
     E::None, O::Sweater, X::Smile},
    {0x8E6BD8, 0x6B4430, 0x1A1412, 0xF2B632, 0, Curly, F::None, W::None, G::None, E::None,
     O::Hoodie, X::Grin},
    {0xEF6B5B, 0xF1C7A5, 0xD9B26A, 0x8FC3EA, 0, Buzz, F::None, W::None, G::Square, E::None,
     O::Collar, X::Gentle},
    {0x7ED6A6, 0xF7D7C4, 0x6B4A2E, 0x2B3F6B, 0xD94848, Buzz, F::Stubble, W::Beanie, G::None,
     E::None, O::Tee, X::Grin},
    {0x2E4E9E, 0xF7D7C4, 0xD2692A, 0x3FAF5A, 0, Spiky, F::None, W::None, G::None, E::None, O::Tee,
     X::HappyEyes, false, true},
    {0x55C3F0, 0x8D5A3B, 0x2A1D17, 0x3A3F4A, 0xE86A2A, Buzz, F::Goatee, W::Cap, G::None, E::None,
     O::Hoodie, X::Smile},
    {0x4FAE6A, 0xF1C7A5, 0xEDEDED, 0x9E2F45, 0, SidePart, F::Beard, W::None, G::Round, E::None,
     O::Sweater, X::HappyEyes, false, false, true},
    {0xF28DB2, 0xE8B48E, 0x1C1614, 0xD8344A, 0xF4D06F, Long, F::None, W::None, G::None, E::Hoops,
     O::Blouse, X::Smile, true},
    {0xF6C35B, 0xD9A07A, 0x3A2A20, 0x7A4FA0, 0x2F6FB3, Hidden, F::None, W::Headscarf, G::None,
     E::None, O::Blouse, X::Gentle, true},
    {0x5C7CFA, 0xF7D7C4, 0xE9C46A, 0x1FA3A3, 0, Bob, F::None, W::None, G::Square, E::Studs, O::Tee,
     X::Grin, true},
    {0x2BB5A0, 0x6B4430, 0x2A1A14, 0xF4A340, 0xFFD166, Afro, F::None, W::None, G::None, E::Hoops,
     O::Blouse, X::Grin, true},
    {0x8EDB9E, 0xF1C7A5, 0x7A4A2A, 0x8E5BD0, 0, Ponytail, F::None, W::None, G::None, E::Studs,
     O::Hoodie, X::Smile, true},
    {0x7CC4F2, 0xF7D7C4, 0xB8452A, 0x3C9A5C, 0, Wavy, F::None, W::None, G::None, E::Pearls,
     O::Collar, X::HappyEyes, true, true},
    {0xB69BE3, 0xE8B48E, 0xC8C8CC, 0x6C7FC4, 0, Bun, F::None, W::None, G::Round, E::Pearls,
     O::Sweater, X::Gentle, true, false, true},
    {0xFF9A52, 0xF3D3B4, 0x6B2737, 0x2E2E36, 0xF25C7A, Pixie, F::None, W::None, G::None, E::Studs,
     O::Jacket, X::Smile, true},
    {0x5DBB63, 0xB0754C, 0x2A1D17, 0xF0E6D2, 0xD6457A, Hidden, F::None, W::PatternedScarf, G::None,
     E::None, O::Blouse, X::Grin, true},
    {0x4D6FB8, 0xC68A5E, 0x5A3A24, 0xF0E6D2, 0xC62E3C, Long, F::None, W::Beret, G::None, E::Hoops,
     O::Collar, X::Smile, true},
}};

constexpr double kCentre = kAvatarSide / 2;
constexpr double kRadius = 119;
// The figure is drawn a little larger than its parts' layout so the face fills the frame.
constexpr double kFigureScale = 1.07;

void PaintBackdrop(cairo_t* cr, const Face& face) {
  const Rgba bg = Rgba::Hex(face.background);
  cairo_rectangle(cr, 0, 0, kAvatarSide, kAvatarSide);
  FillVertical(cr, 0, kAvatarSide, bg.Shade(0.3), bg.Shade(-0.18));
  cairo_new_path(cr);
  // A glow behind the head, in flat steps (radial gradients are slow in pixman).
  for (const double radius : {94.0, 78.0}) {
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
  const bool scarf = face.headwear == W::Headscarf || face.headwear == W::PatternedScarf;
  cairo_save(cr);
  cairo_scale(cr, width / kAvatarSide, height / kAvatarSide);
  PaintBackdrop(cr, face);
  cairo_save(cr);
  cairo_translate(cr, kCentre, kCentre);
  cairo_scale(cr, kFigureScale, kFigureScale);
  cairo_translate(cr, -kCentre, -kCentre - 2);
  PaintBackHair(cr, face);
  PaintBody(cr, face);
  PaintScarfDrape(cr, face);
  PaintHead(cr, face);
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
  SetColor(cr, Rgba::Hex(0x000000));
  EllipsePath(cr, kCentre, kCentre, kRadius, kRadius);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  PaintRim(cr);
  cairo_restore(cr);
}

}  // namespace

void AddAvatarArt(Catalog& catalog) {
  for (std::size_t i = 0; i < kCast.size(); ++i) {
    const Face face = kCast[i];
    catalog.Add("Images/Avatars/" + std::to_string(i + 1), engine::Vec2{240, 240},
                [face](cairo_t* cr, double w, double h) { PaintAvatar(cr, w, h, face); });
  }
}

}  // namespace art::profile
