// Our own house ads for the game, shown when no network ad is at hand; each is painted in English
// and in Turkish ("UI/AdBannerENG", "UI/AdBannerTR", …).

#include <cmath>
#include <string>
#include <string_view>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_logo.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

void Stars(cairo_t* cr, double cx, double cy, double radius, double gap) {
  for (int i = 0; i < 5; ++i) {
    // i - 2 runs from -2 to 2, so the row is centred on cx: at 800 with a gap of 40 the stars
    // stand at 720 to 880.
    StarPath(cr, cx + (i - 2) * gap, cy, radius, radius * 0.45, 5);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Rgba::Hex(0x6b3a06));
  cairo_set_line_width(cr, radius * 0.16);
  // The outline is stroked first and the gold covers its inner half, leaving about 1.4 of the 2.7
  // width showing at radius 17.
  cairo_stroke_preserve(cr);
  SourceGold(cr, cy - radius, cy + radius);
  cairo_fill(cr);
}

// Emerald cloth with a warm glow, framed in gold: the ground of both ads.
void AdGround(cairo_t* cr, double x, double y, double w, double h, double r, double glowX, double glowY) {
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  PaintSmooth(cr, x + w, y + h, 3, [&](cairo_t* lc) {
    cairo_rectangle(lc, 0, 0, x + w, y + h);
    SourceLinear(lc, 0, y, 0, y + h, {{0, Rgba::Hex(0x0f6a52)}, {1, Rgba::Hex(0x042a24)}});
    cairo_fill(lc);
    const double reach = std::max(w, h);
    PaintRayBurst(lc, glowX, glowY, reach * 0.8, 22, Rgba::Hex(0xfff0b0, 0.3), Rgba::Hex(0xffd060, 0.12));
    // Screen can only lighten, so the glow brightens the cloth and the rays.
    cairo_set_operator(lc, CAIRO_OPERATOR_SCREEN);
    Glow(lc, glowX, glowY, reach * 0.5, Rgba::Hex(0xffb347, 0.45));
  });
  // The clip has to go before the frame is stroked, or it would cut off the outer half of the
  // line. That half needs 3 units around the rectangle, which is the inset PaintBanner passes.
  cairo_restore(cr);
  RoundedRect(cr, x, y, w, h, r);
  SourceGold(cr, y, y + h);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The ads' words in one language.
struct AdWords {
  std::string_view language;  // the end of the sprite's path: "TR" or "ENG"
  std::string_view title;
  // The banner leaves this and `play` out; the interstitial draws both.
  std::string_view tagline;
  std::string_view play;
};
constexpr AdWords kEnglish{"ENG", "The classic card game", "Capture the pile, score a PİŞTİ!", "PLAY NOW"};
constexpr AdWords kTurkish{"TR", "Klasik kart oyunu", "Yerdeki kartları topla, PİŞTİ yap!", "HEMEN OYNA"};

// The banner only shows the game: it is a picture, not a control, so nothing on it looks pressable.
void PaintBanner(cairo_t* cr, double w, double h, const AdWords& words) {
  AdGround(cr, 3, 3, w - 6, h - 6, 24, 130, h / 2);
  cairo_save(cr);
  RoundedRect(cr, 3, 3, w - 6, h - 6, 24);
  cairo_clip(cr);
  DrawMiniCard(cr, {"J", Suit::Hearts}, 88, 96, 74, -16);
  DrawMiniCard(cr, {"10", Suit::Diamonds}, 172, 96, 74, 16);
  // Drawn last to lie over the other two.
  DrawMiniCard(cr, {"A", Suit::Spades}, 130, 86, 78, 0);
  cairo_restore(cr);
  WordStyle style = GoldWordStyle();
  style.arc = 0.03;
  DrawWord(cr, "PİŞTİ", 410, 124, 84, style);
  DrawOutlinedText(cr, words.title, 810, 66, 38, kWhite, kNavyDeep, 4);
  Stars(cr, 800, 122, 17, 40);
}

void PaintInterstitial(cairo_t* cr, double w, double h, const AdWords& words) {
  DropShadow(cr, 20, 26, w - 40, h - 40, 56, 14, kBlack.WithAlpha(0.5));
  // The ground ends at 1480 of 1500, which leaves room below for the shadow.
  AdGround(cr, 10, 10, w - 20, h - 30, 56, w / 2, 520);

  cairo_save(cr);
  cairo_translate(cr, (w - 820) / 2, 280);
  PaintLogo(cr, 820, 460);
  cairo_restore(cr);

  DrawOutlinedText(cr, words.title, w / 2, 150, 54, kWhite, kNavyDeep, 5);
  Stars(cr, w / 2, 840, 46, 104);
  DrawOutlinedText(cr, words.tagline, w / 2, 950, 40, Rgba::Hex(0xfff3c8), kNavyDeep, 4);

  const MiniCard fan[] = {
      {"2", Suit::Clubs}, {"7", Suit::Hearts}, {"K", Suit::Spades}, {"Q", Suit::Diamonds}, {"J", Suit::Clubs}};
  for (int i = 0; i < 5; ++i) {
    // The card centres lie on a circle of radius 300 around (w / 2, 1400), and each card turns by
    // its own angle. Card 0 at -28 degrees lands 141 left of the middle at y 1135, card 2 upright
    // at y 1100.
    const double deg = (i - 2) * 14, a = deg * M_PI / 180;
    DrawMiniCard(cr, fan[i], w / 2 + 300 * std::sin(a), 1400 - 300 * std::cos(a), 120, deg);
  }

  const double bw = 600, bh = 180, bx = (w - bw) / 2, by = 1250;
  DropShadow(cr, bx + 10, by + 14, bw - 20, bh - 14, 56, 12, kBlack.WithAlpha(0.5));
  GlossyBody(cr, bx, by, bw, bh, 60, 16, kOrangeButton);
  DrawOutlinedText(cr, words.play, w / 2, by + bh / 2 - 10, 72, kWhite, Rgba::Hex(0x8a3a06), 6);
}

}  // namespace

void AddHouseAds(Catalog& catalog) {
  // The list and its copies end with the loop, so the painters capture `words` by value. The text
  // itself is in string literals, which outlive them.
  for (const AdWords& words : {kEnglish, kTurkish}) {
    const std::string language(words.language);
    catalog.Add("UI/AdBanner" + language, {1080, 170},
                [words](cairo_t* cr, double w, double h) { PaintBanner(cr, w, h, words); });
    catalog.Add("UI/AdInterstitial" + language, {920, 1500},
                [words](cairo_t* cr, double w, double h) { PaintInterstitial(cr, w, h, words); });
  }
}

}  // namespace art::scene
