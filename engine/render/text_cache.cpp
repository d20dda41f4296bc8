/*
 * Finds the DejaVu Sans files, renders labels into textures and keeps them in a list ordered by
 * last use, with an index into it by key. A lookup either moves its entry to the front or renders
 * a new one there, so the back is the oldest. Frame and screen counters stamped on each entry
 * decide what may be dropped. The owner has to report the end of each frame and each screen
 * change, since those calls advance the counters.
 */
#include "engine/render/text_cache.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine::sdl {

namespace {

// Reaching this number closes all the open fonts at once, not just the oldest.
constexpr std::size_t kMostFontsOpen = 32;

// Folders where distributions put DejaVu; fontconfig is asked only when none has it.
constexpr std::array<const char*, 6> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",        "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts",
};

bool IsFile(const std::filesystem::path& path) {
  // The overload with an error code returns false for a missing or unreadable folder instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> AskFontconfig(bool bold) {
  const char* command = bold ? "fc-match -f '%{file}' 'DejaVu Sans:style=Bold' 2>/dev/null"
                             : "fc-match -f '%{file}' 'DejaVu Sans:style=Book' 2>/dev/null";
  FILE* pipe = popen(command, "r");
  if (!pipe) return std::nullopt;
  std::string answer;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) answer += buffer.data();
  pclose(pipe);
  const std::filesystem::path file(answer);
  // fc-match always names some font; only DejaVu Sans itself will do.
  const std::string expected = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  // When the command cannot run, the answer is empty and fails this name check too.
  if (file.filename() != expected || !IsFile(file)) return std::nullopt;
  return file;
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// Bold "Play" at 24 pixels gives "24b|Play". Alignment enters the key only for text with a line
// break, because a single line renders the same whichever way it is aligned and can share one
// texture.
std::string CacheKey(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  const bool multiLine = text.find('\n') != std::string_view::npos;
  std::string key = std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  if (multiLine) key += static_cast<char>('0' + static_cast<int>(align));
  key += '|';
  key += text;
  return key;
}

}  // namespace

std::optional<std::filesystem::path> FindDejaVuSans(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* folder : kFontFolders) {
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    if (IsFile(file)) return file;
  }
  if (const char* home = std::getenv("HOME")) {
    const std::filesystem::path file = std::filesystem::path(home) / ".local/share/fonts" / name;
    if (IsFile(file)) return file;
  }
  return AskFontconfig(bold);
}

// Without SDL_ttf or the regular font the file name stays empty, and Get then returns an empty
// result for every label. A missing bold file is milder: bold labels use the regular one.
TextCache::TextCache(SDL_Renderer* renderer, Log& log, TextureIds& ids, std::size_t capacity, std::size_t budgetBytes)
    : renderer_(renderer), ids_(ids), capacity_(capacity == 0 ? 1 : capacity), budget_(budgetBytes) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    log.Error(std::string("Text is off: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  const auto regular = FindDejaVuSans(false);
  if (!regular) {
    log.Error("Text is off: the DejaVu Sans font (fonts-dejavu-core) is not installed");
    return;
  }
  regularFile_ = regular->string();
  const auto bold = FindDejaVuSans(true);
  boldFile_ = bold ? bold->string() : regularFile_;
}

TextCache::~TextCache() {
  index_.clear();
  entries_.clear();
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TextCache::Rendered TextCache::Get(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  if (text.empty() || !HasFont() || pixelSize <= 0) return {};
  const std::string key = CacheKey(text, pixelSize, bold, align);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing relinks the list node without moving the entry, so the iterator and the key view in
    // the index stay valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    Entry& entry = *it->second;
    entry.lastFrame = frame_;
    entry.lastScreen = screen_;
    return {entry.texture.get(), entry.width, entry.height, entry.id};
  }
  // A failed rendering is stored as well, with a null texture and zero bytes, so it is not tried
  // again while the entry stays.
  Entry entry = Render(text, pixelSize, bold, align);
  entry.key = key;
  entry.lastFrame = frame_;
  entry.lastScreen = screen_;
  bytes_ += entry.bytes;
  entries_.push_front(std::move(entry));
  // The index key is a view of the string inside the list node, so it is taken only after the
  // entry has reached its final place.
  index_.emplace(entries_.front().key, entries_.begin());
  // The count bound holds at once for labels this frame has not drawn; the byte bound waits for
  // the end of the frame.
  while (entries_.size() > capacity_ && entries_.back().lastFrame < frame_) DropOldest();
  const Entry& added = entries_.front();
  return {added.texture.get(), added.width, added.height, added.id};
}

void TextCache::DropOldest() {
  bytes_ -= entries_.back().bytes;
  // The index goes first, as its key points into the entry about to be destroyed.
  index_.erase(entries_.back().key);
  entries_.pop_back();
}

// A label last drawn on screen 3 survives the change that ends screen 3, and goes at the next one
// unless screen 4 drew it.
void TextCache::ScreenChanged() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->lastScreen < screen_) {
      bytes_ -= it->bytes;
      index_.erase(it->key);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++screen_;
}

// The renderer's quads hold raw texture pointers until the frame is drawn, so entries stamped with
// the current frame are spared even over budget. The counter moves on last, which makes them
// droppable from the next frame.
void TextCache::FrameDrawn() {
  while (bytes_ > budget_ && !entries_.empty() && entries_.back().lastFrame < frame_) DropOldest();
  ++frame_;
}

// The map owns the font, so the returned pointer lasts only until a later call clears the map. A
// font that fails to open is not remembered and is tried again next time.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // Rendered labels keep their textures, so closing every font now and then costs only reopening.
  if (fonts_.size() >= kMostFontsOpen) fonts_.clear();
  FontHandle font(TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize));
  TTF_Font* raw = font.get();
  if (font) fonts_.emplace(key, std::move(font));
  return raw;
}

TextCache::Entry TextCache::Render(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  Entry entry;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return entry;
  const std::string utf8(text);
  const SDL_Color white{255, 255, 255, 255};
  SurfaceHandle surface;
  if (utf8.find('\n') != std::string::npos) {
    // Fonts are shared by size and weight, so an earlier label may have left another alignment
    // set.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A wrap width of 0 breaks lines only at the line breaks in the text.
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0));
  } else {
    surface.reset(TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
  }
  if (!surface) return entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.width = surface->w;
  entry.height = surface->h;
  entry.id = ids_.Next();
  // Four bytes per pixel: a 200 × 50 label counts as 40,000 bytes.
  entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return entry;
}

}  // namespace engine::sdl
