#pragma once
// The parts an avatar portrait is built from. Every portrait shares one head placement on a
// 240 x 240 canvas (head from y 50 to the chin at y 166, eyes at y 113), so parts line up.

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "art/paint.h"

namespace art::profile {

enum class HairStyle {
  Buzz,
  Quiff,
  SidePart,
  Curly,
  Spiky,
  BaldSides,
  Afro,
  Long,
  Bob,
  Bun,
  Ponytail,
  Wavy,
  Pixie,
  Hidden
};
enum class FacialHair { None, Stubble, Moustache, Beard, Goatee };
enum class Headwear { None, FlatCap, Beanie, Cap, Beret, Headscarf, PatternedScarf };
enum class Eyewear { None, Round, Square };
enum class Earrings { None, Studs, Hoops, Pearls };
enum class Outfit { Tee, Collar, Hoodie, Sweater, Jacket, Blouse };
enum class Expression { Smile, Grin, Gentle, HappyEyes };

// One character: colours are 0xRRGGBB.
struct Face {
  std::uint32_t background;
  std::uint32_t skin;
  std::uint32_t hair;
  std::uint32_t outfit;
  std::uint32_t accent = 0;  // the hat, scarf or second garment
  HairStyle hairStyle;
  FacialHair facialHair = FacialHair::None;
  Headwear headwear = Headwear::None;
  Eyewear eyewear = Eyewear::None;
  Earrings earrings = Earrings::None;
  Outfit clothes = Outfit::Tee;
  Expression expression = Expression::Smile;
  bool feminine = false;
  bool freckles = false;
  bool aged = false;  // laughter lines and softer features
};

inline constexpr double kAvatarSide = 240;
inline constexpr double kFaceCx = 120;
inline constexpr double kEyeY = 113;

// Strokes the current path with round ends and joins; consumes it.
void RoundStroke(cairo_t* cr, Rgba color, double width);
// Draws `half` for the left side of the face, then again mirrored for the right side.
void Mirrored(cairo_t* cr, const std::function<void(cairo_t*)>& half);
// The head outline (forehead to chin), used for the face fill and for clipping.
void HeadPath(cairo_t* cr);
// The neck, the shoulders and the neckline of the outfit.
void PaintBody(cairo_t* cr, const Face& face);
void PaintHead(cairo_t* cr, const Face& face);
void PaintEars(cairo_t* cr, const Face& face);
void PaintFeatures(cairo_t* cr, const Face& face);
void PaintFacialHair(cairo_t* cr, const Face& face);
void PaintEyewear(cairo_t* cr, const Face& face);
void PaintEarrings(cairo_t* cr, const Face& face);
// Hair behind the head and shoulders (long hair, buns, ponytails, afros).
void PaintBackHair(cairo_t* cr, const Face& face);
// Hair over the forehead and temples.
void PaintFrontHair(cairo_t* cr, const Face& face);
// Whether the ears show in front of the front hair (short or tucked-back hair).
bool EarsOverHair(const Face& face);
// Scarves drape behind the head and over the shoulders before the face is painted.
void PaintScarfDrape(cairo_t* cr, const Face& face);
void PaintHeadwear(cairo_t* cr, const Face& face);

}  // namespace art::profile
