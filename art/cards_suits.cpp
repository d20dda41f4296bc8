// The four suit symbols as vector paths. Each is laid out in a unit box centred on the origin
// (x and y from -0.5 to 0.5) and traced clockwise, so the pieces of one symbol join under the
// default winding rule.
#include <cmath>

#include "art/cards_common.h"

namespace art::cards {
namespace {

// The right side of a stem that widens into a curved foot, from (halfTop, top) down to the foot,
// across it, and back up the left side to (-halfTop, top).
void StemSides(cairo_t* cr, double top, double halfTop, double halfFoot) {
  cairo_line_to(cr, halfTop, top);
  cairo_curve_to(cr, halfTop + 0.01, top + (0.5 - top) * 0.55, halfFoot * 0.45, 0.47, halfFoot, 0.5);
  cairo_line_to(cr, -halfFoot, 0.5);
  cairo_curve_to(cr, -halfFoot * 0.45, 0.47, -halfTop - 0.01, top + (0.5 - top) * 0.55, -halfTop, top);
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

// One outline: the lobes flow into the stem, so the path never crosses itself.
void SpadePath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.09, -0.35, 0.5, -0.15, 0.5, 0.09);
  cairo_curve_to(cr, 0.5, 0.27, 0.37, 0.37, 0.245, 0.37);
  cairo_curve_to(cr, 0.15, 0.37, 0.08, 0.33, 0.045, 0.27);
  StemSides(cr, 0.27, 0.045, 0.2);
  cairo_curve_to(cr, -0.08, 0.33, -0.15, 0.37, -0.245, 0.37);
  cairo_curve_to(cr, -0.37, 0.37, -0.5, 0.27, -0.5, 0.09);
  cairo_curve_to(cr, -0.5, -0.15, -0.09, -0.35, 0, -0.5);
  cairo_close_path(cr);
}

// Three lobes traced along their outer edges only: the left lobe up to where it meets the top
// one, over the top lobe, round the right lobe and down into the stem.
void ClubPath(cairo_t* cr) {
  constexpr double r = 0.232, topY = -0.268, sideX = 0.268, sideY = 0.075, stemTop = 0.19;
  // The outer crossing of the top and left lobes, found from the two circles.
  const double dx = -sideX, dy = sideY - topY, d = std::hypot(dx, dy);
  const double half = std::sqrt(r * r - d * d / 4);
  const double crossX = dx / 2 - half * dy / d, crossY = topY + dy / 2 + half * dx / d;
  const double leftEnd = std::atan2(crossY - sideY, crossX + sideX);
  const double topStart = std::atan2(crossY - topY, crossX);
  const double stemAngle = M_PI / 6;  // where the side lobes leave for the stem
  cairo_move_to(cr, -0.045, stemTop);
  cairo_arc(cr, -sideX, sideY, r, stemAngle, leftEnd + 2 * M_PI);
  cairo_arc(cr, 0, topY, r, topStart, M_PI - topStart + 2 * M_PI);
  cairo_arc(cr, sideX, sideY, r, M_PI - leftEnd, M_PI - stemAngle + 2 * M_PI);
  StemSides(cr, stemTop, 0.045, 0.2);
  cairo_close_path(cr);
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
