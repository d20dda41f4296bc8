#pragma once
// The application icon: the logo's fanned cards and gold lettering on a square felt tile, for the
// window, the desktop menu and the package. It is painted by the same code as every other sprite.

#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// Paints the icon into a size x size box at the origin. Everything is vector drawing, so it can be
// painted onto any cairo surface, an SVG one included.
void PaintAppIcon(cairo_t* cr, double size);

// The same icon drawn for a size of 16, 22, 24 or 32 pixels on their pixel grid (any other size
// gets PaintAppIcon).
void PaintSmallAppIcon(cairo_t* cr, int size);
bool HasSmallAppIcon(int size);

// The pixel sizes a desktop theme is given.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes `<dir>/hicolor/<N>x<N>/apps/<name>.png` for every size of kIconSizes (the small ones in
// their own design) and, when cairo can
// write SVG, `<dir>/hicolor/scalable/apps/<name>.svg`. Returns the files that could not be written.
std::vector<std::filesystem::path> WriteIconTheme(const std::filesystem::path& dir, std::string_view name);

}  // namespace art
