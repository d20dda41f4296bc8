/*
 * Paints two language buttons, a sound button in its on and off states and a level-up ribbon, and
 * registers them under fixed picture names. Each painter scales from its own layout size to the
 * requested one, draws a shadow and then the solid layers from back to front, and restores the
 * context at the end. The ribbon parts and the sound marks are lambdas that lay a path, because
 * they are needed more than once and stroking uses the path up.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "art/profile_art.h"
#include "art/profile_draw.h"

namespace art::profile {
namespace {

const Rgba kInk = Rgba::Hex(0x1E2B4A);

// The white pill of the language buttons, lit from above with a darker lip.
void PaintPill(cairo_t* cr, double x, double y, double w, double h) {
  const double r = h / 2;
  BlurredShadow(cr, x, y, w, h, 6, 0, 5, Rgba::Hex(0x0B1A33, 0.45),
                [&](cairo_t* c) { RoundedRect(c, x, y, w, h, r); });
  // The lip reaches y + h while the face above it stops at y + h - 5, so a 5-unit darker strip
  // shows along the bottom.
  RoundedRect(cr, x, y + 4, w, h - 4, r);
  SetColor(cr, Rgba::Hex(0xA9B6C8));
  cairo_fill(cr);
  RoundedRect(cr, x, y, w, h - 5, r - 2);
  FillVertical(cr, y, y + h - 5, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xE1E8F1));
  SetColor(cr, Rgba::Hex(0x8696AC));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedEdgePath(cr, x + 3, y + 3, w - 6, h - 11, r - 5, true);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void BadgeDisc(cairo_t* cr, double cx, double cy, double r, Rgba color) {
  EllipsePath(cr, cx, cy, r + 3, r + 3);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0x8696AC));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  EllipsePath(cr, cx, cy, r, r);
  FillVertical(cr, cy - r, cy + r, color.Shade(0.12), color.Shade(-0.12));
  // FillVertical keeps the path; the badges add their own shapes next, which must not join the
  // disc.
  cairo_new_path(cr);
}

// A red disc with the white crescent and star.
void CrescentBadge(cairo_t* cr, double cx, double cy, double r) {
  BadgeDisc(cr, cx, cy, r, Rgba::Hex(0xE30A17));
  const double g = r * 1.3;  // the emblem's scale
  // The emblem runs from half of g left of ox to at most three quarters right of it, where the
  // star ends, so a shift of about an eighth centres it. For r = 31, g is 40.3 and it spans about
  // 27 to 77.5 around cx = 52.
  const double ox = cx - g * 0.12;
  EllipsePath(cr, ox, cy, g * 0.5, g * 0.5);
  EllipsePath(cr, ox + g * 0.125, cy, g * 0.4, g * 0.4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  StarPath(cr, ox + g * 0.5, cy, g * 0.25, g * 0.1, 5, -M_PI / 2);
  cairo_fill(cr);
}

// A blue disc with a white globe.
void GlobeBadge(cairo_t* cr, double cx, double cy, double r) {
  BadgeDisc(cr, cx, cy, r, Rgba::Hex(0x2568D8));
  const double g = r * 0.62;
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_set_line_width(cr, 2.6);
  EllipsePath(cr, cx, cy, g, g);
  EllipsePath(cr, cx, cy, g * 0.45, g);
  cairo_move_to(cr, cx - g, cy);
  cairo_line_to(cr, cx + g, cy);
  cairo_move_to(cr, cx, cy - g);
  cairo_line_to(cr, cx, cy + g);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    const double y = cy + side * g * 0.55;
    // Half the chord of the globe's circle at 0.55 g from the centre, so the lines end on its rim:
    // for g = 19.22 they sit 10.57 away and reach 16.05 to each side.
    const double half = g * std::sqrt(1 - 0.55 * 0.55);
    cairo_move_to(cr, cx - half, y);
    cairo_line_to(cr, cx + half, y);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void PaintLanguageButton(cairo_t* cr, double width, double height, const char* label,
                         bool turkish) {
  cairo_save(cr);
  cairo_scale(cr, width / 260, height / 110);
  PaintPill(cr, 6, 6, 248, 94);
  const double badgeX = 52, badgeY = 50, badgeR = 31;
  if (turkish) {
    CrescentBadge(cr, badgeX, badgeY, badgeR);
  } else {
    GlobeBadge(cr, badgeX, badgeY, badgeR);
  }
  Lettering text;
  // The ink width at size 46 is scaled in proportion: 200 gives 46 * 130 / 200 = 29.9, and
  // anything up to 130 keeps 46. The limit of 130 fits between the badge ring, which ends at 86,
  // and the pill's end at 254.
  text.size = std::min(46.0, 46.0 * 130 / InkWidth(cr, label, 46));
  text.top = kInk.Shade(0.15);
  text.bottom = kInk;
  text.outlineWidth = 0;
  text.shadow = Rgba::Hex(0xFFFFFF, 0.9);
  text.shadowOffset = 2;
  DrawLettering(cr, label, 168, 50, text);
  cairo_restore(cr);
}

void PaintSoundButton(cairo_t* cr, double width, double height, bool on) {
  cairo_save(cr);
  cairo_scale(cr, width / 130, height / 130);
  const double cx = 65, cy = 62, r = 56;
  const Rgba face = on ? Rgba::Hex(0x2F8CF0) : Rgba::Hex(0x7D8898);
  BlurredShadow(cr, cx - r, cy - r, 2 * r, 2 * r, 5, 0, 5, Rgba::Hex(0x0B1A33, 0.45),
                [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); });
  // The dark base ends at y = 62 + 3 + 55 = 120 and the face at 116, so a 4-unit edge shows below;
  // at the top the face starts 2 units higher and hides it.
  EllipsePath(cr, cx, cy + 3, r, r - 1);
  SetColor(cr, face.Shade(-0.45));
  cairo_fill(cr);
  EllipsePath(cr, cx, cy, r, r - 2);
  FillVertical(cr, cy - r, cy + r, face.Shade(0.25), face.Shade(-0.15));
  SetColor(cr, face.Shade(-0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The half-height equals the upward offset, so the gloss ends at the button's centre, where its
  // gradient has almost faded out.
  EllipsePath(cr, cx, cy - r * 0.42, r * 0.7, r * 0.42);
  FillVertical(cr, cy - r, cy, Rgba::Hex(0xFFFFFF, 0.42), Rgba::Hex(0xFFFFFF, 0.02));
  cairo_new_path(cr);

  // The speaker: a box and a cone, then waves or a cross beside it.
  const double sx = on ? 30 : 32;
  cairo_move_to(cr, sx, 52);
  cairo_line_to(cr, sx + 14, 52);
  cairo_line_to(cr, sx + 32, 36);
  cairo_line_to(cr, sx + 32, 88);
  cairo_line_to(cr, sx + 14, 72);
  cairo_line_to(cr, sx, 72);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The white stroke covers the middle of the wider dark one, which leaves (7 - 4) / 2 = 1.5 units
  // of dark edge. The final cairo_fill uses up the path, so the marks start from an empty one.
  SetColor(cr, face.Shade(-0.5).WithAlpha(0.6));
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SetColor(cr, Rgba::Hex(0xFFFFFF));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const auto marks = [&](cairo_t* c) {
    if (on) {
      for (const double radius : {14.0, 26.0}) {
        // Without a new sub-path cairo_arc would draw a line from the end of the first wave to the
        // start of the second.
        cairo_new_sub_path(c);
        cairo_arc(c, sx + 30, 62, radius, -M_PI / 4, M_PI / 4);
      }
    } else {
      cairo_move_to(c, 76, 50);
      cairo_line_to(c, 100, 74);
      cairo_move_to(c, 100, 50);
      cairo_line_to(c, 76, 74);
    }
  };
  // Laid twice because cairo_stroke clears the path. Widths 10 and 7 leave the same 1.5-unit dark
  // edge as on the speaker.
  marks(cr);
  SetColor(cr, face.Shade(-0.5).WithAlpha(0.6));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  marks(cr);
  SetColor(cr, on ? Rgba::Hex(0xFFFFFF) : Rgba::Hex(0xFF5A5F));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A ribbon banner with folded tails and the words across it.
void PaintLevelUp(cairo_t* cr, double width, double height, const char* words) {
  cairo_save(cr);
  cairo_scale(cr, width / 760, height / 200);
  const Rgba red = Rgba::Hex(0xD92B44);
  const Rgba fold = Rgba::Hex(0x7A0E20);
  const double left = 92, right = 668, top = 62, bottom = 148, arch = 14;
  // The tails behind the band, with a dark fold where each tucks under it.
  const double tuck = left + 40;
  const auto tails = [&](cairo_t* c) {
    for (const double side : {-1.0, 1.0}) {
      // Mirrors about x = 380. Side 1 leaves 24 as it is and draws the left tail; side -1 turns it
      // into 736 for the right one. The band's ends, 92 and 668, have to stay equally far from 380
      // to match.
      const auto x = [&](double at) { return 380 + side * (at - 380); };
      cairo_move_to(c, x(tuck), 92);
      cairo_line_to(c, x(24), 92);
      cairo_line_to(c, x(58), 134);
      cairo_line_to(c, x(24), 176);
      cairo_line_to(c, x(tuck), 176);
      cairo_close_path(c);
    }
  };
  BlurredShadow(cr, 24, 92, 712, 84, 6, 0, 5, Rgba::Hex(0x000000, 0.3), tails);
  tails(cr);
  FillVertical(cr, 92, 176, red.Shade(-0.1), red.Shade(-0.35));
  SetColor(cr, fold.Shade(-0.2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    const auto x = [&](double at) { return 380 + side * (at - 380); };
    cairo_move_to(cr, x(left), bottom);
    cairo_line_to(cr, x(tuck), 176);
    // The band's lower edge is at about 145 here, so this corner at 142 ends up under the band,
    // which is painted later, and no gap shows.
    cairo_line_to(cr, x(tuck), bottom - 6);
    cairo_close_path(cr);
  }
  SetColor(cr, fold);
  cairo_fill(cr);
  const auto band = [&](cairo_t* c) {
    cairo_move_to(c, left, top);
    cairo_curve_to(c, 260, top - arch, 500, top - arch, right, top);
    cairo_line_to(c, right, bottom);
    cairo_curve_to(c, 500, bottom - arch, 260, bottom - arch, left, bottom);
    cairo_close_path(c);
  };
  BlurredShadow(cr, left, top - arch, right - left, bottom - top + arch, 8, 0, 6,
                Rgba::Hex(0x000000, 0.35), band);
  band(cr);
  FillVertical3(cr, top - arch, bottom, red.Shade(0.25), red, red.Shade(-0.2), 0.45);
  SetColor(cr, fold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (const double inset : {8.0, -8.0}) {
    // The sign picks the edge: 8 gives a line at 62 + 8 = 70, and -8 one at 148 - 8 = 140, both
    // bent like the band.
    const double y0 = inset > 0 ? top + inset : bottom + inset;
    cairo_move_to(cr, left + 4, y0);
    cairo_curve_to(cr, 260, y0 - arch, 500, y0 - arch, right - 4, y0);
  }
  SetColor(cr, Rgba::Hex(0xFFD66B, 0.9));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);

  Lettering text;
  text.size = std::min(78.0, 78.0 * 520 / InkWidth(cr, words, 78));
  text.top = Rgba::Hex(0xFFFBD6);
  text.bottom = Rgba::Hex(0xFFB81C);
  text.outline = Rgba::Hex(0x5A0A16);
  // At the full size of 78 the outline is 6.24 wide; the floor of 3.5 takes over below size 43.75.
  text.outlineWidth = std::max(3.5, text.size * 0.08);
  text.shadow = Rgba::Hex(0x3A0008, 0.55);
  text.shadowOffset = 4;
  DrawLettering(cr, words, 380, (top + bottom) / 2 - arch / 2 + 2, text);
  for (const auto& [x, y, s] :
       {std::array<double, 3>{60, 50, 16}, {700, 48, 14}, {118, 24, 10}, {646, 22, 11}}) {
    StarPath(cr, x, y, s, s * 0.28, 4);
    SetColor(cr, Rgba::Hex(0xFFE27A));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

// The sizes repeat the layout sizes the painters divide by, so at that size one layout unit is one
// picture unit. Change both together to keep the proportions.
void AddSettingButtonArt(Catalog& catalog) {
  catalog.Add("Images/BigSetting/ButtonTR", engine::Vec2{260, 110},
              [](cairo_t* cr, double w, double h) { PaintLanguageButton(cr, w, h, "TR", true); });
  catalog.Add("Images/BigSetting/ButtonENG", engine::Vec2{260, 110},
              [](cairo_t* cr, double w, double h) { PaintLanguageButton(cr, w, h, "ENG", false); });
  catalog.Add("Images/SmallSetting/SmallSettingSoundOn", engine::Vec2{130, 130},
              [](cairo_t* cr, double w, double h) { PaintSoundButton(cr, w, h, true); });
  catalog.Add("Images/SmallSetting/SmallSettingSoundOff", engine::Vec2{130, 130},
              [](cairo_t* cr, double w, double h) { PaintSoundButton(cr, w, h, false); });
  catalog.Add("Images/LandingScreen/LevelUpTR", engine::Vec2{760, 200},
              [](cairo_t* cr, double w, double h) { PaintLevelUp(cr, w, h, "SEVİYE ATLADIN!"); });
  catalog.Add("Images/LandingScreen/LevelUpENG", engine::Vec2{760, 200},
              [](cairo_t* cr, double w, double h) { PaintLevelUp(cr, w, h, "LEVEL UP!"); });
}

}  // namespace art::profile
