// The keyboard's focus ring around a card of the hand: a bright gold outline with a soft glow,
// clear inside so the card shows through.

#include "art/catalog.h"
#include "art/scene_draw.h"
#include "art/scene_parts.h"

namespace art::scene {

void AddFocusRing(Catalog& catalog) {
  // A card is 192 x 270 reference pixels; the ring hugs it with room for its glow.
  catalog.Add("UI/FocusRing", {236, 314}, [](cairo_t* cr, double w, double h) {
    const double inset = 14, radius = 22;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [width, alpha] : {std::pair{22.0, 0.18}, std::pair{15.0, 0.3}}) {
      RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
      SetColor(cr, Rgba::Hex(0xffe27a, alpha));
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    cairo_set_line_width(cr, 8);
    SourceGold(cr, inset, h - inset);
    cairo_stroke(cr);
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    SetColor(cr, kNavy);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

}  // namespace art::scene
