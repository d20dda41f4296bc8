// The real window under Xvfb with a window manager: resized wide and tall, switched to full screen
// and back by the keys a person would press, the portrait picture stays letterboxed, and the next
// run opens where this one was closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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
  // The pixel as 0xRRGGBB.
  std::uint32_t At(int x, int y) const {
    const std::size_t at = offset_ + static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * pixelBytes_;
    std::uint32_t p = 0;
    for (std::uint32_t i = 0; i < pixelBytes_; ++i) {
      const auto b = static_cast<unsigned char>(bytes_[at + (lsbFirst_ ? pixelBytes_ - 1 - i : i)]);
      p = (p << 8) | b;
    }
    return p & 0xFFFFFFu;
  }
  // Whether the pixel is `colour` (a little slack for dithering).
  bool Is(int x, int y, std::uint32_t colour) const {
    const std::uint32_t p = At(x, y);
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((colour >> shift) & 0xff)) > 1) return false;
    }
    return true;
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

// The colour of the bars: a window corner lies on one unless the window is exactly 9:16.
std::uint32_t BarColour(const XwdImage& image, const Box& window) { return image.At(window.x + 1, window.y + 1); }

// The part of the window that is not bars, measured along its middle row and column.
Box PictureIn(const XwdImage& image, const Box& window) {
  const std::uint32_t bar = BarColour(image, window);
  const int midY = window.y + window.h / 2, midX = window.x + window.w / 2;
  int left = window.x + window.w, right = window.x - 1, top = window.y + window.h, bottom = window.y - 1;
  for (int x = window.x; x < window.x + window.w; ++x) {
    if (!image.Is(x, midY, bar) || !image.Is(x, midY - 40, bar) || !image.Is(x, midY + 40, bar)) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  for (int y = window.y; y < window.y + window.h; ++y) {
    if (!image.Is(midX, y, bar) || !image.Is(midX - 40, y, bar) || !image.Is(midX + 40, y, bar)) {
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
  // The bars are the felt's own dark green, not black.
  const std::uint32_t bar = BarColour(image, window);
  EXPECT_GT((bar >> 8) & 0xff, (bar >> 16) & 0xff) << std::hex << bar;
  EXPECT_GT((bar >> 8) & 0xff, 12u) << std::hex << bar;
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

// On a 1366x768 screen the first window fits with its title bar on the screen, at 9:16; a place
// remembered from a bigger screen is fitted the same way; and the window cannot be made tiny.
TEST(Window, TheFirstWindowFitsASmallScreen) {
  for (const char* tool : {"xvfb-run", "xdotool", "xwininfo", "xprop", "openbox"}) {
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  ScratchDir dir;
  const std::string d = dir.Path().string();
  {
    engine::Log log;
    auto prefs = engine::OpenPreferences(dir / "remembered" / "preferences.db", log);
    prefs->SetString("Window Geometry", "540x960+100+300");
  }
  e2e::WriteFile(dir / "script.txt", "wait 30\nquit\n");
  e2e::WriteFile(dir / "drive.sh", R"(
set -u
cd ")" + d + R"("
openbox >/dev/null 2>&1 & wm=$!
sleep 1
open() {
  ")" + PISTI_BINARY + R"(" --data-dir $1 --script script.txt >$1.log 2>&1 & game=$!
  wid=""
  for i in $(seq 50); do wid=$(xdotool search --onlyvisible --class pisti 2>/dev/null | tail -1); [ -n "$wid" ] && break; sleep 0.2; done
  [ -n "$wid" ] || { echo "no window"; kill $game; exit 1; }
  sleep 3
}
# The window as it is shown now (looked up again: a busy machine may show it late).
measure() {
  wid=$(xdotool search --onlyvisible --class pisti 2>/dev/null | tail -1)
  xwininfo -id $wid > $1.txt 2>&1; xprop -id $wid _NET_FRAME_EXTENTS > $1.frame 2>&1
}
close() { xdotool windowactivate --sync $wid; xdotool key alt+F4; wait $game || exit 1; }
open fresh; measure first
xdotool windowsize $wid 20 20; sleep 2; measure smallest
close
open remembered; measure refitted
close
kill $wm 2>/dev/null
exit 0
)");
  const auto run = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1366x768x24' bash " +
                              Quote(dir / "drive.sh"));
  ASSERT_EQ(run.status, 0) << run.output << e2e::ReadFile(dir / "fresh.log") << e2e::ReadFile(dir / "remembered.log");

  const auto frameTop = [&](const std::string& name) {
    std::smatch m;
    const std::string text = e2e::ReadFile(dir / (name + ".frame"));
    return std::regex_search(text, m, std::regex(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))")) ? std::stoi(m[3]) : 0;
  };
  for (const char* name : {"first", "refitted"}) {
    SCOPED_TRACE(name);
    const Box window = WindowBox(e2e::ReadFile(dir / (std::string(name) + ".txt")));
    ASSERT_GT(window.h, 0) << e2e::ReadFile(dir / (std::string(name) + ".txt"));
    EXPECT_GE(window.y - frameTop(name), 0) << "the title bar is on the screen";
    EXPECT_GE(window.x, 0);
    EXPECT_LE(window.x + window.w, 1366);
    EXPECT_LE(window.y + window.h, 768);
    EXPECT_GE(window.h, 600) << "as large as the screen allows";
    EXPECT_NEAR(window.w * 16.0 / window.h, 9.0, 0.05) << window.w << "x" << window.h;
  }
  const Box smallest = WindowBox(e2e::ReadFile(dir / "smallest.txt"));
  EXPECT_GE(smallest.w, 180);
  EXPECT_GE(smallest.h, 320);
}

// Started again while it is open (from the application menu, say), the game brings its open,
// minimised window back to the front, and the second start ends as before.
TEST(Window, ASecondStartBringsTheOpenWindowToTheFront) {
  for (const char* tool : {"xvfb-run", "xdotool", "xwininfo", "openbox"}) {
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  ScratchDir dir;
  const std::string d = dir.Path().string();
  e2e::WriteFile(dir / "first.txt", "wait 30\nquit\n");
  e2e::WriteFile(dir / "second.txt", "quit\n");
  e2e::WriteFile(dir / "drive.sh", R"(
set -u
cd ")" + d + R"("
openbox >/dev/null 2>&1 & wm=$!
sleep 1
")" + PISTI_BINARY + R"(" --data-dir data --script first.txt >first.log 2>&1 & game=$!
wid=""
for i in $(seq 50); do wid=$(xdotool search --class pisti 2>/dev/null | tail -1); [ -n "$wid" ] && break; sleep 0.2; done
[ -n "$wid" ] || { echo "no window"; kill $game; exit 1; }
sleep 2
xdotool windowminimize --sync $wid; sleep 1
xwininfo -id $wid | grep "Map State" > before.txt
")" + PISTI_BINARY + R"(" --data-dir data --script second.txt > second.log 2>&1; echo $? > second.status
sleep 2
xwininfo -id $wid | grep "Map State" > after.txt
active=$(xdotool getactivewindow); [ "$active" = "$wid" ] && echo yes > active.txt
xdotool windowactivate --sync $wid; xdotool key alt+F4
wait $game
kill $wm 2>/dev/null
exit 0
)");
  const auto run = RunCommand("SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1366x768x24' bash " +
                              Quote(dir / "drive.sh"));
  ASSERT_EQ(run.status, 0) << run.output << e2e::ReadFile(dir / "first.log");
  EXPECT_NE(e2e::ReadFile(dir / "before.txt").find("IsUnMapped"), std::string::npos) << "the first was minimised";
  EXPECT_NE(e2e::ReadFile(dir / "after.txt").find("IsViewable"), std::string::npos) << e2e::ReadFile(dir / "after.txt");
  EXPECT_EQ(e2e::ReadFile(dir / "active.txt"), "yes\n") << "and it has the focus";
  EXPECT_EQ(e2e::ReadFile(dir / "second.status"), "1\n");
  EXPECT_NE(e2e::ReadFile(dir / "second.log").find("brought to the front"), std::string::npos)
      << e2e::ReadFile(dir / "second.log");
}

}  // namespace
