#pragma once
// What every card painter shares: reading a card code, the white card blank, vector suit symbols
// and the bold rank lettering of the corner indices.

#include <cairo.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "art/paint.h"

namespace art::cards {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// A card as its code names it: "D09" is the ten of diamonds; rank 1 is a two, 13 an ace.
struct CardCode {
  Suit suit = Suit::Clubs;
  int rank = 1;

  static std::optional<CardCode> Parse(std::string_view code);
  std::string Code() const;
  bool IsCourt() const { return rank >= 10 && rank <= 12; }
  bool IsAce() const { return rank == 13; }
  // How many pips a number card shows (2 to 10).
  int PipCount() const { return rank + 1; }
};

inline constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
inline constexpr char kSuitLetters[] = {'C', 'D', 'H', 'S'};

// The index lettering: "2" … "10", "J", "Q", "K", "A".
std::string_view RankLabel(int rank);

// Natural card size in reference pixels and the radius of its rounded corners.
inline constexpr double kCardWidth = 192;
inline constexpr double kCardHeight = 270;
inline constexpr double kCornerRadius = 15;

// Ink colours of the traditional deck and of the four-colour deck.
Rgba ClassicInk(Suit suit);
Rgba FourColourInk(Suit suit);
inline bool IsRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

// Adds the card outline to the current path, inset so the border stroke stays on the sprite.
void CardOutlinePath(cairo_t* cr, double w, double h);
// Paints the white card with its faint edge shading. Faces draw inside it and need no clip,
// which keeps painting cheap.
void PaintCardBlank(cairo_t* cr, double w, double h);
// Strokes the subtle grey border; painted last, over everything a face has drawn.
void StrokeCardBorder(cairo_t* cr, double w, double h);

// Adds a whole circle to the current path as a sub-path of its own.
void Dot(cairo_t* cr, double cx, double cy, double r);

// Adds a suit symbol to the current path, centred on (cx, cy) and `size` pixels tall.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba color);
// Same, turned upside down as the lower half of a card shows it.
void FillSuitRotated(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba color,
                     bool upsideDown);

// Draws a rank in bold with its top at `top`, its capital height `capHeight`, centred on `cx`
// and condensed (then shrunk) when it is wider than `maxWidth`, so "10" fits the index column.
void DrawRank(cairo_t* cr, std::string_view label, double cx, double top, double capHeight,
              double maxWidth, Rgba color);

// Runs `paint` a second time turned half round the card centre, as corner indices repeat.
template <typename Paint>
void WithCardTurned(cairo_t* cr, double w, double h, Paint&& paint) {
  cairo_save(cr);
  cairo_translate(cr, w, h);
  cairo_rotate(cr, M_PI);
  paint();
  cairo_restore(cr);
}

}  // namespace art::cards
