/*
 * Checks the clips that art::SoundBook synthesises against a table of names and length limits. One
 * test compares the names, one measures the samples of each clip, and the last asks for names that
 * aren't in the book. Nothing is played or loaded; all checks work on the returned samples.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Every clip the game plays, with the length a player expects of it.
struct ExpectedClip {
  const char* name;
  float minSeconds;
  float maxSeconds;
};

constexpr std::array<ExpectedClip, 12> kClips{{
    {"throwingCard", 0.12f, 0.30f},
    {"madePisti", 0.55f, 1.0f},
    {"winGame", 1.4f, 2.6f},
    {"applause", 1.8f, 3.2f},
    {"cardLanded", 0.12f, 0.30f},
    {"coinsSolo", 0.2f, 0.45f},
    {"coinsThrown", 0.5f, 1.1f},
    {"explosionSound", 0.7f, 1.3f},
    {"coinsGathering", 0.7f, 1.3f},
    {"wheelSound", 0.02f, 0.07f},
    {"taDaSound", 0.9f, 1.6f},
    {"tiltSound", 0.15f, 0.45f},
}};

TEST(SoundBook, NamesTheTwelveClipsOnce) {
  std::vector<std::string> names = art::SoundBook().Names();
  std::vector<std::string> expected;
  for (const ExpectedClip& clip : kClips) expected.emplace_back(clip.name);
  // Sorting makes the order irrelevant, while vectors, unlike sets, still fail on a repeated name.
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// Each clip is audible, sized for its moment, levelled without clipping, faded at both ends so it
// never clicks, and the same on every call.
TEST(SoundBook, EveryClipIsAudibleLevelledAndRepeatable) {
  const art::SoundBook book;
  for (const ExpectedClip& expected : kClips) {
    SCOPED_TRACE(expected.name);
    const engine::Clip clip = book.Synthesize(expected.name);
    ASSERT_EQ(clip.sampleRate, 44100);
    // An empty clip would break front(), back() and the division below.
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_GE(clip.Seconds(), expected.minSeconds);
    EXPECT_LE(clip.Seconds(), expected.maxSeconds);

    float peak = 0;
    double energy = 0;
    for (float s : clip.samples) {
      // Must come before the peak: std::max(peak, NaN) keeps the old peak and would hide the bad
      // sample.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LT(peak, 1.f);
    EXPECT_GE(peak, 0.75f);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.samples.size())), 0.03);
    EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f);

    // Compares sample by sample without tolerance, so any noise in a clip must repeat exactly.
    EXPECT_EQ(book.Synthesize(expected.name).samples, clip.samples);
  }
}

TEST(SoundBook, UnknownNamesGiveEmptyClips) {
  const art::SoundBook book;
  // Lookup must be exact: wrong case, a trailing space, a mere prefix and an extra letter all
  // miss.
  for (const char* name : {"", "Applause", "applause ", "coins", "throwingCards"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(book.Synthesize(name).samples.empty());
  }
}

}  // namespace
