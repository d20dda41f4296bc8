#pragma once
// Small vector playing cards for the screens' pictures (logo, tutorial, ads, table markers). They are
// simpler than the real card faces and meant to be read at a glance.

#include <cairo.h>

#include <string_view>

#include "art/cards_faces.h"
#include "art/paint.h"

namespace art::scene {

using cards::Suit;

// Adds a plain outline of the suit to the path, centred on (cx, cy), `size` tall: simpler than the
// pips of the card faces, for patterns and marks.
void PlainSuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
Rgba SuitColor(Suit suit);

struct MiniCard {
  std::string_view rank;  // "A", "2" … "10", "J", "Q", "K"; ignored face down
  Suit suit = Suit::Spades;
  bool faceUp = true;
  cards::BackColour back = cards::BackColour::Red;  // the back it shows face down
};

// Draws a card `width` wide (and 1.4 times as tall) centred on (cx, cy), turned by `degrees`, with
// its own soft shadow: the game's own traditional face or back, made small.
void DrawMiniCard(cairo_t* cr, const MiniCard& card, double cx, double cy, double width, double degrees = 0);

}  // namespace art::scene
