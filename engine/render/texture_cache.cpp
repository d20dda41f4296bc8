/*
 * Keeps painted pictures as SDL textures by path, under a byte budget. A picture needed now goes
 * from Sprite or Prepare through Add, which does not return until it is painted and uploaded. One
 * wanted ahead waits in asked_ until FrameShown passes it to the painter, then sits in arriving_
 * while FrameDrawn uploads it a band of rows at a time. Frame and screen stamps, with each entry's
 * stage, decide what is freed, so FrameDrawn must follow each frame to advance the frame counter.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine::sdl {

namespace {

// The pixels carry straight alpha, which is what SDL's blend mode expects.
void BlendStraightAlpha(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

TextureHandle UploadPixels(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch) {
  TextureHandle texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch) != 0) return nullptr;
  BlendStraightAlpha(texture.get());
  return texture;
}

std::size_t ScaledBudget(std::size_t fullDensityBytes, float density) {
  // A picture's pixels grow with the square of the density, so density 0.5 gets a quarter of the
  // bytes. The share stops falling at density 1/8 and stops growing at 2.
  const double share = std::clamp(static_cast<double>(density) * density, 1.0 / 64, 4.0);
  return static_cast<std::size_t>(static_cast<double>(fullDensityBytes) * share);
}

bool Opaque(const Bitmap& bitmap) {
  // An empty bitmap has to be ruled out first, because all_of is true for an empty range.
  return !bitmap.Empty() &&
         std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
}

// Averages each border pixel once: the rows take the corners and the columns run between them, so
// a 4x3 bitmap gives 8 + 2 = 10 samples. The height and width checks keep a one-pixel-thick bitmap
// from being counted twice.
SDL_Color EdgeColor(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {0, 0, 0, 0};
  std::uint64_t sum[4] = {0, 0, 0, 0}, count = 0;
  const auto add = [&](int x, int y) {
    const std::uint32_t p = bitmap.At(x, y);
    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFFu;
    ++count;
  };
  for (int x = 0; x < bitmap.width; ++x) {
    add(x, 0);
    if (bitmap.height > 1) add(x, bitmap.height - 1);
  }
  for (int y = 1; y + 1 < bitmap.height; ++y) {
    add(0, y);
    if (bitmap.width > 1) add(bitmap.width - 1, y);
  }
  // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives 4, not 3. Channel 0 is
  // the lowest byte, blue, hence the reversed order below.
  const auto mean = [&](int c) { return static_cast<Uint8>((sum[c] + count / 2) / count); };
  return {mean(2), mean(1), mean(0), mean(3)};
}

// A budget of 0 selects the full-density budget scaled to `density`. A painter made for another
// density is dropped, since its bitmaps would have the wrong size.
TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, float density, TextureIds& ids,
                           std::size_t budgetBytes, std::unique_ptr<SpritePainter> painter)
    : renderer_(renderer), resources_(resources), density_(density), ids_(ids),
      budget_(budgetBytes > 0 ? budgetBytes : ScaledBudget(kFullDensityBudgetBytes, density)),
      painter_(painter && painter->Density() == density ? std::move(painter)
                                                        : std::make_unique<SpritePainter>(resources, density)) {
  const std::uint32_t white = 0xFFFFFFFFu;
  whiteTexture_ = UploadPixels(renderer_, 1, 1, &white, sizeof white);
  white_ = {whiteTexture_.get(), ids_.Next(), 1, 1, true, {255, 255, 255, 255}};
}

TextureView TextureCache::Sprite(std::string_view path) {
  const std::string key(path);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) it = Add(key);
  it->second.lastFrame = frame_;
  it->second.lastScreen = screen_;
  // Once drawn, a picture is no longer ahead or on trial, and only its stamps and the budget
  // decide when it goes.
  it->second.stage = Entry::Stage::Drawn;
  return it->second.view;
}

void TextureCache::Prepare(const std::vector<std::string_view>& paths) {
  std::vector<std::string> missing;
  for (const std::string_view path : paths) {
    std::string key(path);
    if (sprites_.count(key) == 0 && std::find(missing.begin(), missing.end(), key) == missing.end()) {
      missing.push_back(std::move(key));
    }
  }
  if (missing.size() < 2) return;  // one picture paints as fast here as on a worker
  // The workers take them side by side; this thread paints what none has started and uploads.
  for (const std::string& path : missing) RequestUnlessHeld(path, true);
  // A path already in arriving_ was not requested above; Add finishes its upload instead of
  // painting it.
  for (const std::string& path : missing) Add(path);
}

void TextureCache::PaintAhead(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (std::find(asked_.begin(), asked_.end(), path) == asked_.end()) asked_.push_back(path);
  }
}

void TextureCache::FrameShown() {
  for (const std::string& path : asked_) RequestUnlessHeld(path, false);
  asked_.clear();
}

// The painter forgets a picture once it has been taken, so those uploaded or arriving are ruled
// out here; otherwise they would be painted again.
void TextureCache::RequestUnlessHeld(const std::string& path, bool urgent) {
  if (sprites_.count(path) == 0 && FindArriving(path) == arriving_.end()) painter_->Request(path, urgent);
}

std::vector<TextureCache::Arriving>::iterator TextureCache::FindArriving(const std::string& path) {
  return std::find_if(arriving_.begin(), arriving_.end(), [&](const Arriving& a) { return a.path == path; });
}

std::unordered_map<std::string, TextureCache::Entry>::iterator TextureCache::Add(const std::string& path) {
  const auto arriving = FindArriving(path);
  if (arriving != arriving_.end()) {
    // The full height is passed as the row count; UploadRows cuts it to the rows still to go.
    UploadRows(arriving->bitmap, arriving->entry, arriving->rowsUp, arriving->bitmap.height);
    Entry entry = std::move(arriving->entry);
    arriving_.erase(arriving);
    return Keep(path, std::move(entry));
  }
  // Take gives nothing for a path never requested, and the picture is then painted on this thread.
  std::optional<Bitmap> painted = painter_->Take(path);
  return Keep(path, Upload(painted ? *painted : resources_.Paint(path, density_)));
}

// The path must not be in sprites_ yet: emplace would leave the old entry in place and its bytes
// would be counted twice. An entry whose upload failed is stored as well, so Sprite does not paint
// it again on every draw.
std::unordered_map<std::string, TextureCache::Entry>::iterator TextureCache::Keep(const std::string& path, Entry entry) {
  const auto it = sprites_.emplace(path, std::move(entry)).first;
  bytes_ += it->second.bytes;
  it->second.lastFrame = frame_;
  it->second.lastScreen = screen_;
  return it;
}

void TextureCache::ScreenChanged() {
  // Compared before screen_ advances, so pictures drawn on the screen now leaving survive this
  // change.
  ForgetWhere([this](const Entry& entry) { return entry.lastScreen < screen_; });
  ++screen_;
  screenFirstFrame_ = frame_;
  // What was painted for this screen counts as shown on it: it goes with the screen after.
  for (auto& [path, entry] : sprites_) {
    if (entry.stage != Entry::Stage::Ahead) continue;
    entry.stage = Entry::Stage::OnTrial;
    entry.lastScreen = screen_;
  }
}

void TextureCache::FrameDrawn() {
  // A screen's first frame has its own pictures to upload; what comes ahead waits for the next.
  if (frame_ != screenFirstFrame_) UploadAhead();
  // Painted on the chance that the screen would open with it (the tutorial's offer opens the lobby
  // only on the first launch): a screen that has not drawn it in its first second lets it go.
  if (frame_ == screenFirstFrame_ + kRecentFrames) {
    ForgetWhere([](const Entry& entry) { return entry.stage == Entry::Stage::OnTrial; });
  }
  if (bytes_ > budget_) {
    // Erasing from an unordered_map leaves iterators to other elements valid, so candidates can be
    // collected and sorted first and erased afterwards.
    std::vector<std::unordered_map<std::string, Entry>::iterator> idle;
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
      // Pictures drawn within the last kRecentFrames frames are spared even if they alone exceed
      // the budget. Entries without bytes would free nothing.
      if (it->second.lastFrame + kRecentFrames <= frame_ && it->second.bytes > 0 &&
          it->second.stage != Entry::Stage::Ahead) {
        idle.push_back(it);
      }
    }
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
      if (a->second.lastScreen != b->second.lastScreen) return a->second.lastScreen < b->second.lastScreen;
      return a->second.lastFrame < b->second.lastFrame;
    });
    for (const auto& it : idle) {
      if (bytes_ <= budget_) break;
      Forget(it);
    }
  }
  ++frame_;
}

void TextureCache::UploadAhead() {
  // Runs until TakeFinished finds nothing. Without workers that empty answer also ends the
  // painter's round, letting it paint one more picture next frame.
  while (auto finished = painter_->TakeFinished()) {
    // Asked for ahead and then drawn before it was done: the frame already has it.
    if (sprites_.count(finished->first) > 0) continue;
    arriving_.push_back({std::move(finished->first), std::move(finished->second), {}, 0});
  }
  std::size_t allowance = ScaledBudget(kFullDensityAheadBytesPerFrame, density_);
  while (!arriving_.empty() && allowance > 0) {
    Arriving& next = arriving_.front();
    const std::size_t rowBytes = std::max<std::size_t>(1, static_cast<std::size_t>(next.bitmap.width) * 4);
    // With 1000 bytes allowed, a picture 100 pixels wide (400 bytes a row) gets 2 rows. At least
    // one row goes up even when it costs more than the allowance, so a wide picture still makes
    // progress.
    const int rows = static_cast<int>(std::max<std::size_t>(1, allowance / rowBytes));
    const int before = next.rowsUp;
    const bool done = UploadRows(next.bitmap, next.entry, next.rowsUp, rows);
    // The min keeps the unsigned allowance from wrapping when that single row cost more than was
    // left.
    allowance -= std::min(allowance, static_cast<std::size_t>(next.rowsUp - before) * rowBytes);
    // An unfinished picture stays at the front with its rowsUp and continues after the next frame.
    if (!done) break;
    auto kept = Keep(next.path, std::move(next.entry));
    kept->second.stage = Entry::Stage::Ahead;
    arriving_.erase(arriving_.begin());
  }
}

// Returns true when nothing is left to do, which includes an empty bitmap and a failed texture;
// false means rows remain. The caller keeps `entry` and `rowsUp` between calls, and the texture is
// created when rowsUp is 0.
bool TextureCache::UploadRows(const Bitmap& bitmap, Entry& entry, int& rowsUp, int rows) {
  if (bitmap.Empty()) return true;
  if (rowsUp == 0) {
    entry.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  }
  if (!entry.texture) return true;
  const int count = std::min(rows, bitmap.height - rowsUp);
  const SDL_Rect band{0, rowsUp, bitmap.width, count};
  const int pitch = bitmap.width * static_cast<int>(sizeof(std::uint32_t));
  if (SDL_UpdateTexture(entry.texture.get(), &band, bitmap.pixels.data() + static_cast<std::size_t>(rowsUp) * bitmap.width,
                        pitch) != 0) {
    entry.texture.reset();
    return true;
  }
  rowsUp += count;
  if (rowsUp < bitmap.height) return false;
  // View, id and bytes are set only after the last band, so a partly filled texture is neither
  // handed out nor counted.
  BlendStraightAlpha(entry.texture.get());
  entry.view = {entry.texture.get(), ids_.Next(), bitmap.width, bitmap.height, Opaque(bitmap), EdgeColor(bitmap)};
  entry.bytes = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
  return true;
}

void TextureCache::Forget(std::unordered_map<std::string, Entry>::iterator it) {
  bytes_ -= it->second.bytes;
  sprites_.erase(it);
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap) {
  Entry entry;
  int rowsUp = 0;
  UploadRows(bitmap, entry, rowsUp, bitmap.height);
  return entry;
}

}  // namespace engine::sdl
