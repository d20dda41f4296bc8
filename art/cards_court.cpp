// The traditional court figures: a bust of the jack, queen or king under a feathered cap, a
// tiara or a crown, each holding its own emblem. Coordinates are pixels around the card centre;
// the figure fills the frame above the divider and its robe runs on below it.
#include "art/cards_faces.h"

namespace art::cards {
namespace {

// The colours a court card is dressed in; each suit has its own robe.
struct Costume {
  Suit suit;
  Rgba robe, trim, accent, hair;
};

Costume CostumeFor(Suit suit) {
  const Rgba red = Rgba::Hex(0xC8102E), gold = Rgba::Hex(0xE2A634), blue = Rgba::Hex(0x24519E);
  switch (suit) {
    case Suit::Hearts: return {suit, red, gold, blue, Rgba::Hex(0xB5651D)};
    case Suit::Diamonds: return {suit, gold, red, blue, Rgba::Hex(0x6B3E1F)};
    case Suit::Clubs: return {suit, blue, gold, red, Rgba::Hex(0xD9A441)};
    case Suit::Spades: return {suit, Rgba::Hex(0x2A2A33), gold, red, Rgba::Hex(0x3A2A20)};
  }
  return {};
}

const Rgba kOutline = Rgba::Hex(0x1B1B22);
const Rgba kSkin = Rgba::Hex(0xF7D5B4);
const Rgba kWhite = Rgba::Hex(0xFFFFFF);
const Rgba kSilver = Rgba::Hex(0xDCE0E8);
const Rgba kGold = Rgba::Hex(0xE2A634);
const Rgba kLeaf = Rgba::Hex(0x43A047);

// Fills the current path and inks its outline, as printed court cards are drawn.
void Ink(cairo_t* cr, Rgba fill, double line = 1.1) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, line);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba color) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  SetColor(cr, color);
  cairo_stroke(cr);
}

// Heads are drawn around a neck at y = -44 and grown a little, as court cards favour the face.
class HeadSpace {
 public:
  explicit HeadSpace(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
    cairo_translate(cr_, 0, -42);
    cairo_scale(cr_, 1.15, 1.15);
    cairo_translate(cr_, 0, 44);
  }
  ~HeadSpace() { cairo_restore(cr_); }
  HeadSpace(const HeadSpace&) = delete;
  HeadSpace& operator=(const HeadSpace&) = delete;

 private:
  cairo_t* cr_;
};

void ShouldersPath(cairo_t* cr, double half, double top) {
  cairo_move_to(cr, -half, 16);
  cairo_line_to(cr, -half, -10);
  cairo_curve_to(cr, -half, -24, -half * 0.7, top + 3, -12, top);
  cairo_line_to(cr, 12, top);
  cairo_curve_to(cr, half * 0.7, top + 3, half, -24, half, -10);
  cairo_line_to(cr, half, 16);
  cairo_close_path(cr);
}

// A robe with a broad trimmed edge, the suit worked into the cloth and a buttoned front.
void Robe(cairo_t* cr, const Costume& c) {
  ShouldersPath(cr, 45, -37);
  Ink(cr, c.trim);
  ShouldersPath(cr, 40, -32);
  SetColor(cr, c.robe);
  cairo_fill(cr);
  for (double x : {-27.0, 27.0}) {
    cairo_move_to(cr, x * 0.85, -22);
    cairo_curve_to(cr, x * 1.05, -10, x * 0.95, 2, x, 14);
  }
  cairo_set_line_width(cr, 0.9);
  SetColor(cr, kOutline.WithAlpha(0.4));
  cairo_stroke(cr);
  for (double x : {-28.0, 28.0}) {
    SuitPath(cr, c.suit, x, -13, 9);
    SuitPath(cr, c.suit, x + (x < 0 ? 7 : -7), 4, 9);
  }
  SetColor(cr, c.trim);
  cairo_fill(cr);
  cairo_rectangle(cr, -7, -32, 14, 48);
  Ink(cr, c.trim);
  for (int i = 0; i < 4; ++i) Dot(cr, 0, -23 + i * 10, 2.1);
  Ink(cr, c.accent, 0.8);
}

void Neck(cairo_t* cr) {
  cairo_rectangle(cr, -6, -43, 12, 8);
  Ink(cr, kSkin);
}

// A face with rosy cheeks, eyes, brows and nose; `lashes` for the queen.
void Face(cairo_t* cr, const Costume& c, bool lashes) {
  Ellipse(cr, 0, -57, 13, 16);
  Ink(cr, kSkin);
  Ellipse(cr, -8, -50, 3.2, 2.2);
  Ellipse(cr, 8, -50, 3.2, 2.2);
  SetColor(cr, Rgba::Hex(0xE8837A, 0.35));
  cairo_fill(cr);
  Ellipse(cr, -5, -58.5, 1.8, 1.5);
  Ellipse(cr, 5, -58.5, 1.8, 1.5);
  SetColor(cr, kOutline);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 8.5, -62);
    cairo_curve_to(cr, side * 6.5, -64, side * 3.5, -64, side * 2.2, -63);
    if (lashes) {
      cairo_move_to(cr, side * 7.2, -59.5);
      cairo_line_to(cr, side * 8.6, -60.8);
    }
  }
  cairo_set_line_width(cr, 1.1);
  SetColor(cr, c.hair.Shade(-0.45));
  cairo_stroke(cr);
  cairo_move_to(cr, 0.5, -58);
  cairo_curve_to(cr, -0.5, -54, -2.2, -52.5, 0.8, -51.8);
  cairo_set_line_width(cr, 0.9);
  SetColor(cr, kOutline.WithAlpha(0.7));
  cairo_stroke(cr);
}

void Mouth(cairo_t* cr, double y) {
  cairo_move_to(cr, -3.6, y);
  cairo_curve_to(cr, -1.5, y + 1.8, 1.5, y + 1.8, 3.6, y);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Rgba::Hex(0xB3263A));
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Hand(cairo_t* cr, double x, double y) {
  Ellipse(cr, x, y, 5.5, 5);
  Ink(cr, kSkin, 0.9);
}

void PaintKing(cairo_t* cr, const Costume& c) {
  // The sword he holds up at his shoulder.
  cairo_move_to(cr, 34, -40);
  cairo_line_to(cr, 34, -94);
  cairo_line_to(cr, 37, -100);
  cairo_line_to(cr, 40, -94);
  cairo_line_to(cr, 40, -40);
  cairo_close_path(cr);
  Ink(cr, kSilver);
  Line(cr, 37, -44, 37, -93, 0.7, kOutline.WithAlpha(0.5));
  Robe(cr, c);
  Neck(cr);
  // Ermine collar over the shoulders.
  cairo_move_to(cr, -33, -31);
  cairo_curve_to(cr, -23, -42, 23, -42, 33, -31);
  cairo_curve_to(cr, 23, -22, -23, -22, -33, -31);
  cairo_close_path(cr);
  Ink(cr, kWhite);
  for (double x : {-22.0, -11.0, 11.0, 22.0}) {
    cairo_move_to(cr, x, -33);
    cairo_line_to(cr, x + 1.4, -29.5);
    cairo_line_to(cr, x - 1.4, -29.5);
    cairo_close_path(cr);
  }
  SetColor(cr, kOutline);
  cairo_fill(cr);
  cairo_rectangle(cr, 27, -44, 20, 4);  // cross guard
  Ink(cr, kGold, 0.9);
  Hand(cr, 37, -35);
  const HeadSpace head(cr);
  Ellipse(cr, 0, -60, 16, 15);  // hair behind the face
  Ink(cr, c.hair);
  Face(cr, c, false);
  // Beard and moustache.
  cairo_move_to(cr, -13, -55);
  cairo_curve_to(cr, -14, -40, -8, -31, 0, -28);
  cairo_curve_to(cr, 8, -31, 14, -40, 13, -55);
  cairo_curve_to(cr, 10, -47, 5, -46, 0, -48.5);
  cairo_curve_to(cr, -5, -46, -10, -47, -13, -55);
  cairo_close_path(cr);
  Ink(cr, c.hair, 1.0);
  Mouth(cr, -45);
  // A velvet cap inside the crown, then the crown's points, band, pearls and jewels.
  cairo_move_to(cr, -14, -74);
  cairo_curve_to(cr, -14, -90, 14, -90, 14, -74);
  cairo_close_path(cr);
  Ink(cr, c.accent);
  cairo_move_to(cr, -15, -73);
  cairo_line_to(cr, -17, -89);
  cairo_line_to(cr, -8, -80);
  cairo_line_to(cr, 0, -92);
  cairo_line_to(cr, 8, -80);
  cairo_line_to(cr, 17, -89);
  cairo_line_to(cr, 15, -73);
  cairo_close_path(cr);
  Ink(cr, kGold);
  cairo_rectangle(cr, -16, -76, 32, 6);
  Ink(cr, kGold.Shade(-0.12));
  Dot(cr, -17, -90, 2.4);
  Dot(cr, 0, -93, 2.4);
  Dot(cr, 17, -90, 2.4);
  Ink(cr, kWhite, 0.8);
  Ellipse(cr, 0, -73, 2.4, 2);
  Ink(cr, Rgba::Hex(0xC8102E), 0.7);
  Ellipse(cr, -9, -73, 1.8, 1.6);
  Ellipse(cr, 9, -73, 1.8, 1.6);
  Ink(cr, Rgba::Hex(0x2E7DD1), 0.7);
}

void PaintQueen(cairo_t* cr, const Costume& c) {
  {
    // Long hair falls behind her to the shoulders.
    const HeadSpace head(cr);
    cairo_move_to(cr, -15, -71);
    cairo_curve_to(cr, -27, -62, -21, -42, -28, -31);
    cairo_line_to(cr, 28, -31);
    cairo_curve_to(cr, 21, -42, 27, -62, 15, -71);
    cairo_curve_to(cr, 8, -79, -8, -79, -15, -71);
    cairo_close_path(cr);
    Ink(cr, c.hair);
  }
  Robe(cr, c);
  Neck(cr);
  // Low neckline with a string of pearls.
  cairo_move_to(cr, -15, -36);
  cairo_line_to(cr, 15, -36);
  cairo_line_to(cr, 0, -23);
  cairo_close_path(cr);
  Ink(cr, kSkin);
  for (int i = 0; i < 7; ++i) {
    const double t = (i - 3) / 3.0;
    Dot(cr, t * 10, -34.5 + 6 * (1 - t * t), 1.6);
  }
  Ink(cr, kWhite, 0.6);
  // A tulip held up in her hand.
  Line(cr, -34, -34, -34, -62, 2, Rgba::Hex(0x2E7D32));
  cairo_move_to(cr, -34, -44);
  cairo_curve_to(cr, -44, -48, -45, -56, -44, -60);
  cairo_curve_to(cr, -38, -56, -35, -50, -34, -44);
  Ink(cr, kLeaf, 0.8);
  cairo_move_to(cr, -34, -60);
  cairo_curve_to(cr, -42, -61, -43, -70, -41, -76);
  cairo_line_to(cr, -37.5, -70);
  cairo_line_to(cr, -34, -78);
  cairo_line_to(cr, -30.5, -70);
  cairo_line_to(cr, -27, -76);
  cairo_curve_to(cr, -25, -70, -26, -61, -34, -60);
  cairo_close_path(cr);
  Ink(cr, c.accent.Shade(0.05), 0.9);
  Hand(cr, -34, -35);
  const HeadSpace head(cr);
  Face(cr, c, true);
  Mouth(cr, -46);
  // Hair parted over the brow.
  cairo_move_to(cr, -13.5, -60);
  cairo_curve_to(cr, -13, -76, 13, -76, 13.5, -60);
  cairo_curve_to(cr, 9, -66, 3, -68, 0, -69);
  cairo_curve_to(cr, -3, -68, -9, -66, -13.5, -60);
  cairo_close_path(cr);
  Ink(cr, c.hair, 0.9);
  // Tiara: three rounded arches, pearls and a centre flower.
  cairo_move_to(cr, -14, -70);
  cairo_curve_to(cr, -16, -80, -9, -82, -6, -76);
  cairo_curve_to(cr, -5, -86, 5, -86, 6, -76);
  cairo_curve_to(cr, 9, -82, 16, -80, 14, -70);
  cairo_close_path(cr);
  Ink(cr, kGold);
  Dot(cr, -10, -81, 2.1);
  Dot(cr, 0, -86, 2.1);
  Dot(cr, 10, -81, 2.1);
  Ink(cr, kWhite, 0.7);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    Dot(cr, 2.6 * std::cos(a), -75.5 + 2.6 * std::sin(a), 1.7);
  }
  Ink(cr, c.accent.Shade(0.15), 0.6);
}

void PaintJack(cairo_t* cr, const Costume& c) {
  // A spear at his side.
  Line(cr, -36, -30, -36, -68, 2.6, Rgba::Hex(0x7A4A22));
  cairo_move_to(cr, -36, -82);
  cairo_line_to(cr, -31.5, -71);
  cairo_line_to(cr, -36, -67);
  cairo_line_to(cr, -40.5, -71);
  cairo_close_path(cr);
  Ink(cr, kSilver, 0.9);
  Robe(cr, c);
  Neck(cr);
  // Pleated collar.
  cairo_move_to(cr, -20, -36);
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -20 + i * 5, i % 2 == 0 ? -36 : -28);
  cairo_curve_to(cr, 14, -40, -14, -40, -20, -36);
  cairo_close_path(cr);
  Ink(cr, kWhite, 0.9);
  Hand(cr, -36, -32);
  const HeadSpace head(cr);
  // Hair cut to the jaw, then the face.
  cairo_move_to(cr, -15, -66);
  cairo_curve_to(cr, -20, -56, -18, -48, -15, -44);
  cairo_line_to(cr, 15, -44);
  cairo_curve_to(cr, 18, -48, 20, -56, 15, -66);
  cairo_close_path(cr);
  Ink(cr, c.hair);
  Face(cr, c, false);
  Mouth(cr, -46.5);
  // Feather sweeping back from the cap.
  cairo_move_to(cr, 6, -80);
  cairo_curve_to(cr, 12, -92, 24, -98, 37, -95);
  cairo_curve_to(cr, 29, -91, 20, -85, 11, -76);
  cairo_close_path(cr);
  Ink(cr, c.accent.Shade(0.1), 0.9);
  cairo_move_to(cr, 9, -79);
  cairo_curve_to(cr, 16, -89, 25, -94, 35, -94.5);
  cairo_set_line_width(cr, 0.7);
  SetColor(cr, kWhite.WithAlpha(0.7));
  cairo_stroke(cr);
  // The cap, tilted, with a band.
  cairo_move_to(cr, -17, -67);
  cairo_curve_to(cr, -21, -86, 12, -92, 20, -73);
  cairo_curve_to(cr, 10, -69, -6, -69, -17, -67);
  cairo_close_path(cr);
  Ink(cr, c.trim);
  cairo_move_to(cr, -17, -67);
  cairo_curve_to(cr, -6, -71, 10, -73, 20, -73);
  cairo_line_to(cr, 20.5, -69);
  cairo_curve_to(cr, 10, -68.5, -6, -66.5, -16.5, -63);
  cairo_close_path(cr);
  Ink(cr, c.robe.Shade(0.1), 0.9);
}

}  // namespace

void PaintClassicCourtHalf(cairo_t* cr, CardCode card) {
  const Costume costume = CostumeFor(card.suit);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  switch (card.rank) {
    case 10: PaintJack(cr, costume); break;
    case 11: PaintQueen(cr, costume); break;
    default: PaintKing(cr, costume); break;
  }
}

}  // namespace art::cards
