// The modern face: a huge rank in the top-left corner, one large suit symbol, flat colours and a
// four-colour suit scheme (spades black, hearts red, diamonds blue, clubs green).
#include "art/cards_faces.h"

namespace art::cards {
namespace {

// With a centre of 38 and a width limit of 62, the large rank stays between x 7 and 69; a label
// wider than that, such as "10", is squeezed by DrawRank.
constexpr double kRankCentreX = 38;
constexpr double kRankTop = 13;
constexpr double kRankCapHeight = 54;
constexpr double kRankMaxWidth = 62;
constexpr double kCornerSuitSize = 34;

// The small turned index in the bottom-right corner.
constexpr double kSmallCentreX = 22;
constexpr double kSmallTop = 11;
constexpr double kSmallCapHeight = 30;
constexpr double kSmallMaxWidth = 34;
constexpr double kSmallSuitSize = 21;

// Where the big suit symbol sits.
constexpr double kBigSuitX = 106;
// At size 104 the symbol covers y 112 to 216, starting just below the corner suit, which ends at y
// 111. Changing either position or size can make them collide.
constexpr double kBigSuitY = 164;
constexpr double kBigSuitSize = 104;

void PaintIndices(cairo_t* cr, CardCode card, double w, double h) {
  const Rgba ink = FourColourInk(card.suit);
  const std::string_view label = RankLabel(card.rank);
  DrawRank(cr, label, kRankCentreX, kRankTop, kRankCapHeight, kRankMaxWidth, ink);
  // FillSuit takes a centre, so half the symbol is added to the gap of 10: 13 + 54 + 10 + 17 puts
  // it at y 94.
  FillSuit(cr, card.suit, kRankCentreX, kRankTop + kRankCapHeight + 10 + kCornerSuitSize / 2,
           kCornerSuitSize, ink);
  WithCardTurned(cr, w, h, [&] {
    DrawRank(cr, label, kSmallCentreX, kSmallTop, kSmallCapHeight, kSmallMaxWidth, ink);
    FillSuit(cr, card.suit, kSmallCentreX, kSmallTop + kSmallCapHeight + 6 + kSmallSuitSize / 2,
             kSmallSuitSize, ink);
  });
}

// A flat crown: five points with balls on a band.
void CrownEmblem(cairo_t* cr, Rgba ink) {
  // The points end at y 8 and the band starts at 11, so a strip of the tinted disc shows between
  // them.
  cairo_move_to(cr, -30, 8);
  cairo_line_to(cr, -36, -24);
  cairo_line_to(cr, -16, -6);
  cairo_line_to(cr, 0, -32);
  cairo_line_to(cr, 16, -6);
  cairo_line_to(cr, 36, -24);
  cairo_line_to(cr, 30, 8);
  cairo_close_path(cr);
  RoundedRect(cr, -31, 11, 62, 10, 3);
  Dot(cr, -36, -27, 5);
  Dot(cr, 0, -36, 5);
  Dot(cr, 36, -27, 5);
  SetColor(cr, ink);
  cairo_fill(cr);
  for (double x : {-16.0, 0.0, 16.0}) Dot(cr, x, 16, 2.4);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_fill(cr);
}

// A flat tiara: three arches, pearls and a centre jewel.
void TiaraEmblem(cairo_t* cr, Rgba ink) {
  cairo_move_to(cr, -32, 12);
  cairo_curve_to(cr, -38, -6, -24, -16, -14, -6);
  cairo_curve_to(cr, -12, -26, 12, -26, 14, -6);
  cairo_curve_to(cr, 24, -16, 38, -6, 32, 12);
  cairo_curve_to(cr, 12, 6, -12, 6, -32, 12);
  cairo_close_path(cr);
  Dot(cr, -27, -14, 4.2);
  Dot(cr, 0, -30, 5);
  Dot(cr, 27, -14, 4.2);
  RoundedRect(cr, -31, 14, 62, 7, 3.5);
  SetColor(cr, ink);
  cairo_fill(cr);
  cairo_move_to(cr, 0, -15);
  cairo_line_to(cr, 5, -6);
  cairo_line_to(cr, 0, 3);
  cairo_line_to(cr, -5, -6);
  cairo_close_path(cr);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_fill(cr);
}

// A flat beret tipped to one side, its band and a long feather.
void CapEmblem(cairo_t* cr, Rgba ink) {
  // Tilts the axes by about 8 degrees, right side up. The rotation is still in force when the
  // function returns, so the caller has to save and restore the context.
  cairo_rotate(cr, -0.14);
  cairo_move_to(cr, -36, 8);
  cairo_curve_to(cr, -42, -14, -6, -28, 22, -18);
  cairo_curve_to(cr, 38, -12, 42, 2, 36, 9);
  cairo_curve_to(cr, 14, 3, -14, 3, -36, 8);
  cairo_close_path(cr);
  cairo_move_to(cr, -36, 11);
  cairo_curve_to(cr, -14, 6, 14, 6, 36, 12);
  cairo_line_to(cr, 35, 19);
  cairo_curve_to(cr, 14, 13, -14, 13, -35, 18);
  cairo_close_path(cr);
  SetColor(cr, ink);
  cairo_fill(cr);
  cairo_move_to(cr, 10, -16);
  cairo_curve_to(cr, 18, -36, 36, -46, 54, -42);
  cairo_curve_to(cr, 40, -34, 28, -22, 16, -8);
  cairo_close_path(cr);
  SetColor(cr, ink.Shade(0.4));
  cairo_fill(cr);
  cairo_move_to(cr, 13, -12);
  cairo_curve_to(cr, 22, -30, 36, -40, 52, -41.5);
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_stroke(cr);
}

void PaintCourtEmblem(cairo_t* cr, CardCode card) {
  const Rgba ink = FourColourInk(card.suit);
  Dot(cr, kBigSuitX, kBigSuitY + 2, 64);
  SetColor(cr, ink.Shade(0.91));
  cairo_fill(cr);
  FillSuit(cr, card.suit, kBigSuitX, kBigSuitY + 28, 72, ink);
  cairo_save(cr);
  // Each emblem is drawn around its own origin, placed here at y 130. The crown's lowest edge, 21
  // units down, lands at 130 + 21 * 1.15, about 154, just above the suit symbol, which starts at
  // 156.
  cairo_translate(cr, kBigSuitX, kBigSuitY - 34);
  cairo_scale(cr, 1.15, 1.15);
  switch (card.rank) {
    case 10: CapEmblem(cr, ink); break;
    case 11: TiaraEmblem(cr, ink); break;
    // PaintModernFace comes here only for ranks 10 to 12, so this case is the king.
    default: CrownEmblem(cr, ink); break;
  }
  cairo_restore(cr);
}

void PaintAceSymbol(cairo_t* cr, CardCode card) {
  const Rgba ink = FourColourInk(card.suit);
  Dot(cr, kBigSuitX, kBigSuitY, 66);
  SetColor(cr, ink.Shade(0.91));
  cairo_fill(cr);
  FillSuit(cr, card.suit, kBigSuitX, kBigSuitY, 112, ink);
}

}  // namespace

// The symbol and index positions are fixed for a 192 x 270 card. w and h reach only the blank, the
// border and the turned index, so another size would not scale the artwork.
void PaintModernFace(cairo_t* cr, CardCode card, double w, double h) {
  PaintCardBlank(cr, w, h);
  if (card.IsAce()) {
    PaintAceSymbol(cr, card);
  } else if (card.IsCourt()) {
    PaintCourtEmblem(cr, card);
  } else {
    // Ranks 1 to 9 share this single symbol; only the indices tell a two from a ten.
    FillSuit(cr, card.suit, kBigSuitX, kBigSuitY, kBigSuitSize, FourColourInk(card.suit));
  }
  PaintIndices(cr, card, w, h);
  StrokeCardBorder(cr, w, h);
}

}  // namespace art::cards
