// The four card backs: a white-bordered card with a coloured panel, a fine repeating pattern and
// a medallion in the centre. Each colour has its own pattern and medallion.
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/cards_faces.h"

namespace art::cards {
namespace {

constexpr double kPanelInset = 8;
constexpr double kPanelRadius = 9;
constexpr double kMedallionRadius = 40;

enum class Pattern { Lattice, Rosette, Stars, Diamonds };

struct BackLook {
  Rgba top, bottom;  // panel gradient
  Rgba line;         // pattern lines
  Rgba accent;       // frame and medallion
  Pattern pattern;
};

BackLook LookFor(BackColour colour) {
  switch (colour) {
    case BackColour::Blue:
      return {Rgba::Hex(0x2156AE), Rgba::Hex(0x143679), Rgba::Hex(0xFFFFFF, 0.30), Rgba::Hex(0xFFFFFF),
              Pattern::Lattice};
    case BackColour::Red:
      return {Rgba::Hex(0xC0202F), Rgba::Hex(0x86101E), Rgba::Hex(0xFFFFFF, 0.27), Rgba::Hex(0xFFE3A0),
              Pattern::Rosette};
    case BackColour::Gold:
      return {Rgba::Hex(0xE8BE55), Rgba::Hex(0xB3842A), Rgba::Hex(0x5E3F0C, 0.38), Rgba::Hex(0x5E3F0C),
              Pattern::Stars};
    case BackColour::Black:
      return {Rgba::Hex(0x30323A), Rgba::Hex(0x121317), Rgba::Hex(0xD4AF37, 0.42), Rgba::Hex(0xD9B44A),
              Pattern::Diamonds};
  }
  return {};
}

// An eight-pointed star made of two squares, `r` from centre to point.
void StarPath(cairo_t* cr, double cx, double cy, double r) {
  for (int square = 0; square < 2; ++square) {
    for (int i = 0; i < 4; ++i) {
      const double a = square * M_PI / 4 + i * M_PI / 2;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (i == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    cairo_close_path(cr);
  }
}

// Paints one tile of a repeating pattern at the target's own pixel density and returns it as a
// repeating source, its cells lined up on (originX, originY). A tile costs a few strokes, where
// covering the whole panel with them would cost hundreds.
template <typename PaintTile>
cairo_pattern_t* TilePattern(cairo_t* cr, double periodX, double periodY, double originX, double originY,
                             PaintTile&& paintTile) {
  double scaleX = 1, unusedY = 0, unusedX = 0, scaleY = 1;
  cairo_user_to_device_distance(cr, &scaleX, &unusedY);
  cairo_user_to_device_distance(cr, &unusedX, &scaleY);
  const int pixelsX = std::max(1, static_cast<int>(std::lround(periodX * scaleX)));
  const int pixelsY = std::max(1, static_cast<int>(std::lround(periodY * scaleY)));
  cairo_surface_t* tile =
      cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32, pixelsX, pixelsY);
  cairo_t* tileCr = cairo_create(tile);
  // Fine translucent lines repeated hundreds of times: coarser flattening and antialiasing
  // cannot be seen and halve the cost.
  cairo_set_antialias(tileCr, CAIRO_ANTIALIAS_FAST);
  cairo_set_tolerance(tileCr, 0.4);
  cairo_scale(tileCr, pixelsX / periodX, pixelsY / periodY);
  paintTile(tileCr, periodX, periodY);
  cairo_destroy(tileCr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // One user pixel is `scale` tile pixels; the tile grid starts on the device pixel nearest the origin.
  cairo_matrix_t toTile;
  cairo_matrix_init(&toTile, pixelsX / periodX, 0, 0, pixelsY / periodY,
                    -std::round(originX * scaleX) * pixelsX / (periodX * scaleX),
                    -std::round(originY * scaleY) * pixelsY / (periodY * scaleY));
  cairo_pattern_set_matrix(pattern, &toTile);
  return pattern;
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Criss-cross diagonals with a bead at every crossing and a seed in every cell.
void LatticeTile(cairo_t* cr, double s, double, Rgba line) {
  SetColor(cr, line);
  cairo_set_line_width(cr, 1.1);
  for (double k : {-s, 0.0, s}) {
    StrokeLine(cr, k - 1, -1, k + s + 1, s + 1);        // x - y = k
    StrokeLine(cr, k + s + 1, -1, k - 1, s + 1);        // x + y = k + s
  }
  for (auto [x, y] : {std::pair{0.0, 0.0}, {s, 0.0}, {0.0, s}, {s, s}, {s / 2, s / 2}}) Dot(cr, x, y, 1.8);
  for (auto [x, y] : {std::pair{s / 2, 0.0}, {0.0, s / 2}, {s, s / 2}, {s / 2, s}}) Dot(cr, x, y, 0.9);
  SetColor(cr, line.WithAlpha(std::min(1.0, line.a * 1.8)));
  cairo_fill(cr);
}

// Adds the arcs of a circle that pass through the box (0, 0)-(w, h), grown by `margin`: a tile
// needs only those, and stroking whole circles would cost several times more.
void ArcsInsideBox(cairo_t* cr, double cx, double cy, double r, double w, double h, double margin) {
  constexpr int kSteps = 48;
  constexpr double kStep = 2 * M_PI / kSteps;
  const auto inside = [&](int i) {
    const double x = cx + r * std::cos(i * kStep), y = cy + r * std::sin(i * kStep);
    return x > -margin && x < w + margin && y > -margin && y < h + margin;
  };
  int runStart = -1;
  for (int i = 0; i <= kSteps; ++i) {
    const bool in = i < kSteps && inside(i);
    if (in && runStart < 0) runStart = i;
    if (!in && runStart >= 0) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, (runStart - 1) * kStep, i * kStep);
      runStart = -1;
    }
  }
}

// Overlapping circles on a hexagonal grid, which reads as rows of petals. The tile is one circle
// wide and two rows high; these are the circles that reach into it.
void RosetteTile(cairo_t* cr, double r, double rows, Rgba line) {
  const double margin = 2;
  for (int i = -1; i <= 2; ++i) {
    for (int j = 0; j <= 1; ++j) ArcsInsideBox(cr, i * r, j * rows, r, r, rows, margin);
  }
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) ArcsInsideBox(cr, i * r + r / 2, j * rows + rows / 2, r, r, rows, margin);
  }
  SetColor(cr, line);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Eight-pointed stars with small crosses between them.
void StarsTile(cairo_t* cr, double s, double, Rgba line) {
  SetColor(cr, line);
  cairo_set_line_width(cr, 1.1);
  StarPath(cr, s / 2, s / 2, 9);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {s, 0.0}, {0.0, s}, {s, s}}) {
    cairo_move_to(cr, x - 3.5, y);
    cairo_line_to(cr, x + 3.5, y);
    cairo_move_to(cr, x, y - 3.5);
    cairo_line_to(cr, x, y + 3.5);
  }
  cairo_stroke(cr);
}

// Diamond tiles, each with a smaller diamond inside.
void DiamondsTile(cairo_t* cr, double s, double, Rgba line) {
  SetColor(cr, line);
  cairo_set_line_width(cr, 0.9);
  const double half = s / 2;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {s, 0.0}, {0.0, s}, {s, s}, {half, half}}) {
    for (double size : {half, half * 0.45}) {
      cairo_move_to(cr, x, y - size);
      cairo_line_to(cr, x + size, y);
      cairo_line_to(cr, x, y + size);
      cairo_line_to(cr, x - size, y);
      cairo_close_path(cr);
      cairo_stroke(cr);
    }
  }
}

void PaintMedallionEmblem(cairo_t* cr, BackColour colour, Rgba accent) {
  switch (colour) {
    case BackColour::Blue:
      StarPath(cr, 0, 0, 25);
      SetColor(cr, accent);
      cairo_fill(cr);
      StarPath(cr, 0, 0, 13);
      SetColor(cr, LookFor(colour).bottom);
      cairo_fill(cr);
      Dot(cr, 0, 0, 4);
      SetColor(cr, accent);
      cairo_fill(cr);
      break;
    case BackColour::Red:
      for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 4);
        cairo_translate(cr, 0, -15);
        cairo_scale(cr, 5.5, 11);
        Dot(cr, 0, 0, 1);
        cairo_restore(cr);
      }
      SetColor(cr, accent);
      cairo_fill(cr);
      Dot(cr, 0, 0, 6);
      SetColor(cr, Rgba::Hex(0xFFFFFF));
      cairo_fill(cr);
      break;
    case BackColour::Gold:
      for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, spread = M_PI / 30, inner = 10, outer = i % 2 == 0 ? 30 : 22;
        cairo_move_to(cr, inner * std::cos(a - spread), inner * std::sin(a - spread));
        cairo_line_to(cr, outer * std::cos(a), outer * std::sin(a));
        cairo_line_to(cr, inner * std::cos(a + spread), inner * std::sin(a + spread));
        cairo_close_path(cr);
      }
      Dot(cr, 0, 0, 9);
      SetColor(cr, accent);
      cairo_fill(cr);
      Dot(cr, 0, 0, 5);
      SetColor(cr, Rgba::Hex(0xFFF3C8));
      cairo_fill(cr);
      break;
    case BackColour::Black: {
      constexpr Suit kRound[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
      for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 2;
        FillSuit(cr, kRound[i], 16 * std::cos(a), 16 * std::sin(a), 15, accent);
      }
      Dot(cr, 0, 0, 2.5);
      SetColor(cr, accent);
      cairo_fill(cr);
      break;
    }
  }
}

void PaintMedallion(cairo_t* cr, BackColour colour, const BackLook& look, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  Dot(cr, 0, 0, kMedallionRadius + 5);
  SetColor(cr, look.bottom.Shade(-0.12));
  cairo_fill(cr);
  Dot(cr, 0, 0, kMedallionRadius);
  SetColor(cr, look.top.Shade(0.04));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.4);
  SetColor(cr, look.accent);
  cairo_stroke(cr);
  Dot(cr, 0, 0, kMedallionRadius - 5);
  cairo_set_line_width(cr, 0.8);
  SetColor(cr, look.accent);
  cairo_stroke(cr);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    Dot(cr, (kMedallionRadius + 5) * std::cos(a), (kMedallionRadius + 5) * std::sin(a), 1.6);
  }
  SetColor(cr, look.accent);
  cairo_fill(cr);
  PaintMedallionEmblem(cr, colour, look.accent);
  cairo_restore(cr);
}

// Covers the current path with the back's pattern, centred on the card.
void FillPattern(cairo_t* cr, Pattern pattern, double w, double h, Rgba line) {
  // Periods are whole multiples of four pixels so that at the usual densities a tile is a whole
  // number of device pixels and repeats by plain copying; the rosette's two rows (16 * sqrt 3 =
  // 27.7) are rounded to 28, which nobody can see.
  constexpr double kRosetteRadius = 16, kRosetteRows = 28;
  double periodX = 16, periodY = 16;
  if (pattern == Pattern::Rosette) periodX = kRosetteRadius, periodY = kRosetteRows;
  if (pattern == Pattern::Stars) periodX = periodY = 24;
  if (pattern == Pattern::Diamonds) periodX = periodY = 24;
  const double originX = w / 2 - periodX / 2, originY = h / 2 - periodY / 2;
  cairo_pattern_t* tiles = TilePattern(cr, periodX, periodY, originX, originY, [&](cairo_t* tile, double px, double py) {
    switch (pattern) {
      case Pattern::Lattice: LatticeTile(tile, px, py, line); break;
      case Pattern::Rosette: RosetteTile(tile, px, py, line); break;
      case Pattern::Stars: StarsTile(tile, px, py, line); break;
      case Pattern::Diamonds: DiamondsTile(tile, px, py, line); break;
    }
  });
  cairo_set_source(cr, tiles);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(tiles);
}

// A back lies face down on boards of every colour, the black one included, and the paper's soft
// falloff greys its margin: a crisp light rim just inside a firm dark outline keeps the card's
// silhouette clear on dark boards (the rim) and on light ones (the outline).
void PaintBackEdge(cairo_t* cr, double w, double h) {
  const double rimInset = 2.6;
  RoundedRect(cr, rimInset, rimInset, w - 2 * rimInset, h - 2 * rimInset, kCornerRadius - rimInset + 0.8);
  cairo_set_line_width(cr, 1.8);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_stroke(cr);
  CardOutlinePath(cr, w, h);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Rgba::Hex(0x1A1A20, 0.8));
  cairo_stroke(cr);
}

}  // namespace

std::string_view BackName(BackColour colour) {
  switch (colour) {
    case BackColour::Blue: return "BlueBack";
    case BackColour::Red: return "RedBack";
    case BackColour::Gold: return "GoldBack";
    case BackColour::Black: return "BlackBack";
  }
  return "";
}

void PaintCardBack(cairo_t* cr, BackColour colour, double w, double h) {
  const BackLook look = LookFor(colour);
  PaintCardBlank(cr, w, h);
  const double x = kPanelInset, y = kPanelInset, pw = w - 2 * kPanelInset, ph = h - 2 * kPanelInset;
  RoundedRect(cr, x, y, pw, ph, kPanelRadius);
  FillLinear(cr, 0, y, 0, y + ph, look.top, look.bottom);
  FillPattern(cr, look.pattern, w, h, look.line);
  cairo_new_path(cr);
  // A fine frame inside the panel.
  const double frame = 5;
  RoundedRect(cr, x + frame, y + frame, pw - 2 * frame, ph - 2 * frame, kPanelRadius - 3);
  cairo_set_line_width(cr, 1.3);
  SetColor(cr, look.accent.WithAlpha(0.85));
  cairo_stroke(cr);
  PaintMedallion(cr, colour, look, w, h);
  PaintBackEdge(cr, w, h);
}

}  // namespace art::cards
