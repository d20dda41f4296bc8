/*
 * Checks how a window's size, position and fullscreen flag are read from text, written back, and
 * turned into a place to open on the displays at hand. The displays are passed in as plain
 * rectangles, so multi-screen layouts are tried without opening a window. Each test runs a table
 * of cases; the last two tables tie together, since the sizes expected of `FitSize` are those
 * `ChooseWindowPlace` must open with on the same screen.
 */
#include <gtest/gtest.h>

#include "engine/sdl/window_place.h"

namespace {

using engine::sdl::ChooseWindowPlace;
using engine::sdl::FitSize;
using engine::sdl::ParseWindowPlace;
using engine::sdl::Rect;
using engine::sdl::WindowPlace;

TEST(WindowPlace, ReadsWhatItWritesAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<WindowPlace> place;
  };
  // The sign before each coordinate doubles as the separator, so "900x700-30+0" reads as x -30, y
  // 0. A position needs both coordinates or neither, and 1048576 is the last value accepted in
  // either direction.
  const Case cases[] = {
      {"540x960+120+40", WindowPlace{540, 960, std::pair{120, 40}, false}},
      {"900x700-30+0 fullscreen", WindowPlace{900, 700, std::pair{-30, 0}, true}},
      {"540x960", WindowPlace{540, 960, std::nullopt, false}},
      {"", std::nullopt},
      {"540x960+120", std::nullopt},
      {"540x960+120+40+1", std::nullopt},
      {"540 x 960", std::nullopt},
      {"-540x960", std::nullopt},
      {"63x960", std::nullopt},
      {"540x9000", std::nullopt},
      {"540x960 full", std::nullopt},
      {"99999999999x960", std::nullopt},
      // Positions near the integer limits are no place on a desktop, and reading them is safe.
      {"540x960+2147483647+2147483647", std::nullopt},
      {"540x960-2147483648-2147483648", std::nullopt},
      {"540x960+2147483648+0", std::nullopt},
      {"540x960+1048576-1048576", WindowPlace{540, 960, std::pair{1048576, -1048576}, false}},
      {"540x960+1048577+0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowPlace(c.text), c.place) << c.text;
    if (c.place) {
      // Accepted texts must come back character for character, so a row with a place has to use
      // the exact spelling the writer produces.
      EXPECT_EQ(engine::sdl::FormatWindowPlace(*c.place), c.text);
    }
  }
}

// A place is kept only while its top edge can still be grabbed on some display; a size from the
// command line wins over the remembered size and opens a plain window.
TEST(WindowPlace, OpensWhereItCanBeReached) {
  // The displays stand side by side: x from 0 to 1920 is the first, 1920 to 3200 the second.
  const std::vector<Rect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const WindowPlace fallback{540, 960, std::nullopt, false};
  struct Case {
    const char* why;
    std::optional<WindowPlace> stored;
    std::optional<std::pair<int, int>> asked;
    WindowPlace expected;
  };
  // An unreachable position is dropped but the remembered size stays. x 3500 lies past the last
  // display, and x -560 leaves only 40 of 600 pixels showing. An asked size clears fullscreen yet
  // keeps a reachable position.
  const Case cases[] = {
      {"first run", std::nullopt, std::nullopt, fallback},
      {"remembered", WindowPlace{600, 900, std::pair{100, 50}, true}, std::nullopt,
       WindowPlace{600, 900, std::pair{100, 50}, true}},
      {"on the second display", WindowPlace{600, 900, std::pair{2000, 10}, false}, std::nullopt,
       WindowPlace{600, 900, std::pair{2000, 10}, false}},
      {"its display is gone", WindowPlace{600, 900, std::pair{3500, 10}, false}, std::nullopt,
       WindowPlace{600, 900, std::nullopt, false}},
      {"title bar above the screen", WindowPlace{600, 900, std::pair{100, -200}, false}, std::nullopt,
       WindowPlace{600, 900, std::nullopt, false}},
      {"only a sliver on screen", WindowPlace{600, 900, std::pair{-560, 10}, false}, std::nullopt,
       WindowPlace{600, 900, std::nullopt, false}},
      {"size asked for", WindowPlace{600, 900, std::pair{100, 50}, true}, std::pair{400, 700},
       WindowPlace{400, 700, std::pair{100, 50}, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWindowPlace(c.stored, c.asked, twoScreens, fallback), c.expected) << c.why;
  }
}

// Whatever a place holds, choosing where to open does no arithmetic that can overflow (the
// sanitizer build stops on any), and a place that cannot be reached is dropped.
TEST(WindowPlace, PlacesAtTheIntegerLimitsAreDroppedWithoutOverflow) {
  // The second screen's far edges land exactly on the largest int: 2147483000 + 647 = 2147483647.
  const std::vector<Rect> screens{{0, 0, 1920, 1080}, {2147483000, 2147483000, 647, 647}};
  const WindowPlace fallback{540, 960, std::nullopt, false};
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus applies. Adding the stored size of 8192 to the largest values here would overflow.
  const std::pair<int, int> far[] = {{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1},
                                     {2147483647, 0}, {0, 2147483647}, {2147483600, 2147483600}};
  for (const auto& position : far) {
    const WindowPlace stored{8192, 8192, position, false};
    const WindowPlace chosen = ChooseWindowPlace(stored, std::nullopt, screens, fallback);
    EXPECT_LE(chosen.width, 8192) << position.first << "," << position.second;
    // Either outcome passes: the position is dropped, or it is kept and must be reachable.
    if (chosen.position) {
      EXPECT_TRUE(engine::sdl::Reachable(chosen, screens)) << position.first << "," << position.second;
    }
  }
}

// The first window, and a remembered one that no longer fits, takes the largest 9:16 size its
// display's usable area holds with room for a frame; the window never gets below its minimum.
TEST(WindowPlace, AWindowTooBigForItsDisplayIsFittedAtNineBySixteen) {
  const Rect laptop{0, 0, 1366, 768};
  const Rect withPanel{0, 27, 1366, 741};
  struct Case {
    const char* why;
    int width, height;
    Rect area;
    std::pair<int, int> expected;
  };
  // The expected sizes leave 64 pixels of height and 16 of width free. On the laptop 768 - 64 =
  // 704, and 704 * 9 / 16 = 396; with the panel 741 - 64 = 677 gives 380, rounded down. In the
  // narrow area the width decides: 400 - 16 = 384 allows a height of 682, which gives 383.
  const Case cases[] = {
      {"fits already", 540, 960, {0, 0, 1920, 1080}, {540, 960}},
      {"a 1366x768 screen", 540, 960, laptop, {396, 704}},
      {"a panel takes its share", 540, 960, withPanel, {380, 677}},
      {"narrow and tall", 900, 1600, {0, 0, 400, 2000}, {383, 682}},
      {"a tiny display still gets the minimum", 540, 960, {0, 0, 200, 200},
       {engine::sdl::kMinimumWidth, engine::sdl::kMinimumHeight}},
      {"a wide window on a low display", 1600, 900, laptop, {396, 704}},
  };
  for (const Case& c : cases) {
    const auto [w, h] = FitSize(c.width, c.height, c.area);
    EXPECT_EQ(std::pair(w, h), c.expected) << c.why;
    // A size that already fits keeps its own shape; only a changed one must be 9:16, with slack
    // for whole pixels.
    if (std::pair(w, h) != std::pair(c.width, c.height)) {
      EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01) << c.why;
    }
  }

  const std::vector<Rect> displays{laptop};
  const WindowPlace fallback{540, 960, std::nullopt, false};
  struct Opening {
    const char* why;
    std::optional<WindowPlace> stored;
    std::optional<std::pair<int, int>> asked;
    WindowPlace expected;
  };
  // Fitting can move the window too: x 1200 becomes 1366 - 396 - 16 = 954, while x 600 has room
  // and stays. y becomes 0 because 704 plus the 64 spare pixels fills the height.
  const Opening openings[] = {
      {"first run, centred", std::nullopt, std::nullopt, WindowPlace{396, 704, std::nullopt, false}},
      {"remembered on a bigger screen", WindowPlace{540, 960, std::pair{600, 20}, false}, std::nullopt,
       WindowPlace{396, 704, std::pair{600, 0}, false}},
      {"moved back in from the right", WindowPlace{540, 960, std::pair{1200, 10}, true}, std::nullopt,
       WindowPlace{396, 704, std::pair{954, 0}, true}},
      {"a size asked for is taken as it is", std::nullopt, std::pair{540, 960}, WindowPlace{540, 960, std::nullopt, false}},
      {"a place that fits stays", WindowPlace{300, 500, std::pair{10, 10}, false}, std::nullopt,
       WindowPlace{300, 500, std::pair{10, 10}, false}},
  };
  for (const Opening& o : openings) {
    EXPECT_EQ(ChooseWindowPlace(o.stored, o.asked, displays, fallback), o.expected) << o.why;
  }
}

}  // namespace
