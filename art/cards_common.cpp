#include "art/cards_common.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/text_layout.h"

namespace art::cards {

std::optional<CardCode> CardCode::Parse(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  const char* letter = std::find(std::begin(kSuitLetters), std::end(kSuitLetters), code[0]);
  if (letter == std::end(kSuitLetters)) return std::nullopt;
  if (code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return std::nullopt;
  const int rank = (code[1] - '0') * 10 + (code[2] - '0');
  if (rank < 1 || rank > 13) return std::nullopt;
  return CardCode{kSuits[letter - std::begin(kSuitLetters)], rank};
}

std::string CardCode::Code() const {
  std::string code(1, kSuitLetters[static_cast<int>(suit)]);
  code += static_cast<char>('0' + rank / 10);
  code += static_cast<char>('0' + rank % 10);
  return code;
}

std::string_view RankLabel(int rank) {
  static constexpr std::array<std::string_view, 13> kLabels = {
      "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return kLabels[static_cast<std::size_t>(std::clamp(rank, 1, 13) - 1)];
}

Rgba ClassicInk(Suit suit) { return IsRed(suit) ? Rgba::Hex(0xC8102E) : Rgba::Hex(0x18181D); }

Rgba FourColourInk(Suit suit) {
  switch (suit) {
    case Suit::Clubs: return Rgba::Hex(0x14904A);
    case Suit::Diamonds: return Rgba::Hex(0x1766CC);
    case Suit::Hearts: return Rgba::Hex(0xD3212F);
    case Suit::Spades: return Rgba::Hex(0x18181D);
  }
  return {};
}

void CardOutlinePath(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.8, 0.8, w - 1.6, h - 1.6, kCornerRadius - 0.8);
}

void PaintCardBlank(cairo_t* cr, double w, double h) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  // Curves flattened to a fifth of a device pixel are indistinguishable and cheaper to fill.
  cairo_set_tolerance(cr, 0.2);
  CardOutlinePath(cr, w, h);
  SetColor(cr, Rgba::Hex(0xFEFEFC));
  cairo_fill(cr);
  // A soft grey falloff just inside the edge, so the card reads as a slightly curved sheet;
  // each band is inset by half its width so it never leaves the card.
  // The bands are faint and blurry by design, so the quicker antialiasing serves.
  static constexpr std::array<double, 3> kShadeWidths = {14, 8, 3.5};
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  for (double width : kShadeWidths) {
    const double inset = 0.8 + width / 2;
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, kCornerRadius - inset + 0.8);
    cairo_set_line_width(cr, width);
    SetColor(cr, Rgba::Hex(0x5A5A64, 0.018));
    cairo_stroke(cr);
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

void StrokeCardBorder(cairo_t* cr, double w, double h) {
  CardOutlinePath(cr, w, h);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Rgba::Hex(0x2A2A33, 0.32));
  cairo_stroke(cr);
}

void Dot(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba color) {
  SuitPath(cr, suit, cx, cy, size);
  SetColor(cr, color);
  cairo_fill(cr);
}

void FillSuitRotated(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba color,
                     bool upsideDown) {
  if (!upsideDown) {
    FillSuit(cr, suit, cx, cy, size, color);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI);
  FillSuit(cr, suit, 0, 0, size, color);
  cairo_restore(cr);
}

namespace {

// Printed decks set the one of "10" as a plain stem with a flag, much narrower than the font's
// footed figure; this draws it at the font's stem weight with its ink starting at `left`.
void PlainOnePath(cairo_t* cr, double left, double capHeight, double stem) {
  const double x = left + 0.95 * stem;
  cairo_rectangle(cr, x, -capHeight, stem, capHeight);
  cairo_move_to(cr, x + 0.5, -capHeight);
  cairo_line_to(cr, x + 0.5, -capHeight + 1.05 * stem);
  cairo_line_to(cr, left, -capHeight + 1.6 * stem);
  cairo_line_to(cr, left, -capHeight + 0.55 * stem);
  cairo_close_path(cr);
}

}  // namespace

void DrawRank(cairo_t* cr, std::string_view label, double cx, double top, double capHeight,
              double maxWidth, Rgba color) {
  cairo_save(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // DejaVu Sans Bold capitals and figures stand 0.729 em tall.
  const engine::TextFont font{capHeight / 0.729, true};
  const double stem = engine::TextLayout("I", font, engine::TextAlign::Left, 0, cr).Ink().width;
  // Glyphs are set by their ink, a little tighter than the font spaces them.
  const double gap = capHeight * 0.06;
  std::vector<engine::TextLayout> glyphs;
  std::array<engine::TextBox, 3> ink{};
  const std::size_t count = std::min(label.size(), ink.size());
  const bool plainOne = count > 1 && label[0] == '1';
  double total = 0, inkBottom = 0;
  for (std::size_t i = 0; i < count; ++i) {
    glyphs.emplace_back(label.substr(i, 1), font, engine::TextAlign::Left, 0, cr);
    ink[i] = glyphs.back().Ink();
    if (plainOne && i == 0) ink[i].width = 1.95 * stem;
    total += ink[i].width + (i > 0 ? gap : 0);
    inkBottom = std::max(inkBottom, ink[i].y + ink[i].height);
  }
  // A label too wide for the column is first condensed, then shrunk, so it never looks crushed;
  // one reaching far below the baseline (the hook of the J) is shrunk to keep clear of the suit.
  const double squeeze = total > maxWidth ? std::max(0.75, maxWidth / total) : 1.0;
  const double shrink = std::min(total * squeeze > maxWidth ? maxWidth / (total * squeeze) : 1.0,
                                 capHeight * 1.14 / (capHeight + inkBottom));
  cairo_save(cr);
  cairo_translate(cr, cx - total * squeeze * shrink / 2, top + capHeight * (1 + shrink) / 2);
  cairo_scale(cr, squeeze * shrink, shrink);
  SetColor(cr, color);
  double pen = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (plainOne && i == 0) {
      PlainOnePath(cr, pen, capHeight, stem);
      cairo_fill(cr);
    } else {
      glyphs[i].Show(cr, pen - ink[i].x, 0);
    }
    pen += ink[i].width + gap;
  }
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace art::cards
