/*
 * Paints the card, card back, felt and table board icons and registers them in the catalog. Each
 * painter works in a fixed 160 x 160 space; AddIcon scales that space to the requested size, draws
 * the common tile and then runs the painter on top. The card painters call PlaceCard first, which
 * moves the origin to the card's centre, so their later coordinates are relative to the card.
 * AddSettingIconArt ties the painters to their names and colours, and the catalog receives them as
 * closures.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/profile_art.h"
#include "art/profile_draw.h"
#include "art/profile_material.h"

namespace art::profile {
namespace {

// Side of the space the painters' coordinates are written for; changing it alone would rescale the
// pictures without moving their literal positions.
constexpr double kIcon = 160;
const Rgba kCardRed = Rgba::Hex(0xD7263D);
const Rgba kCardInk = Rgba::Hex(0x1F2A44);

// Moves the origin to a card's centre, turned by `degrees`, and draws its shadow and blank face.
void PlaceCard(cairo_t* cr, double cx, double cy, double w, double h, double degrees, Rgba face) {
  // Translating before rotating turns the card about its own centre. The new transform is left in
  // force for the caller to draw the face with, so the caller must save the context first and
  // restore it afterwards.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  const double radius = w * 0.1;
  BlurredShadow(cr, -w / 2, -h / 2, w, h, 4, 1.5, 3, Rgba::Hex(0x102040, 0.35),
                [&](cairo_t* c) { RoundedRect(c, -w / 2, -h / 2, w, h, radius); });
  RoundedRect(cr, -w / 2, -h / 2, w, h, radius);
  FillThenStroke(cr, face, Rgba::Hex(0x9AA4B4), 1);
}

void CornerIndex(cairo_t* cr, const char* rank, const char* suit, double x, double y, double size,
                 Rgba ink) {
  // Both marks share one x, with the suit below at a smaller size: for size 11 it sits 10.45 lower
  // and is drawn at 8.8.
  DrawText(cr, rank, x, y, size, ink, true, Align::Center);
  DrawText(cr, suit, x, y + size * 0.95, size * 0.8, ink, false, Align::Center);
}

// Half of a court king, from the crown down to the middle of the card (y = 0); the card shows
// it twice, head to foot.
void KingHalf(cairo_t* cr) {
  // Parts are painted from back to front, so the order matters: the robe covers the foot of the
  // staff, the collar covers the robe, and the head goes over the collar.
  const Rgba gold = Rgba::Hex(0xF2C14E), goldEdge = Rgba::Hex(0x9A6A12);
  cairo_move_to(cr, 22, -2);
  cairo_line_to(cr, 26, -40);
  SetColor(cr, goldEdge);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  EllipsePath(cr, 26, -42, 3.4, 3.4);
  FillThenStroke(cr, gold, goldEdge, 1);
  cairo_move_to(cr, -30, 0);
  cairo_line_to(cr, -30, -8);
  cairo_curve_to(cr, -30, -16, -20, -19, -10, -19);
  cairo_line_to(cr, 10, -19);
  cairo_curve_to(cr, 20, -19, 30, -16, 30, -8);
  cairo_line_to(cr, 30, 0);
  cairo_close_path(cr);
  FillThenStroke(cr, kCardRed, Rgba::Hex(0x7A1020), 1);
  cairo_rectangle(cr, -3.5, -15, 7, 15);
  SetColor(cr, gold);
  cairo_fill(cr);
  cairo_move_to(cr, -26, -4);
  cairo_line_to(cr, -10, -16);
  cairo_move_to(cr, 26, -4);
  cairo_line_to(cr, 10, -16);
  SetColor(cr, Rgba::Hex(0x2F5FB8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedRect(cr, -19, -22, 38, 7, 3.5);
  FillThenStroke(cr, Rgba::Hex(0xFFFFFF), Rgba::Hex(0x9AA4B4), 0.8);
  // Each ellipse starts its own sub-path, so all four dots can share a single fill without lines
  // between them.
  for (const double x : {-13.0, -5.0, 5.0, 13.0}) EllipsePath(cr, x, -18.5, 1.1, 1.6);
  SetColor(cr, kCardInk);
  cairo_fill(cr);
  cairo_save(cr);
  // Enlarges the head by 1.22 about its centre: y becomes -27 + 1.22 * (y + 29), so the face
  // centre at -29 lands on -27. The crown's middle tip at -46.5 lands on about -48.4, just past
  // the panel edge at -48, where PaintClassicCard's clip trims it.
  cairo_translate(cr, 0, -27);
  cairo_scale(cr, 1.22, 1.22);
  cairo_translate(cr, 0, 29);
  // Hair is painted before the face, which then hides its inner sides.
  for (const double x : {-8.5, 8.5}) EllipsePath(cr, x, -27, 3.2, 5.5);
  SetColor(cr, Rgba::Hex(0xE0A83A));
  cairo_fill(cr);
  EllipsePath(cr, 0, -29, 7.5, 8.5);
  FillThenStroke(cr, Rgba::Hex(0xF7D5B5), Rgba::Hex(0x8A5A3A), 0.9);
  cairo_move_to(cr, -7, -27);
  cairo_curve_to(cr, -6, -16, 6, -16, 7, -27);
  cairo_curve_to(cr, 3, -24, -3, -24, -7, -27);
  FillThenStroke(cr, Rgba::Hex(0xE0A83A), Rgba::Hex(0x8A5A1A), 0.8);
  for (const double x : {-3.0, 3.0}) EllipsePath(cr, x, -31, 1.1, 1.3);
  SetColor(cr, kCardInk);
  cairo_fill(cr);
  cairo_move_to(cr, -8, -36);
  cairo_line_to(cr, -10, -46);
  cairo_line_to(cr, -4.5, -41);
  cairo_line_to(cr, 0, -46.5);
  cairo_line_to(cr, 4.5, -41);
  cairo_line_to(cr, 10, -46);
  cairo_line_to(cr, 8, -36);
  cairo_close_path(cr);
  FillThenStroke(cr, Rgba::Hex(0xF6C343), goldEdge, 0.9);
  cairo_restore(cr);
}

void PaintClassicCard(cairo_t* cr) {
  cairo_save(cr);
  PlaceCard(cr, 80, 82, 84, 116, -7, Rgba::Hex(0xFFFDF5));
  RoundedRect(cr, -32, -48, 64, 96, 4);
  SetColor(cr, Rgba::Hex(0xFBF3DC));
  cairo_fill_preserve(cr);
  SetColor(cr, kCardRed.WithAlpha(0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // This inner save limits the clip to the two halves. The corner marks at x = -36 lie outside the
  // panel, which starts at -32, so the clip has to be gone before they are drawn.
  cairo_save(cr);
  RoundedRect(cr, -32, -48, 64, 96, 4);
  cairo_clip(cr);
  KingHalf(cr);
  cairo_save(cr);
  // A half turn about the card's centre sends (x, y) to (-x, -y), so the second king stands head
  // to foot with the first.
  cairo_rotate(cr, M_PI);
  KingHalf(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  CornerIndex(cr, "K", "♥", -36, -46, 11, kCardRed);
  // No save is needed here, as the outer restore follows directly; the second index lands at (36,
  // 46).
  cairo_rotate(cr, M_PI);
  CornerIndex(cr, "K", "♥", -36, -46, 11, kCardRed);
  cairo_restore(cr);
}

void PaintNewCard(cairo_t* cr) {
  cairo_save(cr);
  PlaceCard(cr, 80, 82, 86, 118, 6, Rgba::Hex(0xFFFFFF));
  DrawText(cr, "A", -22, -33, 40, kCardInk, true, Align::Center);
  DrawText(cr, "♠", -22, 2, 26, kCardInk, false, Align::Center);
  cairo_save(cr);
  // Matches the outline from PlaceCard, whose radius is a tenth of the width (8.6 for 86), so the
  // large suit mark cannot spill past the card. Change the card's size here as well if it changes
  // above.
  RoundedRect(cr, -43, -59, 86, 118, 8.6);
  cairo_clip(cr);
  DrawText(cr, "♠", 20, 40, 78, Rgba::Hex(0x2D6CDF), false, Align::Center);
  cairo_restore(cr);
  cairo_restore(cr);
}

// A card back: a white border round a coloured field with a lattice and a medallion.
void PaintBack(cairo_t* cr, double cx, double cy, double degrees, Rgba color) {
  const double w = 78, h = 108;
  cairo_save(cr);
  PlaceCard(cr, cx, cy, w, h, degrees, Rgba::Hex(0xFFFFFF));
  const double fw = w - 10, fh = h - 10;
  RoundedRect(cr, -fw / 2, -fh / 2, fw, fh, 5);
  SetColor(cr, color);
  cairo_fill_preserve(cr);
  // Drops the field's outline so that the lattice stroke does not trace it too.
  cairo_new_path(cr);
  // A diamond lattice: diagonals cut to the field by hand (a turned clip or pattern is slow).
  const double left = -fw / 2 + 2, right = fw / 2 - 2, top = -fh / 2 + 2, bottom = fh / 2 - 2;
  // Each line is y = slope * x + k, and from and to are the x values where it enters and leaves
  // the field. With bounds of 32 and 47, slope 1 and k = 32, x runs from -32 to 15, giving a line
  // from (-32, 0) to (15, 47). The range of k is wider than the field needs, and lines that miss
  // it are skipped.
  for (const double slope : {1.0, -1.0}) {
    for (double k = -fw - fh; k <= fw + fh; k += 11) {
      const double from = std::max(left, slope > 0 ? top - k : k - bottom);
      const double to = std::min(right, slope > 0 ? bottom - k : k - top);
      if (from >= to) continue;
      cairo_move_to(cr, from, slope * from + k);
      cairo_line_to(cr, to, slope * to + k);
    }
  }
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.24));
  cairo_set_line_width(cr, 1.4);
  // All lines go into one stroke, so the translucent white does not build up where they cross.
  cairo_stroke(cr);
  RoundedRect(cr, -fw / 2 + 4, -fh / 2 + 4, fw - 8, fh - 8, 3);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  EllipsePath(cr, 0, 0, 17, 17);
  FillThenStroke(cr, color.Shade(-0.25), Rgba::Hex(0xF6D37A), 2.2);
  StarPath(cr, 0, 0, 12, 5, 8);
  SetColor(cr, Rgba::Hex(0xF6D37A));
  cairo_fill(cr);
  EllipsePath(cr, 0, 0, 3.5, 3.5);
  SetColor(cr, color.Shade(-0.2));
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintBackPair(cairo_t* cr, Rgba color) {
  // The first card lies behind, in a shaded colour that keeps it apart from the one painted over
  // it.
  PaintBack(cr, 68, 80, -12, color.Shade(-0.12));
  PaintBack(cr, 90, 84, 8, color);
}

// A square of table felt: a soft pool of light, a fine nap and the faint print of the table.
void PaintFelt(cairo_t* cr, Rgba felt) {
  const double x = 24, y = 24, side = 112, radius = 20;
  RoundedRect(cr, x, y, side, side, radius);
  FillRadial(cr, 80, 72, 86, felt.Shade(0.16), felt.Shade(-0.28));
  // The cell is painted on its own context, so the felt's outline stays current on cr for the fill
  // below. Separate salts for x and y keep the two coordinates from being equal, and Jitter gives
  // the same dots on every run.
  cairo_pattern_t* nap = MakeTilePattern(cr, 16, [](cairo_t* c) {
    for (int i = 0; i < 24; ++i) {
      EllipsePath(c, 16 * Jitter(i, 41), 16 * Jitter(i, 42), 0.7, 0.7);
      SetColor(c, i % 2 == 0 ? Rgba::Hex(0xFFFFFF, 0.08) : Rgba::Hex(0x000000, 0.12));
      cairo_fill(c);
    }
  });
  cairo_set_source(cr, nap);
  cairo_fill_preserve(cr);
  // The context keeps its own reference while the pattern is its source, so this only gives up the
  // caller's.
  cairo_pattern_destroy(nap);
  SetColor(cr, felt.Shade(-0.45));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  EllipsePath(cr, 80, 80, 34, 34);
  EllipsePath(cr, 80, 80, 29, 29);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.13));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  StarPath(cr, 80, 80, 16, 6, 4);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.13));
  cairo_fill(cr);
  // A dark line along the upper edge makes the felt look sunk into the tile, the opposite of
  // IconTile's light bevel.
  RoundedEdgePath(cr, x + 2, y + 2, side - 4, side - 4, radius - 2, true);
  SetColor(cr, Rgba::Hex(0x000000, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A corner of a table board: the rail in its material round a patch of green felt.
void PaintBoardSwatch(cairo_t* cr, const Material& m) {
  // With these numbers the felt opening is 76 x 76 with a corner radius of 14.
  const double x = 22, y = 22, side = 116, radius = 30, rail = 20;
  const auto outer = [&](cairo_t* c) { RoundedRect(c, x, y, side, side, radius); };
  const auto inner = [&](cairo_t* c) {
    RoundedRect(c, x + rail, y + rail, side - 2 * rail, side - 2 * rail, radius - rail + 4);
  };
  BlurredShadow(cr, x, y, side, side, 5, 0, 3, Rgba::Hex(0x102040, 0.4), outer);
  // The felt goes down first so that the rail's inner edge is painted over its border.
  inner(cr);
  FillRadial(cr, 80, 74, 60, Rgba::Hex(0x2A8A22), Rgba::Hex(0x12520E));
  cairo_new_path(cr);
  // Points in the opening lie inside both outlines, so the even-odd rule leaves them out and the
  // material covers only the ring.
  PaintShaped(
      cr,
      [&](cairo_t* c) {
        outer(c);
        inner(c);
      },
      [&](cairo_t* c) { PaintMaterial(c, m, x, y, side, side, 0.45); }, true);
  // Runs along the middle of the rail, 10 units in, with the radius reduced by the same amount to
  // stay parallel to the edge.
  RoundedRect(cr, x + rail / 2, y + rail / 2, side - rail, side - rail, radius - rail / 2);
  StrokeStitches(cr, m, 0.5);
  RoundedRect(cr, x + 3, y + 3, side - 6, side - 6, radius - 3);
  StrokeTrim(cr, m, 1.8);
  inner(cr);
  StrokeTrim(cr, m, 2.6);
}

}  // namespace

void AddIcon(Catalog& catalog, const std::string& name, std::function<void(cairo_t*)> paint) {
  catalog.Add("Images/BigSetting/Icons/" + name, engine::Vec2{160, 160},
              [paint = std::move(paint)](cairo_t* cr, double w, double h) {
                // The save and restore let painters leave line widths, caps or transforms changed
                // without affecting whatever is drawn next. A 320 x 320 request gives a scale of
                // 2.
                cairo_save(cr);
                cairo_scale(cr, w / kIcon, h / kIcon);
                IconTile(cr, kIcon);
                paint(cr);
                cairo_restore(cr);
              });
}

void AddSettingIconArt(Catalog& catalog) {
  AddIcon(catalog, "ClassicCard", PaintClassicCard);
  AddIcon(catalog, "NewCard", PaintNewCard);
  const struct {
    const char* name;
    std::uint32_t back;
    std::uint32_t felt;
  } colours[] = {{"Blue", 0x1F5FBF, 0x1D599D},
                 {"Red", 0xC0303C, 0x97283A},
                 {"Gold", 0xC9961F, 0xAA6C00},
                 {"Black", 0x2E3038, 0x323644}};
  // Each row yields two icons, for example BlueBack and BgBlue. The colours are captured by value
  // because these locals end with each pass of the loop.
  for (const auto& c : colours) {
    const Rgba back = Rgba::Hex(c.back), felt = Rgba::Hex(c.felt);
    AddIcon(catalog, std::string(c.name) + "Back",
            [back](cairo_t* cr) { PaintBackPair(cr, back); });
    AddIcon(catalog, std::string("Bg") + c.name, [felt](cairo_t* cr) { PaintFelt(cr, felt); });
  }
  const Rgba green = Rgba::Hex(0x186912);
  AddIcon(catalog, "BgGreen", [green](cairo_t* cr) { PaintFelt(cr, green); });
  for (const Material& m : BoardMaterials()) {
    // The closure refers to m rather than copying it, so the materials must stay alive for as long
    // as the painter can be called.
    AddIcon(catalog, "Board" + std::string(m.name), [&m](cairo_t* cr) { PaintBoardSwatch(cr, m); });
  }
}

}  // namespace art::profile
