/*
 * Pins the wording of rates, decimals and dates in English and Turkish, down to the percent sign's
 * side, the decimal mark and the switch from time to year.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/lobby/stats_texts.h"

namespace game {
namespace {

TEST(StatsTexts, NumbersAndDatesReadAsEachLanguageWritesThem) {
  struct Case {
    bool turkish;
    const char* rate;
    const char* decimal;
    const char* sameYear;
    const char* earlierYear;
  };
  // 24 Dec 2026 18:05 UTC, seen on 1 Feb 2027 (another year) and on 31 Dec 2026.
  setenv("TZ", "UTC", 1);
  // Makes the C library reread TZ, so local time is UTC and 18:05 holds in whatever zone the test
  // runs.
  tzset();
  const std::int64_t when = 1798135500;
  for (const Case& c : {Case{false, "75%", "3.5", "24 Dec 18:05", "24 Dec 2026"},
                        Case{true, "%75", "3,5", "24 Ara 18:05", "24 Ara 2026"}}) {
    EXPECT_EQ(stats_text::Rate(0.754, c.turkish), c.rate);
    EXPECT_EQ(stats_text::Decimal(3.46, c.turkish), c.decimal);
    EXPECT_EQ(stats_text::Date(when, when + 7 * 86400, c.turkish), c.sameYear);
    EXPECT_EQ(stats_text::Date(when, when + 40 * 86400, c.turkish), c.earlierYear);
  }
  EXPECT_EQ(stats_text::Decimal(0.04, false), "0.0");
  EXPECT_EQ(stats_text::Rate(1, false), "100%");
}

}  // namespace
}  // namespace game
