// The four suit symbols as vector paths. Each is laid out in a unit box centred on the origin
// (x and y from -0.5 to 0.5) and traced clockwise, so the pieces of one symbol join under the
// default winding rule.
#include <cmath>

#include "art/cards_common.h"

namespace art::cards {
namespace {

// A stem that widens into a curved foot, for the club and the spade.
void StemPath(cairo_t* cr, double top, double halfTop, double halfFoot) {
  cairo_move_to(cr, -halfTop, top);
  cairo_line_to(cr, halfTop, top);
  cairo_curve_to(cr, halfTop + 0.01, 0.36, halfFoot * 0.45, 0.47, halfFoot, 0.5);
  cairo_line_to(cr, -halfFoot, 0.5);
  cairo_curve_to(cr, -halfFoot * 0.45, 0.47, -halfTop - 0.01, 0.36, -halfTop, top);
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.09, 0.35, -0.5, 0.12, -0.5, -0.16);
  cairo_curve_to(cr, -0.5, -0.37, -0.37, -0.5, -0.245, -0.5);
  cairo_curve_to(cr, -0.11, -0.5, -0.03, -0.42, 0, -0.31);
  cairo_curve_to(cr, 0.03, -0.42, 0.11, -0.5, 0.245, -0.5);
  cairo_curve_to(cr, 0.37, -0.5, 0.5, -0.37, 0.5, -0.16);
  cairo_curve_to(cr, 0.5, 0.12, 0.09, 0.35, 0, 0.5);
  cairo_close_path(cr);
}

void DiamondPath(cairo_t* cr) {
  // Sides bowed slightly inwards, like a printed diamond pip.
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.31, 0.25, -0.15, 0.4, 0);
  cairo_curve_to(cr, 0.25, 0.15, 0.11, 0.31, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.31, -0.25, 0.15, -0.4, 0);
  cairo_curve_to(cr, -0.25, -0.15, -0.11, -0.31, 0, -0.5);
  cairo_close_path(cr);
}

void SpadePath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.09, -0.35, 0.5, -0.15, 0.5, 0.09);
  cairo_curve_to(cr, 0.5, 0.27, 0.37, 0.37, 0.245, 0.37);
  cairo_curve_to(cr, 0.13, 0.37, 0.05, 0.31, 0.015, 0.22);
  cairo_line_to(cr, -0.015, 0.22);
  cairo_curve_to(cr, -0.05, 0.31, -0.13, 0.37, -0.245, 0.37);
  cairo_curve_to(cr, -0.37, 0.37, -0.5, 0.27, -0.5, 0.09);
  cairo_curve_to(cr, -0.5, -0.15, -0.09, -0.35, 0, -0.5);
  cairo_close_path(cr);
  StemPath(cr, 0.18, 0.035, 0.2);
}

void ClubPath(cairo_t* cr) {
  const double lobe = 0.232;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.268, lobe, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.268, 0.075, lobe, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.268, 0.075, lobe, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.0, 0.13, 0, 2 * M_PI);
  StemPath(cr, 0.05, 0.04, 0.2);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case Suit::Clubs: ClubPath(cr); break;
    case Suit::Diamonds: DiamondPath(cr); break;
    case Suit::Hearts: HeartPath(cr); break;
    case Suit::Spades: SpadePath(cr); break;
  }
  cairo_restore(cr);
}

}  // namespace art::cards
