#include "art/app_icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <system_error>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_logo.h"

namespace art {

namespace {

using scene::MiniCard;
using scene::Suit;

// The cards are turned around their own centre by the caller's matrix, so they stay vector
// drawings (the screens' own turned cards go through a picture for speed).
void TurnedCard(cairo_t* cr, const MiniCard& card, double cx, double cy, double width, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  scene::DrawMiniCard(cr, card, 0, 0, width, 0);
  cairo_restore(cr);
}

}  // namespace

void PaintAppIcon(cairo_t* cr, double size) {
  cairo_save(cr);
  cairo_scale(cr, size / 512, size / 512);
  // The tile: the lobby's felt green in a rounded square with a thin gold rim, leaving the margin
  // desktop themes expect around an icon.
  const double inset = 24, tile = 512 - 2 * inset, radius = 92;
  scene::DropShadow(cr, inset, inset + 8, tile, tile, radius, 14, scene::kBlack.WithAlpha(0.35));
  RoundedRect(cr, inset, inset, tile, tile, radius);
  scene::SourceRadial(cr, 256, 200, 20, 330,
                      {{0, Rgba::Hex(0x2f9a26)}, {0.6, Rgba::Hex(0x18690f)}, {1, Rgba::Hex(0x0c3f08)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 10);
  scene::SourceGold(cr, inset, inset + tile);
  cairo_stroke(cr);

  scene::Glow(cr, 256, 190, 200, Rgba::Hex(0xfff0b0, 0.35));
  TurnedCard(cr, {"J", Suit::Hearts}, 168, 196, 150, -18);
  TurnedCard(cr, {"10", Suit::Diamonds}, 344, 196, 150, 18);
  TurnedCard(cr, {"A", Suit::Spades}, 256, 170, 160, 0);
  // The word runs nearly edge to edge so that it still reads at 48 pixels.
  scene::DrawWord(cr, "PİŞTİ", 256, 418, 150, scene::GoldWordStyle());
  scene::Sparkle(cr, 96, 300, 22, Rgba::Hex(0xfff6d0));
  scene::Sparkle(cr, 420, 110, 18, Rgba::Hex(0xfff6d0));
  cairo_restore(cr);
}

std::vector<std::filesystem::path> WriteIconTheme(const std::filesystem::path& dir, std::string_view name) {
  std::vector<std::filesystem::path> failed;
  const std::filesystem::path theme = dir / "hicolor";
  for (const int px : kIconSizes) {
    const std::string folder = std::to_string(px) + "x" + std::to_string(px);
    const std::filesystem::path file = theme / folder / "apps" / (std::string(name) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(surface);
    if (HasSmallAppIcon(px)) {
      PaintSmallAppIcon(cr, px);
    } else {
      PaintAppIcon(cr, px);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) failed.push_back(file);
    cairo_surface_destroy(surface);
  }
#if CAIRO_HAS_SVG_SURFACE
  const std::filesystem::path svg = theme / "scalable" / "apps" / (std::string(name) + ".svg");
  std::error_code ec;
  std::filesystem::create_directories(svg.parent_path(), ec);
  cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), 512, 512);
  cairo_t* cr = cairo_create(surface);
  PaintAppIcon(cr, 512);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) failed.push_back(svg);
  cairo_surface_destroy(surface);
#endif
  return failed;
}

}  // namespace art
