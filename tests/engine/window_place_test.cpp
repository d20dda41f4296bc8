/*
 * Checks that a window's size, optional position and fullscreen flag survive a trip through one
 * line of text, and where a window then opens. Each text is parsed and, when a place comes out,
 * formatted back to the same characters. The opening cases combine a remembered place, a requested
 * size, the displays and a fallback, and compare the whole result.
 */
#include <gtest/gtest.h>

#include "engine/sdl/window_place.h"

namespace {

using engine::sdl::ChooseWindowPlace;
using engine::sdl::ParseWindowPlace;
using engine::sdl::Rect;
using engine::sdl::WindowPlace;

TEST(WindowPlace, ReadsWhatItWritesAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<WindowPlace> place;
  };
  // A position needs both signed offsets, and a text without them gives a place with no position.
  // A width of 63 and a height of 9000 are refused.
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowPlace(c.text), c.place) << c.text;
    if (c.place) {
      EXPECT_EQ(engine::sdl::FormatWindowPlace(*c.place), c.text);
    }
  }
}

// A place is kept only while its top edge can still be grabbed on some display; a size from the
// command line wins over the remembered size and opens a plain window.
TEST(WindowPlace, OpensWhereItCanBeReached) {
  // The displays meet at x = 1920 and the second ends at 3200, so x = 2000 is on it and 3500 is
  // past both.
  const std::vector<Rect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const WindowPlace fallback{540, 960, std::nullopt, false};
  struct Case {
    const char* why;
    std::optional<WindowPlace> stored;
    std::optional<std::pair<int, int>> asked;
    WindowPlace expected;
  };
  // At x = -560 a width of 600 leaves only 40 on screen, too little to keep. A dropped position
  // still keeps the remembered size.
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

}  // namespace
