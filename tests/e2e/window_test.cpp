// The real window under Xvfb with a window manager: resized wide and tall, switched to full screen
// and back by the keys a person would press, the portrait picture stays letterboxed, and the next
// run opens where this one was closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "e2e_support.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

using e2e::HaveTool;
using e2e::Quote;
using e2e::RunCommand;
using e2e::ScratchDir;

// A screen grab in X's own dump format (xwd -root) of a 24-bit screen.
class XwdImage {
 public:
  explicit XwdImage(const std::string& bytes) {
    if (bytes.size() < 100) return;
    auto word = [&](std::size_t index) {
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[index * 4 + i]);
      return v;
    };
    const std::uint32_t headerSize = word(0), bitsPerPixel = word(11), colours = word(19);
    width_ = static_cast<int>(word(4));
    height_ = static_cast<int>(word(5));
    lsbFirst_ = word(7) == 0;
    stride_ = word(12);
    offset_ = headerSize + colours * 12;
    // Four bytes a pixel, or three when a GL window is on screen; rows keep their own length.
    pixelBytes_ = bitsPerPixel / 8;
    const bool known = (pixelBytes_ == 3 || pixelBytes_ == 4) && stride_ >= static_cast<std::uint32_t>(width_) * pixelBytes_;
    if (!known || offset_ + static_cast<std::size_t>(stride_) * height_ > bytes.size()) width_ = height_ = 0;
    bytes_ = bytes;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether the pixel is the black of the bars (a little slack for dithering).
  bool Black(int x, int y) const {
    const std::size_t at = offset_ + static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * pixelBytes_;
    std::uint32_t p = 0;
    for (std::uint32_t i = 0; i < pixelBytes_; ++i) {
      const auto b = static_cast<unsigned char>(bytes_[at + (lsbFirst_ ? pixelBytes_ - 1 - i : i)]);
      p = (p << 8) | b;
    }
    return ((p >> 16) & 0xff) < 4 && ((p >> 8) & 0xff) < 4 && (p & 0xff) < 4;
  }

 private:
  std::string bytes_;
  int width_ = 0, height_ = 0;
  std::uint32_t stride_ = 0, pixelBytes_ = 4;
  std::size_t offset_ = 0;
  bool lsbFirst_ = true;
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The window's inside on the screen, from xwininfo.
Box WindowBox(const std::string& info) {
  auto field = [&](const char* name) {
    std::smatch m;
    return std::regex_search(info, m, std::regex(std::string(name) + ":\\s+(-?\\d+)")) ? std::stoi(m[1]) : -1;
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The part of the window that is not black bars, measured along its middle row and column.
Box PictureIn(const XwdImage& image, const Box& window) {
  const int midY = window.y + window.h / 2, midX = window.x + window.w / 2;
  int left = window.x + window.w, right = window.x - 1, top = window.y + window.h, bottom = window.y - 1;
  for (int x = window.x; x < window.x + window.w; ++x) {
    if (!image.Black(x, midY) || !image.Black(x, midY - 40) || !image.Black(x, midY + 40)) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  for (int y = window.y; y < window.y + window.h; ++y) {
    if (!image.Black(midX, y) || !image.Black(midX - 40, y) || !image.Black(midX + 40, y)) {
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return {left - window.x, top - window.y, right - left + 1, bottom - top + 1};
}

// The picture keeps 9:16, as large as the window allows, centred.
void ExpectLetterboxed(const XwdImage& image, const Box& window, const std::string& when) {
  SCOPED_TRACE(when);
  ASSERT_GT(window.w, 0);
  ASSERT_GE(image.Width(), window.x + window.w);
  ASSERT_GE(image.Height(), window.y + window.h);
  const double scale = std::min(window.w / 1080.0, window.h / 1920.0);
  const int w = static_cast<int>(1080 * scale), h = static_cast<int>(1920 * scale);
  const Box picture = PictureIn(image, window);
  EXPECT_NEAR(picture.w, w, 3);
  EXPECT_NEAR(picture.h, h, 3);
  EXPECT_NEAR(picture.x, (window.w - w) / 2, 3);
  EXPECT_NEAR(picture.y, (window.h - h) / 2, 3);
}

TEST(Window, ResizesAndGoesFullScreenKeepingThePictureLetterboxed) {
  for (const char* tool : {"xvfb-run", "xdotool", "xwininfo", "xwd", "openbox"}) {
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  ScratchDir dir;
  const std::string d = dir.Path().string();
  e2e::WriteFile(dir / "script.txt", "wait 40\nquit\n");
  // Everything after the start is done to the window from outside, as a person would.
  e2e::WriteFile(dir / "drive.sh", R"(
set -u
cd ")" + d + R"("
openbox >/dev/null 2>&1 & wm=$!
sleep 1
")" + PISTI_BINARY + R"(" --data-dir data --script script.txt >game.log 2>&1 & game=$!
for i in $(seq 50); do wid=$(xdotool search --class pisti 2>/dev/null | tail -1); [ -n "$wid" ] && break; sleep 0.2; done
[ -n "$wid" ] || { echo "no window"; kill $game; exit 1; }
sleep 3
shot() { sleep 2; xwininfo -id $wid > $1.txt; xwd -root -silent > $1.xwd; }
xdotool windowsize $wid 1000 600; shot wide
xdotool windowsize $wid 500 1100; shot tall
xdotool windowactivate --sync $wid; xdotool key F11; shot full
xdotool key F11; shot back
xdotool windowactivate --sync $wid; xdotool key alt+Return; shot full2
xdotool key alt+Return; shot back2
xdotool windowmove $wid 200 40; sleep 1
xdotool windowactivate --sync $wid; xdotool key alt+F4
wait $game; status=$?
kill $wm 2>/dev/null
exit $status
)");
  const auto run = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1600x1200x24' bash " +
                              Quote(dir / "drive.sh"));
  ASSERT_EQ(run.status, 0) << run.output << e2e::ReadFile(dir / "game.log");

  const Box screen{0, 0, 1600, 1200};
  struct Shot {
    const char* name;
    std::optional<Box> expected;  // the window's inside, when the test decides it
  };
  for (const Shot& s : {Shot{"wide", Box{0, 0, 1000, 600}}, Shot{"tall", Box{0, 0, 500, 1100}}, Shot{"full", screen},
                        Shot{"back", Box{0, 0, 500, 1100}}, Shot{"full2", screen}, Shot{"back2", Box{0, 0, 500, 1100}}}) {
    const Box window = WindowBox(e2e::ReadFile(dir / (std::string(s.name) + ".txt")));
    EXPECT_EQ(window.w, s.expected->w) << s.name;
    EXPECT_EQ(window.h, s.expected->h) << s.name;
    if (std::string(s.name).starts_with("full")) {
      EXPECT_EQ(window.x, 0) << s.name;
      EXPECT_EQ(window.y, 0) << s.name;
    }
    ExpectLetterboxed(XwdImage(e2e::ReadFile(dir / (std::string(s.name) + ".xwd"))), window, s.name);
  }

  // Closed as a plain window: the next run opens at that size and place.
  engine::Log log;
  auto prefs = engine::OpenPreferences(dir / "data" / "preferences.db", log);
  EXPECT_EQ(prefs->GetString("Window Geometry"), "500x1100+200+40");
}

}  // namespace
