// Text set through the game's one text path: players' names in several scripts, measured line
// breaks, and glyphs drawn where the layout says they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text_layout.h"

namespace {

using engine::TextAlign;
using engine::TextBox;
using engine::TextLayout;

constexpr engine::TextFont kName{44, true};
constexpr std::string_view kFourScripts = "Ayşe 名前 Ωμέγα عربى";

// With the pango backend, text is shaped, set in both directions and completed from fallback
// fonts. The tests expect less of other backends or skip there.
bool Shapes() { return engine::TextBackendName() == "pango"; }

TEST(TextLayoutTest, TheGameFontIsThere) {
  EXPECT_FALSE(engine::TextFontProblem().has_value()) << *engine::TextFontProblem();
}

TEST(TextLayoutTest, NamesInFourScriptsDrawWithoutMissingGlyphs) {
  const struct {
    std::string_view name;
    int missingWithoutFallback;  // DejaVu Sans alone has no CJK
  } cases[] = {{"Ayşe Çığır Öğüt", 0}, {"名前", 2}, {"Ωμέγα", 0}, {"عربى", 0}, {kFourScripts, 2}};
  for (const auto& c : cases) {
    for (const bool bold : {false, true}) {
      const TextLayout layout(c.name, {44, bold});
      // Without fallback each of the two CJK characters counts as one unknown glyph, so 2 are
      // expected, and the other scripts must still be complete.
      EXPECT_EQ(layout.UnknownGlyphs(), Shapes() ? 0 : c.missingWithoutFallback)
          << c.name << " bold " << bold << " (scripts/setup installs a CJK font, fonts-wqy-microhei)";
      EXPECT_GT(layout.Advance(), 0) << c.name;
    }
  }
}

// Collects the runs that overlap a part of the text, with both taken as half-open byte ranges. In
// kFourScripts the CJK name starts at byte 6 and ends before 12, so a run over bytes 0 to 5 is not
// among them. The part must occur in the text.
std::vector<engine::TextRun> RunsCovering(const TextLayout& layout, std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  std::vector<engine::TextRun> found;
  for (const engine::TextRun& run : layout.Runs()) {
    if (run.start < at + part.size() && at < run.start + run.length) found.push_back(run);
  }
  return found;
}

TEST(TextLayoutTest, ArabicRunsRightToLeftInsideALeftToRightName) {
  if (!Shapes()) GTEST_SKIP() << "this build's text backend sets every line left to right";
  const TextLayout name(kFourScripts, kName);
  const auto arabic = RunsCovering(name, kFourScripts, "عربى");
  // Without a run the loop below would pass having checked nothing.
  ASSERT_FALSE(arabic.empty());
  for (const auto& run : arabic) EXPECT_TRUE(run.rightToLeft);
  for (std::string_view part : {"Ayşe", "名前", "Ωμέγα"}) {
    for (const auto& run : RunsCovering(name, kFourScripts, part)) EXPECT_FALSE(run.rightToLeft) << part;
  }
  const TextLayout alone("عربى", kName);
  ASSERT_FALSE(alone.Runs().empty());
  EXPECT_TRUE(alone.Runs().front().rightToLeft);
}

TEST(TextLayoutTest, ArabicLettersTakeTheirJoinedForms) {
  if (!Shapes()) GTEST_SKIP() << "this build's text backend does not shape";
  // The same letters one by one stand in their isolated forms; in a word they join.
  const std::string_view word = "عربى";
  std::vector<unsigned> isolated;
  for (std::string_view letter : {"ع", "ر", "ب", "ى"}) {
    const TextLayout one(letter, kName);
    // A letter by itself must come as one run, so that its first glyph can stand for its isolated
    // form.
    ASSERT_EQ(one.Runs().size(), 1u);
    isolated.push_back(one.Runs().front().glyphs.front());
  }
  const TextLayout joined(word, kName);
  ASSERT_EQ(joined.Runs().size(), 1u);
  std::vector<unsigned> inWord = joined.Runs().front().glyphs;
  // One glyph for each letter, so that the same index means the same letter in both lists once the
  // word has been reversed.
  ASSERT_EQ(inWord.size(), isolated.size());
  std::reverse(inWord.begin(), inWord.end());  // drawn right to left
  EXPECT_NE(inWord[0], isolated[0]) << "the initial ain joins to the left";
  EXPECT_NE(inWord[2], isolated[2]) << "the medial beh joins both ways";
  EXPECT_NE(inWord[3], isolated[3]) << "the final alef maksura joins to the right";
}

TEST(TextLayoutTest, LinesBreakBetweenWordsWithinTheWidthAndAtNewlines) {
  const std::string_view text = "Yerdeki Toplam Puanı Skor Sayacından Görebilirsiniz.";
  // The width of the text on one line, by which the limits below are set, so that they hold
  // whatever the font's exact widths are.
  const double whole = TextLayout(text, kName).Advance();
  const struct {
    double width;
    // A width of 0 sets no limit. At 0.6 of the full width at least two lines are needed, and at
    // 0.3 at least four, since 1 / 0.3 is above 3; breaking between words may cost a fifth.
    std::size_t atLeast, atMost;
  } cases[] = {{0, 1, 1}, {whole + 1, 1, 1}, {whole * 0.6, 2, 2}, {whole * 0.3, 4, 5}};
  for (const auto& c : cases) {
    const TextLayout layout(text, kName, TextAlign::Left, c.width);
    const std::vector<std::string> lines = layout.Lines();
    EXPECT_GE(lines.size(), c.atLeast) << c.width;
    EXPECT_LE(lines.size(), c.atMost) << c.width;
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << '"' << line << '"';
      if (c.width > 0) {
        // Each line is measured again by itself, without a limit, so the check does not rest on
        // the layout's own account of its width.
        EXPECT_LE(TextLayout(line, kName).Advance(), c.width) << line;
      }
      joined += (joined.empty() ? "" : " ") + line;
    }
    // The space at a break is dropped from both lines, so joining them with single spaces must
    // give back the text with nothing lost or doubled.
    EXPECT_EQ(joined, text);
  }
  const TextLayout two("Kazandınız!\nTebrikler", kName);
  EXPECT_EQ(two.Lines(), (std::vector<std::string>{"Kazandınız!", "Tebrikler"}));
  const TextLayout one("Kazandınız!", kName);
  EXPECT_NEAR(two.Logical().height, 2 * one.Logical().height, 1);
}

TEST(TextLayoutTest, ShorterLinesSitByTheirAlignment) {
  const std::string_view text = "Oyunu Kazanma Zamanı\nŞimdi";
  const double wide = TextLayout("Oyunu Kazanma Zamanı", kName).Advance();
  const double narrow = TextLayout("Şimdi", kName).Advance();
  const struct {
    TextAlign align;
    // Without a width limit the box is as wide as its longest line, so the short line has wide -
    // narrow to spare: none of it goes to the left, half of it or all of it.
    double shortLineLeft;  // of the second line's ink, from the box's left
  } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, (wide - narrow) / 2}, {TextAlign::Right, wide - narrow}};
  for (const auto& c : cases) {
    const TextLayout layout(text, kName, c.align);
    EXPECT_NEAR(layout.Advance(), wide, 1);
    // Draw it and find where the second line's ink starts.
    const TextBox box = layout.Logical();
    // The cast cuts off the fraction, and the two extra pixels make sure the whole box still fits.
    const int w = static_cast<int>(box.width) + 2, h = static_cast<int>(box.height) + 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(surface);
    // Show takes the point where the first baseline starts. Taking off the box's own offset puts
    // the top left corner of the box at (0, 0).
    layout.Show(cr, -box.x, -box.y);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so the step from one to the next is the stride and not the width.
    const int stride = cairo_image_surface_get_stride(surface);
    int left = w;
    // Starts a little below the middle, to leave the first of the two lines out.
    for (int y = h / 2 + 4; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (data[y * stride + x] > 128) left = std::min(left, x);
      }
    }
    // The pixel data belongs to the surface, so this has to come after the last read.
    cairo_surface_destroy(surface);
    EXPECT_NEAR(left, c.shortLineLeft, 6) << static_cast<int>(c.align);
  }
}

// Where a surface has ink, as a box in its pixels.
TextBox InkOnSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // A surface without ink keeps these values and gives a negative width, -601 for one 600 wide,
  // which no check of a drawn size could take for a match.
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (data[y * stride + x] < 64) continue;
      left = std::min(left, x);
      // The right and bottom edges lie one past the last inked pixel, so the differences are
      // sizes.
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
          static_cast<double>(bottom - top)};
}

TEST(TextLayoutTest, GlyphsAreDrawnAndOutlinedWhereTheInkBoxSays) {
  for (const bool outline : {false, true}) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 600, 200);
    cairo_t* cr = cairo_create(surface);
    // A context scaled as the art paints at half density: the layout is measured in its units.
    cairo_scale(cr, 0.5, 0.5);
    const TextLayout layout("Pişti 25", {120, true}, TextAlign::Left, 0, cr);
    // The baseline is at 250 of the 400 units the halved surface is high, which is pixel row 125.
    // The ink box is measured from this point, hence the sums divided by two below.
    const double x = 100, baseline = 250;
    if (outline) {
      // The path leaves the filling to the caller, while Show draws at once; both must put ink in
      // the same place.
      layout.AddPath(cr, x, baseline);
      cairo_fill(cr);
    } else {
      layout.Show(cr, x, baseline);
    }
    cairo_destroy(cr);
    const TextBox drawn = InkOnSurface(surface);
    cairo_surface_destroy(surface);
    const TextBox ink = layout.Ink();
    SCOPED_TRACE(outline ? "outline" : "filled");
    EXPECT_NEAR(drawn.x, (x + ink.x) / 2, 2);
    EXPECT_NEAR(drawn.y, (baseline + ink.y) / 2, 2);
    EXPECT_NEAR(drawn.width, ink.width / 2, 3);
    EXPECT_NEAR(drawn.height, ink.height / 2, 3);
  }
}

TEST(TextLayoutTest, TheBoxesFollowTheFontsMetrics) {
  const TextLayout layout("Hızlı", {100, false});
  // The origin is on the baseline and y goes down, so the top of the box is the ascent with its
  // sign turned.
  EXPECT_NEAR(layout.Logical().y, -layout.Ascent(), 1);
  EXPECT_NEAR(layout.Logical().height, layout.Ascent() + layout.Descent(), 2);
  // DejaVu Sans: ascent about 0.93 em, descent about 0.24 em, capitals 0.73 em tall.
  EXPECT_NEAR(layout.Ascent(), 93, 4);
  EXPECT_NEAR(layout.Descent(), 24, 3);
  // An H stands on the baseline, so the top of its ink is minus the height of a capital. At size
  // 100 that is 73 for 0.73 em.
  EXPECT_NEAR(-TextLayout("H", {100, false}).Ink().y, 73, 2);
  EXPECT_GT(TextLayout("Hızlı", {100, true}).Advance(), layout.Advance()) << "bold is wider";
}

TEST(TextLayoutTest, BrokenOrEmptyTextIsSetWithoutHarm) {
  // A lead byte with no continuation, then two bytes that cannot occur in UTF-8. The two letters
  // before them must still be set, which is what gives the width.
  const TextLayout broken(std::string("Ay\xC5\xFE\xFF", 5), kName);
  EXPECT_GT(broken.Advance(), 0);
  const TextLayout empty("", kName);
  EXPECT_EQ(empty.Advance(), 0);
  EXPECT_EQ(empty.UnknownGlyphs(), 0);
  EXPECT_EQ(empty.Ink().width, 0);
}

}  // namespace
