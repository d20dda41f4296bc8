// The Statistics popup's pictures: the lobby's chart icon, the plates of its rows, the empty-state
// picture, and the two charts, whose paths carry what they show:
//   "Stats/WinRate/" + one letter a match, oldest first: W a win, L a loss. The line is the win
//     rate after each match, counted from the first one shown.
//   "Stats/Scores/" + axis top + "_" + "player-opponent" pairs, oldest first, comma-separated.
// Anything unreadable in a path is left out of its chart; an empty chart shows its grid alone.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/scene_draw.h"
#include "art/scene_parts.h"
#include "engine/text_layout.h"

namespace art::scene {

namespace {

const Rgba kPlotInk = Rgba::Hex(0x1b2a4a);
const Rgba kPlayerBar = Rgba::Hex(0xf7b733);
const Rgba kPlayerBarDeep = Rgba::Hex(0xd9731c);
const Rgba kOpponentBar = Rgba::Hex(0x6d8fd0);
const Rgba kOpponentBarDeep = Rgba::Hex(0x2c4a86);
const Rgba kWinGreen = Rgba::Hex(0x2f9e3a);

// The plotting area inside a chart's frame; numbers of the axis sit in the left margin.
struct Plot {
  double x, y, w, h;
  double Bottom() const { return y + h; }
};
constexpr double kFrameInset = 6;
constexpr double kAxisMargin = 74;
constexpr double kPlotPad = 30;

Plot PlotArea(double w, double h) {
  return {kAxisMargin, kPlotPad, w - kAxisMargin - kPlotPad, h - 2 * kPlotPad};
}

// A white card with a soft edge, in the style of the settings popup's option tiles.
void PaintChartFrame(cairo_t* cr, double w, double h) {
  const double r = 26;
  DropShadow(cr, kFrameInset + 3, kFrameInset + 6, w - 2 * kFrameInset - 6, h - 2 * kFrameInset - 6, r, 7,
             kBlack.WithAlpha(0.22));
  RoundedRect(cr, kFrameInset, kFrameInset, w - 2 * kFrameInset, h - 2 * kFrameInset - 4, r);
  SourceLinear(cr, 0, 0, 0, h, {{0, kWhite}, {1, Rgba::Hex(0xeef2f7)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xc2cddb));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void AxisNumber(cairo_t* cr, const std::string& text, double rightX, double y) {
  cairo_save(cr);
  const engine::TextLayout layout(text, {24, true}, engine::TextAlign::Left, 0, cr);
  const engine::TextBox ink = layout.Ink();
  SetColor(cr, kPlotInk.WithAlpha(0.6));
  layout.Show(cr, rightX - layout.Advance(), y - ink.y - ink.height / 2);
  cairo_restore(cr);
}

// Horizontal lines at each step of `top`, numbered in the margin; the base line is the strongest.
void PaintGrid(cairo_t* cr, const Plot& plot, int top, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const double y = plot.Bottom() - plot.h * i / steps;
    cairo_move_to(cr, plot.x, std::round(y) + 0.5);
    cairo_line_to(cr, plot.x + plot.w, std::round(y) + 0.5);
    SetColor(cr, kPlotInk.WithAlpha(i == 0 ? 0.45 : 0.12));
    cairo_set_line_width(cr, i == 0 ? 2.5 : 1.5);
    cairo_stroke(cr);
    AxisNumber(cr, std::to_string(top * i / steps), plot.x - 14, y);
  }
}

void PaintWinRate(cairo_t* cr, double w, double h, std::string_view results) {
  PaintChartFrame(cr, w, h);
  const Plot plot = PlotArea(w, h);
  PaintGrid(cr, plot, 100, 4);
  std::vector<double> rates;
  int wins = 0;
  for (const char c : results) {
    if (c != 'W' && c != 'L') continue;
    wins += c == 'W' ? 1 : 0;
    rates.push_back(static_cast<double>(wins) / static_cast<double>(rates.size() + 1));
  }
  if (rates.empty()) return;
  // A lone match still shows as a short level line.
  const std::size_t slots = std::max<std::size_t>(rates.size(), 2);
  const auto at = [&](std::size_t i) {
    const double x = plot.x + plot.w * static_cast<double>(i) / static_cast<double>(slots - 1);
    const double y = plot.Bottom() - plot.h * rates[std::min(i, rates.size() - 1)];
    return std::pair{x, y};
  };
  const std::size_t points = rates.size() == 1 ? 2 : rates.size();

  // The area under the line, fading towards the base.
  cairo_move_to(cr, at(0).first, plot.Bottom());
  for (std::size_t i = 0; i < points; ++i) cairo_line_to(cr, at(i).first, at(i).second);
  cairo_line_to(cr, at(points - 1).first, plot.Bottom());
  cairo_close_path(cr);
  SourceLinear(cr, 0, plot.y, 0, plot.Bottom(), {{0, kGold.WithAlpha(0.45)}, {1, kGold.WithAlpha(0.05)}});
  cairo_fill(cr);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& [width, color] : {std::pair{9.0, kBronze}, std::pair{5.0, kGold}}) {
    cairo_move_to(cr, at(0).first, at(0).second);
    for (std::size_t i = 1; i < points; ++i) cairo_line_to(cr, at(i).first, at(i).second);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  // The latest rate stands out.
  const auto [lx, ly] = at(points - 1);
  CirclePath(cr, lx, ly, 11);
  SetColor(cr, kWhite);
  cairo_fill_preserve(cr);
  SetColor(cr, kWinGreen);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// "58-51,40-52" into pairs; pieces that are no pair of whole numbers are skipped.
std::vector<std::pair<int, int>> ParseScores(std::string_view text) {
  std::vector<std::pair<int, int>> scores;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    const std::size_t dash = piece.find('-');
    int player = 0, opponent = 0;
    if (dash != std::string_view::npos) {
      const auto a = std::from_chars(piece.data(), piece.data() + dash, player);
      const auto b = std::from_chars(piece.data() + dash + 1, piece.data() + piece.size(), opponent);
      if (a.ec == std::errc() && a.ptr == piece.data() + dash && b.ec == std::errc() &&
          b.ptr == piece.data() + piece.size() && player >= 0 && opponent >= 0)
        scores.emplace_back(player, opponent);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return scores;
}

void Bar(cairo_t* cr, double x, double bottom, double width, double height, Rgba light, Rgba deep) {
  if (height < 1) height = 1;
  const double r = std::min(width / 2, height / 2);
  // Rounded at the top only: the base sits flat on the axis.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r, bottom - height + r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, x + width - r, bottom - height + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, x + width, bottom);
  cairo_line_to(cr, x, bottom);
  cairo_close_path(cr);
  SourceLinear(cr, 0, bottom - height, 0, bottom, {{0, light}, {1, deep}});
  cairo_fill(cr);
}

void PaintScores(cairo_t* cr, double w, double h, std::string_view data) {
  PaintChartFrame(cr, w, h);
  const Plot plot = PlotArea(w, h);
  const std::size_t split = data.find('_');
  int top = 0;
  if (split != std::string_view::npos) std::from_chars(data.data(), data.data() + split, top);
  if (top <= 0) top = 100;
  PaintGrid(cr, plot, top, 4);
  if (split == std::string_view::npos) return;
  const auto scores = ParseScores(data.substr(split + 1));
  if (scores.empty()) return;
  // Room for twenty pairs, so a short history does not grow fat bars.
  const std::size_t slots = std::max<std::size_t>(scores.size(), 20);
  const double slot = plot.w / static_cast<double>(slots);
  const double bar = slot * 0.36;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const double x = plot.x + slot * static_cast<double>(i) + slot * 0.12;
    const auto height = [&](int score) { return plot.h * std::min(1.0, static_cast<double>(score) / top); };
    Bar(cr, x, plot.Bottom(), bar, height(scores[i].first), kPlayerBar, kPlayerBarDeep);
    Bar(cr, x + bar + slot * 0.04, plot.Bottom(), bar, height(scores[i].second), kOpponentBar, kOpponentBarDeep);
  }
}

void StatsShape(cairo_t* cr) {
  // Three rising bars on a base line.
  RoundedRect(cr, 16, 50, 15, 26, 4);
  RoundedRect(cr, 38, 34, 15, 42, 4);
  RoundedRect(cr, 60, 16, 15, 60, 4);
  cairo_fill(cr);
  cairo_move_to(cr, 11, 80);
  cairo_line_to(cr, 79, 80);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void PaintRowPlate(cairo_t* cr, double w, double h) {
  const double r = h * 0.32;
  RoundedRect(cr, 3, 4, w - 6, h - 6, r);
  SetColor(cr, Rgba::Hex(0xb3bfd0, 0.7));
  cairo_fill(cr);
  RoundedRect(cr, 3, 2, w - 6, h - 8, r);
  SourceLinear(cr, 0, 2, 0, h - 6, {{0, kWhite}, {1, Rgba::Hex(0xeef2f7)}});
  cairo_fill(cr);
}

// A fanned pair of cards under a small rising chart: "your record will grow here".
void PaintEmptyState(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  Glow(cr, cx, h * 0.55, h * 0.5, kGold.WithAlpha(0.35));
  for (const auto& [angle, dx] : {std::pair{-0.28, -50.0}, std::pair{0.22, 50.0}}) {
    cairo_save(cr);
    cairo_translate(cr, cx + dx, h * 0.62);
    cairo_rotate(cr, angle);
    DropShadow(cr, -62, -86, 124, 180, 14, 8, kBlack.WithAlpha(0.3));
    RoundedRect(cr, -64, -90, 128, 180, 14);
    SourceLinear(cr, 0, -90, 0, 90, {{0, kWhite}, {1, kCreamDeep}});
    cairo_fill_preserve(cr);
    SetColor(cr, kNavy.WithAlpha(0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The chart on the front card.
  const double base = h * 0.74, left = cx + 2;
  const double heights[] = {30, 52, 80};
  for (int i = 0; i < 3; ++i) Bar(cr, left + i * 28, base, 20, heights[i], kPlayerBar, kPlayerBarDeep);
  Sparkle(cr, cx + 120, h * 0.22, 22, kGold);
  Sparkle(cr, cx - 130, h * 0.3, 15, kGold.WithAlpha(0.8));
}

}  // namespace

void AddStats(Catalog& catalog) {
  catalog.Add("UI/IconStats", {90, 90}, [](cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 90, h / 90);
    PaintGlyph(cr, 90, StatsShape);
    cairo_restore(cr);
  });
  catalog.Add("UI/StatsRow", {880, 64}, PaintRowPlate);
  catalog.Add("UI/StatsEmpty", {440, 340}, PaintEmptyState);
  catalog.AddFamily("Stats/WinRate/", {880, 270}, PaintWinRate, "WWLWLWWWLLWWWLW");
  catalog.AddFamily("Stats/Scores/", {880, 250}, PaintScores, "75_58-51,40-52,62-30,51-47,33-55");
}

}  // namespace art::scene
