// The traditional face: corner indices, pips set out as printed decks set them, an ornate ace and
// framed court figures mirrored top to bottom.
#include <array>
#include <span>

#include "art/cards_faces.h"

namespace art::cards {
namespace {

// Index column of the corners.
constexpr double kIndexCentreX = 23.5;
constexpr double kIndexTop = 10;
constexpr double kIndexCapHeight = 38;
constexpr double kIndexMaxWidth = 41;
constexpr double kIndexSuitSize = 26;

// Pip columns (left, centre, right) and the rows of the top and bottom pips.
constexpr double kPipColumns[] = {62, 96, 130};
constexpr double kPipTopRow = 47;
constexpr double kPipBottomRow = 223;

// The court frame, centred on the card.
constexpr double kFrameHalfWidth = 50;
constexpr double kFrameHalfHeight = 111;
// The figures are drawn for a slightly smaller frame and grown to fill this one.
constexpr double kFigureScale = 1.08;

// One pip of a layout: column 0-2 and height from 0 (top row) to 1 (bottom row).
struct Pip {
  int column;
  double row;
};

constexpr double kThird = 1.0 / 3, kSixth = 1.0 / 6;

constexpr std::array<Pip, 2> kTwo = {{{1, 0}, {1, 1}}};
constexpr std::array<Pip, 3> kThree = {{{1, 0}, {1, 0.5}, {1, 1}}};
constexpr std::array<Pip, 4> kFour = {{{0, 0}, {2, 0}, {0, 1}, {2, 1}}};
constexpr std::array<Pip, 5> kFive = {{{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}}};
constexpr std::array<Pip, 6> kSix = {{{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}}};
constexpr std::array<Pip, 7> kSeven = {{{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}}};
constexpr std::array<Pip, 8> kEight = {
    {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}}};
constexpr std::array<Pip, 9> kNine = {{{0, 0},
                                       {2, 0},
                                       {0, kThird},
                                       {2, kThird},
                                       {1, 0.5},
                                       {0, 2 * kThird},
                                       {2, 2 * kThird},
                                       {0, 1},
                                       {2, 1}}};
constexpr std::array<Pip, 10> kTen = {{{0, 0},
                                       {2, 0},
                                       {1, kSixth},
                                       {0, kThird},
                                       {2, kThird},
                                       {0, 2 * kThird},
                                       {2, 2 * kThird},
                                       {1, 5 * kSixth},
                                       {0, 1},
                                       {2, 1}}};

std::span<const Pip> PipLayout(int count) {
  switch (count) {
    case 2: return kTwo;
    case 3: return kThree;
    case 4: return kFour;
    case 5: return kFive;
    case 6: return kSix;
    case 7: return kSeven;
    case 8: return kEight;
    case 9: return kNine;
    default: return kTen;
  }
}

void PaintIndex(cairo_t* cr, CardCode card) {
  const Rgba ink = ClassicInk(card.suit);
  DrawRank(cr, RankLabel(card.rank), kIndexCentreX, kIndexTop, kIndexCapHeight, kIndexMaxWidth, ink);
  FillSuit(cr, card.suit, kIndexCentreX, kIndexTop + kIndexCapHeight + 7 + kIndexSuitSize / 2,
           kIndexSuitSize, ink);
}

void PaintPips(cairo_t* cr, CardCode card) {
  const int count = card.PipCount();
  // Pips shrink a little as the card fills up, so the nine and ten keep air between them.
  const double size = count >= 9 ? 31 : count >= 4 ? 34 : 36;
  const Rgba ink = ClassicInk(card.suit);
  for (const Pip& pip : PipLayout(count)) {
    const double y = kPipTopRow + (kPipBottomRow - kPipTopRow) * pip.row;
    FillSuitRotated(cr, card.suit, kPipColumns[pip.column], y, size, ink, pip.row > 0.5);
  }
}

void PaintAce(cairo_t* cr, CardCode card, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  const Rgba ink = ClassicInk(card.suit);
  const Rgba gold = Rgba::Hex(0xB8913A);
  // A beaded double ring behind the pip.
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, gold);
  cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = i * M_PI / 12;
    Dot(cr, cx + 61 * std::cos(a), cy + 61 * std::sin(a), i % 3 == 0 ? 2.2 : 1.2);
  }
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {  // small diamonds at the four compass points
    const double a = i * M_PI / 2;
    FillSuit(cr, Suit::Diamonds, cx + 72 * std::cos(a), cy + 72 * std::sin(a), 10, gold);
  }
  // The pip, a white inline following its outline, and a jewel of white at its heart.
  const double size = 92;
  const Rgba light = ink.Shade(0.2), dark = ink.Shade(-0.25);
  SuitPath(cr, card.suit, cx, cy, size);
  FillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, light, dark);
  cairo_new_path(cr);
  FillSuit(cr, card.suit, cx, cy + 1, size * 0.84, Rgba::Hex(0xFFFFFF));
  SuitPath(cr, card.suit, cx, cy + 1, size * 0.8);
  FillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, light, dark);
  cairo_new_path(cr);
  FillSuit(cr, card.suit, cx, cy + 1, size * 0.2, Rgba::Hex(0xFFFFFF, 0.92));
}

// The half of the frame above the slanted divider, around the card centre.
void UpperHalfPath(cairo_t* cr, double slant) {
  cairo_move_to(cr, -kFrameHalfWidth, -kFrameHalfHeight);
  cairo_line_to(cr, kFrameHalfWidth, -kFrameHalfHeight);
  cairo_line_to(cr, kFrameHalfWidth, -slant);
  cairo_line_to(cr, -kFrameHalfWidth, slant);
  cairo_close_path(cr);
}

// The court figure's frame and the figure twice: upright above a slanted divider and turned
// below it. The figure is painted once into a group and laid down through both halves.
void PaintCourt(cairo_t* cr, CardCode card, double w, double h) {
  const Rgba ink = ClassicInk(card.suit);
  const double fw = kFrameHalfWidth, fh = kFrameHalfHeight, slant = 9;
  cairo_save(cr);
  // The frame and its busy picture of outlined shapes look the same with the quicker antialiasing.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rectangle(cr, -fw, -fh, 2 * fw, 2 * fh);
  SetColor(cr, Rgba::Hex(0xFFF9EC));
  cairo_fill(cr);
  // The group only needs the upper half of the frame.
  cairo_save(cr);
  cairo_rectangle(cr, -fw, -fh, 2 * fw, fh + slant);
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_save(cr);
  cairo_set_tolerance(cr, 0.35);
  cairo_scale(cr, kFigureScale, kFigureScale);
  PaintClassicCourtHalf(cr, card);
  cairo_restore(cr);
  FillSuit(cr, card.suit, -fw + 13, -fh + 15, 17, ink);
  cairo_pattern_t* figure = cairo_pop_group(cr);
  cairo_restore(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) cairo_rotate(cr, M_PI);
    cairo_set_source(cr, figure);
    UpperHalfPath(cr, slant);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(figure);
  cairo_move_to(cr, -fw, slant);
  cairo_line_to(cr, fw, -slant);
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, ink);
  cairo_stroke(cr);
  cairo_rectangle(cr, -fw + 3, -fh + 3, 2 * fw - 6, 2 * fh - 6);
  cairo_set_line_width(cr, 0.8);
  SetColor(cr, Rgba::Hex(0xC9A24A));
  cairo_stroke(cr);
  cairo_rectangle(cr, -fw, -fh, 2 * fw, 2 * fh);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, ink);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintClassicFace(cairo_t* cr, CardCode card, double w, double h) {
  PaintCardBlank(cr, w, h);
  if (card.IsAce()) {
    PaintAce(cr, card, w, h);
  } else if (card.IsCourt()) {
    PaintCourt(cr, card, w, h);
  } else {
    PaintPips(cr, card);
  }
  PaintIndex(cr, card);
  WithCardTurned(cr, w, h, [&] { PaintIndex(cr, card); });
  StrokeCardBorder(cr, w, h);
}

}  // namespace art::cards
