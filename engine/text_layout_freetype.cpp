// Text through cairo with FreeType faces read straight from DejaVu Sans's files, for platforms that
// have no fontconfig. Each character takes the font's own glyph (no shaping, no fallback font) and
// lines run left to right, breaking at spaces, or inside a word too long for a line.

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/text_layout.h"
#include "engine/utf8.h"

namespace engine {

namespace {

// Where DejaVu is looked for, after the folder the build names (PISTI_FONT_DIR).
constexpr std::array<const char*, 6> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",        "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts",
};

std::string FindFontFile(const char* name) {
  // Folders are tried in order and the first that holds the file wins, so the folder the build
  // names takes precedence over the system's. An empty string means that none has it.
  std::vector<std::filesystem::path> folders;
#ifdef PISTI_FONT_DIR
  folders.emplace_back(PISTI_FONT_DIR);
#endif
  for (const char* folder : kFontFolders) folders.emplace_back(folder);
  if (const char* home = std::getenv("HOME")) folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
  for (const auto& folder : folders) {
    // With an error code, a folder that is missing or can't be read counts as not holding the file
    // instead of throwing.
    std::error_code error;
    const auto file = folder / name;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
  }
  return {};
}

// Cairo tells user data apart by the key's address, so the key needs static storage and its
// content is irrelevant.
const cairo_user_data_key_t kFaceKey{};

// The two faces, opened once for the whole program and shared by every thread (cairo locks a face
// while it uses it).
class Faces {
 public:
  // Leaves both faces null if FreeType fails to start. A missing regular face is reported as a
  // problem, while a missing bold one is not, since the regular face then stands in for it.
  Faces() {
    if (FT_Init_FreeType(&library_) != 0) {
      problem_ = "FreeType failed to start";
      library_ = nullptr;
      return;
    }
    regular_ = Open("DejaVuSans.ttf");
    bold_ = Open("DejaVuSans-Bold.ttf");
    if (!regular_) {
      problem_ = "the DejaVu Sans font (DejaVuSans.ttf) was not found";
    } else if (!bold_) {
      // The extra reference gives each pointer its own claim on the shared face, so the destructor
      // can release both without a special case.
      bold_ = cairo_font_face_reference(regular_);
    }
  }
  ~Faces() {
    if (regular_) cairo_font_face_destroy(regular_);
    if (bold_) cairo_font_face_destroy(bold_);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  cairo_font_face_t* Face(bool bold) const { return bold ? bold_ : regular_; }
  const std::string& Problem() const { return problem_; }

 private:
  // Returns a face the caller must release, or null when the file is not found or FreeType can't
  // open it.
  cairo_font_face_t* Open(const char* name) {
    const std::string file = FindFontFile(name);
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library_, file.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face lives as long as cairo keeps the font.
    cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cairoFace;
  }

  FT_Library library_ = nullptr;
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
  std::string problem_;
};

// The faces are opened on the first call. The language makes concurrent first calls wait for that
// one construction.
const Faces& TheFaces() {
  static const Faces faces;
  return faces;
}

struct Line {
  std::size_t start = 0, length = 0;  // bytes of the text, spaces at a break left out
  std::vector<cairo_glyph_t> glyphs;  // from the line's own baseline origin
  double advance = 0;
  cairo_text_extents_t ink{};
  double offset = 0;    // from the layout's left edge
  double baseline = 0;  // below the first line's
};

}  // namespace

// What the constructor works out once and the other methods only read. Without a face `font` stays
// null: every measure is then 0 and nothing is drawn, but the text is still split at its newlines.
struct TextLayout::Impl {
  std::string text;
  cairo_scaled_font_t* font = nullptr;
  cairo_font_extents_t extents{};
  std::vector<Line> lines;
  double width = 0;
  int unknown = 0;

  ~Impl() {
    if (font) cairo_scaled_font_destroy(font);
  }

  // Advance of the bytes from `start` up to but not including `end`. Both must fall on character
  // boundaries, or the piece would not be valid UTF-8. An empty range, or a layout without a font,
  // measures 0.
  double Measure(std::size_t start, std::size_t end) const {
    if (!font || end <= start) return 0;
    const std::string part = text.substr(start, end - start);
    cairo_text_extents_t ext;
    cairo_scaled_font_text_extents(font, part.c_str(), &ext);
    return ext.x_advance;
  }

  // Appends a line even when it is empty or has no glyphs, so that blank lines keep their place
  // and height.
  void AddLine(std::size_t start, std::size_t end) {
    Line line;
    line.start = start;
    line.length = end - start;
    if (font && end > start) {
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      // The glyphs are laid out from (0, 0), which makes their positions and the ink box below
      // relative to the line's own origin. Cairo allocates the array because `glyphs` is null on
      // entry, hence the free after copying.
      if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data() + start, static_cast<int>(end - start), &glyphs,
                                           &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        line.glyphs.assign(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
      }
      // Glyph 0 is the font's missing-glyph box.
      for (const cairo_glyph_t& glyph : line.glyphs) unknown += glyph.index == 0 ? 1 : 0;
      cairo_scaled_font_glyph_extents(font, line.glyphs.data(), static_cast<int>(line.glyphs.size()), &line.ink);
      line.advance = line.ink.x_advance;
    }
    lines.push_back(std::move(line));
  }

  // One paragraph, greedily filled up to `wrapWidth` a word at a time.
  void Paragraph(std::size_t start, std::size_t end, double wrapWidth) {
    // Without wrapping the paragraph stays whole, with its spaces as they are.
    if (wrapWidth <= 0) return AddLine(start, end);
    std::size_t lineStart = start, lineEnd = start;  // the words taken so far
    std::size_t at = start;
    while (at < end) {
      std::size_t wordEnd = text.find(' ', at);
      // The search runs over the whole text and may find a space in a later paragraph, so the word
      // is held to this one's end.
      if (wordEnd == std::string::npos || wordEnd > end) wordEnd = end;
      // The line is measured whole, with its inner spaces. With characters 10 wide and a width of
      // 60, "one two three" goes like this: "one two" is 70, so "one" is closed; "two three" is
      // 90, so "two" is closed; "three" is left for the end.
      if (lineEnd > lineStart && Measure(lineStart, wordEnd) > wrapWidth) {
        AddLine(lineStart, lineEnd);
        lineStart = at;
      }
      // A word wider than a whole line is cut between its characters.
      while (Measure(lineStart, wordEnd) > wrapWidth) {
        std::size_t cut = lineStart;
        for (const std::string& character : SplitCharacters(text.substr(lineStart, wordEnd - lineStart))) {
          // The first character is taken even if it is too wide by itself, so each cut moves
          // forward. With characters 10 wide and a width of 30, "abcdefgh" is cut into "abc" and
          // "def", and "gh" stays open for the words after it.
          if (cut > lineStart && Measure(lineStart, cut + character.size()) > wrapWidth) break;
          cut += character.size();
        }
        // Here a single character wider than the line is all that remains. It becomes the open
        // line, since cutting after it would leave an empty one.
        if (cut >= wordEnd) break;
        AddLine(lineStart, cut);
        lineStart = cut;
      }
      lineEnd = wordEnd;
      at = wordEnd;
      while (at < end && text[at] == ' ') ++at;
    }
    // Closes the last line. For an empty paragraph both ends equal `start`, which adds the blank
    // line.
    AddLine(lineStart, lineEnd);
  }
};

TextLayout::TextLayout(std::string_view text, TextFont font, TextAlign align, double wrapWidth, cairo_t* cr)
    : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.text = ValidUtf8(text);
  if (cairo_font_face_t* face = TheFaces().Face(font.bold)) {
    cairo_surface_t* surface = nullptr;
    cairo_t* target = cr;
    if (!target) {
      // The scaled font needs a context to take its transformation and font options from, and a
      // one-pixel image serves when the caller gives none.
      surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
      target = cairo_create(surface);
    }
    cairo_save(target);
    cairo_set_font_face(target, face);
    cairo_set_font_size(target, std::max(font.size, 0.0));
    // The context owns the font it returns, so a reference is taken before the restore puts the
    // caller's font back and the scratch context goes.
    impl.font = cairo_scaled_font_reference(cairo_get_scaled_font(target));
    cairo_restore(target);
    if (surface) {
      cairo_destroy(target);
      cairo_surface_destroy(surface);
    }
    cairo_scaled_font_extents(impl.font, &impl.extents);
  }
  std::size_t start = 0;
  while (true) {
    // With no newline left, `find` gives the largest value and the minimum turns it into the
    // text's end. The text "a\n" gives the lines "a" and "", and an empty text gives one empty
    // line.
    const std::size_t end = std::min(impl.text.find('\n', start), impl.text.size());
    impl.Paragraph(start, end, wrapWidth);
    if (end >= impl.text.size()) break;
    start = end + 1;
  }
  // Offsets depend on the widest line, so they can only be set once every line is known.
  for (const Line& line : impl.lines) impl.width = std::max(impl.width, line.advance);
  const double lineHeight = impl.extents.ascent + impl.extents.descent;
  for (std::size_t i = 0; i < impl.lines.size(); ++i) {
    Line& line = impl.lines[i];
    line.baseline = lineHeight * static_cast<double>(i);
    // Lines align within the widest line, not within `wrapWidth`. If the widest is 100, a line of
    // 60 starts at 20 when centred and at 40 when set right; left keeps 0.
    if (align == TextAlign::Center) line.offset = (impl.width - line.advance) / 2;
    if (align == TextAlign::Right) line.offset = impl.width - line.advance;
  }
}

// Defined here because destroying or moving the pointer needs `Impl` to be a complete type.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

TextBox TextLayout::Logical() const {
  const double lineHeight = impl_->extents.ascent + impl_->extents.descent;
  // The top lies one ascent above the first baseline. With an ascent of 9 and a descent of 3, two
  // lines give y = -9 and a height of 24.
  return {0, -impl_->extents.ascent, impl_->width, lineHeight * static_cast<double>(impl_->lines.size())};
}

TextBox TextLayout::Ink() const {
  bool any = false;
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const Line& line : impl_->lines) {
    // Blank lines and lines of spaces have no ink, and their empty boxes would stretch the result
    // towards their origins. If no line has ink, the box is all zeros.
    if (line.ink.width <= 0 || line.ink.height <= 0) continue;
    const double x0 = line.offset + line.ink.x_bearing, y0 = line.baseline + line.ink.y_bearing;
    const double x1 = x0 + line.ink.width, y1 = y0 + line.ink.height;
    left = any ? std::min(left, x0) : x0;
    top = any ? std::min(top, y0) : y0;
    right = any ? std::max(right, x1) : x1;
    bottom = any ? std::max(bottom, y1) : y1;
    any = true;
  }
  return {left, top, right - left, bottom - top};
}

double TextLayout::Ascent() const { return impl_->extents.ascent; }
double TextLayout::Descent() const { return impl_->extents.descent; }

std::vector<std::string> TextLayout::Lines() const {
  std::vector<std::string> lines;
  for (const Line& line : impl_->lines) lines.push_back(impl_->text.substr(line.start, line.length));
  return lines;
}

int TextLayout::UnknownGlyphs() const { return impl_->unknown; }

// Gives one left-to-right run for each line that has glyphs, as this backend sets a whole line in
// one font.
std::vector<TextRun> TextLayout::Runs() const {
  std::vector<TextRun> runs;
  for (const Line& line : impl_->lines) {
    if (line.glyphs.empty()) continue;
    TextRun run{line.start, line.length, false, {}};
    for (const cairo_glyph_t& glyph : line.glyphs) run.glyphs.push_back(static_cast<unsigned>(glyph.index));
    runs.push_back(std::move(run));
  }
  return runs;
}

namespace {
// Every line's glyphs placed with the first baseline starting at (x, y).
std::vector<cairo_glyph_t> Placed(const std::vector<Line>& lines, double x, double y) {
  std::vector<cairo_glyph_t> all;
  for (const Line& line : lines) {
    for (cairo_glyph_t glyph : line.glyphs) {
      // `glyph` is a copy, so the stored positions stay relative to their line and the layout can
      // be drawn again elsewhere.
      glyph.x += x + line.offset;
      glyph.y += y + line.baseline;
      all.push_back(glyph);
    }
  }
  return all;
}
}  // namespace

void TextLayout::Show(cairo_t* cr, double x, double y) const {
  if (!impl_->font) return;
  const std::vector<cairo_glyph_t> glyphs = Placed(impl_->lines, x, y);
  cairo_save(cr);
  cairo_set_scaled_font(cr, impl_->font);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(cr);
  // The path is not part of the saved state, so it is cleared separately, along with anything the
  // caller had begun on it.
  cairo_new_path(cr);
}

void TextLayout::AddPath(cairo_t* cr, double x, double y) const {
  if (!impl_->font) return;
  const std::vector<cairo_glyph_t> glyphs = Placed(impl_->lines, x, y);
  cairo_save(cr);
  cairo_set_scaled_font(cr, impl_->font);
  cairo_glyph_path(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(cr);  // the path stays: it is not part of the saved state
}

std::string_view TextBackendName() { return "freetype"; }

// Asking opens the faces if no layout has done so yet.
std::optional<std::string> TextFontProblem() {
  if (TheFaces().Problem().empty()) return std::nullopt;
  return TheFaces().Problem();
}

}  // namespace engine
