// Registers every card sprite: both face styles for all 52 codes and the four backs.
#include <string>

#include "art/cards_faces.h"
#include "art/catalog.h"

namespace art {

// Pairs each sprite name with a painter that captures its card or colour by value, so no painter
// refers back to the loop variables.
void AddCardArt(Catalog& catalog) {
  const engine::Vec2 size{static_cast<float>(cards::kCardWidth), static_cast<float>(cards::kCardHeight)};
  for (cards::Suit suit : cards::kSuits) {
    // Ranks count up from the two, not by face value: RankLabel turns 1 into "2" and 13 into "A".
    for (int rank = 1; rank <= 13; ++rank) {
      const cards::CardCode card{suit, rank};
      // The rank is padded to two digits, so the ten, rank 9, has a code ending in "09".
      const std::string code = card.Code();
      catalog.Add("Images/Cards/Classic/" + code, size,
                  [card](cairo_t* cr, double w, double h) { cards::PaintClassicFace(cr, card, w, h); });
      catalog.Add("Images/Cards/New/" + code, size,
                  [card](cairo_t* cr, double w, double h) { cards::PaintModernFace(cr, card, w, h); });
    }
  }
  for (cards::BackColour colour : cards::kBackColours) {
    // BackName returns a string_view, so it is made a std::string before being joined to the
    // literal.
    catalog.Add("Images/Cards/BackofCards/" + std::string(cards::BackName(colour)), size,
                [colour](cairo_t* cr, double w, double h) { cards::PaintCardBack(cr, colour, w, h); });
  }
}

}  // namespace art
