// Text through Pango: fontconfig finds a font for every script the system covers, HarfBuzz shapes
// it (joined Arabic, marks placed) and the bidirectional algorithm orders it. Each thread draws
// with its own default font map, which keeps the fonts it has opened.

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/text_layout.h"
#include "engine/utf8.h"

namespace engine {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

// Pango counts lengths in whole units of 1/PANGO_SCALE, with a scale of 1024, so 1536 units are
// 1.5.
double FromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }

PangoAlignment ToPango(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return PANGO_ALIGN_LEFT;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return PANGO_ALIGN_CENTER;
}

// The caller must free the description.
PangoFontDescription* Describe(TextFont font) {
  PangoFontDescription* description = pango_font_description_new();
  // The static variant keeps the pointer without copying the name, which is fine for a constant
  // that lasts as long as the program.
  pango_font_description_set_family_static(description, kFamily);
  pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in the context's units, where the plain size would be in points and scaled
  // by the resolution. A size of 48 becomes 49152 units, and a negative one counts as 0.
  pango_font_description_set_absolute_size(description, std::max(font.size, 0.0) * PANGO_SCALE);
  return description;
}

// A layout for `cr`, or for a plain image surface (device pixels, the image surface's font
// options) when there is none.
PangoLayout* NewLayout(cairo_t* cr) {
  if (cr) return pango_cairo_create_layout(cr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* scratch = cairo_create(surface);
  // The layout has its own Pango context, set up from the scratch one, so the scratch context and
  // surface can go at once. The caller owns the layout.
  PangoLayout* layout = pango_cairo_create_layout(scratch);
  cairo_destroy(scratch);
  cairo_surface_destroy(surface);
  return layout;
}

// Pango measures y from the layout's top, while callers expect it from the first baseline. With a
// baseline 40 below the top, a box at 5 comes out at -35. Both arguments are in Pango units, so
// the subtraction comes before the conversion.
TextBox ToBox(const PangoRectangle& rect, int baseline) {
  return {FromPango(rect.x), FromPango(rect.y - baseline), FromPango(rect.width), FromPango(rect.height)};
}

// Strips white space from both ends. The result is a view into the same characters and must not
// outlive them. The casts are needed because `isspace` is undefined for the negative values that
// bytes of non-ASCII characters can have as plain `char`.
std::string_view TrimSpaces(std::string_view line) {
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
  return line;
}

}  // namespace

// Holds the one reference to the Pango layout, which does the breaking, shaping and measuring. The
// font is kept beside it because `Metrics` has to load it again.
struct TextLayout::Impl {
  PangoLayout* layout = nullptr;
  TextFont font;
  std::string text;  // as the layout holds it, well-formed
  ~Impl() {
    if (layout) g_object_unref(layout);
  }
  // From the layout's top down to the first line's baseline, in Pango units.
  int Baseline() const { return pango_layout_get_baseline(layout); }
  // Ascent and descent of the game's font itself, not of any font filling in for it.
  std::pair<double, double> Metrics() const {
    PangoFontDescription* description = Describe(font);
    // Loaded through the layout's own context, so that the metrics follow the same transformation
    // and font options as the text.
    PangoFont* loaded = pango_context_load_font(pango_layout_get_context(layout), description);
    pango_font_description_free(description);
    // With no font to load, ascent and descent are both 0.
    if (!loaded) return {0, 0};
    PangoFontMetrics* metrics = pango_font_get_metrics(loaded, nullptr);
    const std::pair<double, double> both{FromPango(pango_font_metrics_get_ascent(metrics)),
                                         FromPango(pango_font_metrics_get_descent(metrics))};
    pango_font_metrics_unref(metrics);
    g_object_unref(loaded);
    return both;
  }
};

TextLayout::TextLayout(std::string_view text, TextFont font, TextAlign align, double wrapWidth, cairo_t* cr)
    : impl_(std::make_unique<Impl>()) {
  impl_->font = font;
  impl_->text = ValidUtf8(text);
  impl_->layout = NewLayout(cr);
  PangoFontDescription* description = Describe(font);
  pango_layout_set_font_description(impl_->layout, description);
  // The layout has made its own copy of the description.
  pango_font_description_free(description);
  pango_layout_set_alignment(impl_->layout, ToPango(align));
  // A new layout has no width set and breaks only at line ends in the text, so without wrapping
  // the width is left alone.
  if (wrapWidth > 0) {
    pango_layout_set_width(impl_->layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    // Breaks between words, and inside a word only when it doesn't fit on a line by itself.
    pango_layout_set_wrap(impl_->layout, PANGO_WRAP_WORD_CHAR);
  }
  // The length is given in bytes, so the text need not end in a null character.
  pango_layout_set_text(impl_->layout, impl_->text.data(), static_cast<int>(impl_->text.size()));
}

// Defaulted here, where `Impl` is complete, as the owning pointer requires.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

TextBox TextLayout::Logical() const {
  PangoRectangle logical;
  pango_layout_get_extents(impl_->layout, nullptr, &logical);
  return ToBox(logical, impl_->Baseline());
}

TextBox TextLayout::Ink() const {
  PangoRectangle ink;
  pango_layout_get_extents(impl_->layout, &ink, nullptr);
  return ToBox(ink, impl_->Baseline());
}

double TextLayout::Ascent() const { return impl_->Metrics().first; }

double TextLayout::Descent() const { return impl_->Metrics().second; }

std::vector<std::string> TextLayout::Lines() const {
  std::vector<std::string> lines;
  const std::string_view text = impl_->text;
  // The list and its lines belong to the layout and must be neither changed nor freed.
  for (GSList* item = pango_layout_get_lines_readonly(impl_->layout); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    const std::size_t start = static_cast<std::size_t>(line->start_index);
    // `substr` throws for a start past the end. A start exactly at the end is allowed and gives an
    // empty line.
    if (start > text.size()) break;
    lines.emplace_back(TrimSpaces(text.substr(start, static_cast<std::size_t>(line->length))));
  }
  return lines;
}

int TextLayout::UnknownGlyphs() const { return pango_layout_get_unknown_glyphs_count(impl_->layout); }

std::vector<TextRun> TextLayout::Runs() const {
  std::vector<TextRun> runs;
  for (GSList* item = pango_layout_get_lines_readonly(impl_->layout); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    // A line's runs are listed in visual order, from left to right, which in mixed text can differ
    // from their order in the string.
    for (GSList* r = line->runs; r; r = r->next) {
      const auto* run = static_cast<const PangoGlyphItem*>(r->data);
      TextRun out;
      // The item's offset counts bytes from the start of the whole text, not of the line.
      out.start = static_cast<std::size_t>(run->item->offset);
      out.length = static_cast<std::size_t>(run->item->length);
      // Odd bidirectional levels run right to left. Hebrew in an English sentence has level 1, and
      // a number inside that Hebrew has level 2, so it runs left to right again.
      out.rightToLeft = (run->item->analysis.level % 2) == 1;
      for (int i = 0; i < run->glyphs->num_glyphs; ++i) out.glyphs.push_back(run->glyphs->glyphs[i].glyph);
      runs.push_back(std::move(out));
    }
  }
  return runs;
}

void TextLayout::Show(cairo_t* cr, double x, double y) const {
  // Pango draws from the layout's top left corner at the current point, so the baseline is taken
  // off: for y = 100 and a baseline at 40, the top goes to 60.
  cairo_move_to(cr, x, y - FromPango(impl_->Baseline()));
  pango_cairo_show_layout(cr, impl_->layout);
  // Clears the current point set above, and any path the caller had begun.
  cairo_new_path(cr);
}

void TextLayout::AddPath(cairo_t* cr, double x, double y) const {
  cairo_move_to(cr, x, y - FromPango(impl_->Baseline()));
  // The path is kept here, since it is the result the caller will fill or stroke.
  pango_cairo_layout_path(cr, impl_->layout);
}

std::string_view TextBackendName() { return "pango"; }

std::optional<std::string> TextFontProblem() {
  // The default font map belongs to Pango and is not released here, unlike the context made from
  // it.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* wanted = Describe({16, false});
  // Fontconfig answers with the nearest font when the wanted one is absent, so getting a font
  // proves little and its family has to be compared.
  PangoFont* font = pango_context_load_font(context, wanted);
  pango_font_description_free(wanted);
  std::optional<std::string> problem;
  if (!font) {
    problem = "no font at all is installed (fontconfig finds none)";
  } else {
    PangoFontDescription* got = pango_font_describe(font);
    const char* family = pango_font_description_get_family(got);
    if (!family || g_ascii_strcasecmp(family, kFamily) != 0) {
      // The family name belongs to `got`, so the message is put together before `got` is freed.
      problem = std::string("the DejaVu Sans font (fonts-dejavu-core) is not installed; texts are set in ") +
                (family ? family : "another font");
    }
    pango_font_description_free(got);
    g_object_unref(font);
  }
  g_object_unref(context);
  return problem;
}

}  // namespace engine
