#pragma once
// The painters behind every card sprite: the traditional face, the four-colour modern face and
// the patterned backs. Each paints a whole card into a w x h box of reference pixels.

#include <cairo.h>

#include <string_view>

#include "art/cards_common.h"

namespace art::cards {

void PaintClassicFace(cairo_t* cr, CardCode card, double w, double h);
void PaintModernFace(cairo_t* cr, CardCode card, double w, double h);

// The figure inside the frame of a traditional jack, queen or king, drawn for the upper half
// around the card centre; the caller mirrors it into the lower half.
void PaintClassicCourtHalf(cairo_t* cr, CardCode card);

enum class BackColour { Blue, Red, Gold, Black };
inline constexpr BackColour kBackColours[] = {BackColour::Blue, BackColour::Red, BackColour::Gold,
                                              BackColour::Black};
// The resource name of a back: "BlueBack", "RedBack", ….
std::string_view BackName(BackColour colour);
void PaintCardBack(cairo_t* cr, BackColour colour, double w, double h);

}  // namespace art::cards
