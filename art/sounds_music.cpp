// Tunes: the pişti chime, the winning fanfare and the ta-da flourish, all in C major.

#include <array>
#include <cmath>

#include "art/sounds_recipes.h"
#include "art/sounds_synth.h"

namespace art::recipes {

using namespace synth;

namespace {

// MIDI note numbers used by the tunes.
constexpr int kC3 = 48, kC4 = 60, kE4 = 64, kG4 = 67, kB4 = 71, kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79,
              kC6 = 84, kE6 = 88, kG6 = 91, kC7 = 96;

// A glockenspiel bar: its bright overtones ring out first.
constexpr std::array<Mode, 4> kGlockModes{{
    {1.000, 1.00, 0.70},
    {2.756, 0.30, 0.30},
    {5.404, 0.12, 0.15},
    {8.933, 0.04, 0.08},
}};

// A soft timpani stroke that gives a big chord its floor.
constexpr std::array<Mode, 3> kDrumModes{{{1.0, 1.0, 0.6}, {1.5, 0.4, 0.4}, {1.98, 0.2, 0.3}}};

void AddBrassChord(Samples& out, double start, double length, std::initializer_list<int> notes, double amp) {
  for (int note : notes) AddBrass(out, {start, length, NoteHz(note), amp});
}

// Tiny high pings scattered over a stretch of time: the sparkle on top of a chime.
void AddSparkle(Samples& out, Noise& noise, double from, double to, int count, double amp) {
  for (int i = 0; i < count; ++i)
    AddPartial(out, noise.Between(from, to), noise.Between(4500, 8500), amp * noise.Between(0.4, 1.0), 0.09,
               0.001);
}

// A brushed-cymbal shimmer: high, band-limited noise that dies away.
void AddShimmer(Samples& out, Noise& noise, double start, double amp, double decay) {
  Svf filter;
  filter.Tune(7500, 0.6);
  const double fall = std::exp(-1.0 / (decay * kSampleRate));
  double level = amp;
  for (int i = ToIndex(start); i < static_cast<int>(out.size()); ++i, level *= fall)
    out[i] += static_cast<float>(level) * filter.Step(noise.Bipolar()).band;
}

}  // namespace

// A quick rising arpeggio of glockenspiel bars with a sparkle on top.
engine::Clip PistiChime() {
  constexpr std::array<int, 4> kArpeggio{kC6, kE6, kG6, kC7};
  constexpr double kStep = 0.07;
  Noise noise(71);
  Samples out = Silence(0.8);
  for (std::size_t i = 0; i < kArpeggio.size(); ++i)
    AddStrike(out, 0.002 + kStep * static_cast<double>(i), NoteHz(kArpeggio[i]),
              i + 1 == kArpeggio.size() ? 0.9 : 0.7, kGlockModes);
  AddSparkle(out, noise, 0.2, 0.55, 12, 0.12);
  return Finish(std::move(out), 0.0008, 0.15);
}

// Three pickup notes, a landing, a climb, and a full chord held over a drum stroke.
engine::Clip WinFanfare() {
  constexpr double kChordAt = 0.88, kChordLength = 1.0;
  Samples out = Silence(2.1);
  for (double at : {0.0, 0.12, 0.24}) AddBrassChord(out, at, 0.06, {kC4, kG4}, 0.45);
  AddBrassChord(out, 0.36, 0.26, {kE4, kC5}, 0.5);
  AddBrassChord(out, 0.70, 0.11, {kG4, kE5}, 0.5);
  AddBrassChord(out, kChordAt, kChordLength, {kG5}, 0.55);
  AddBrassChord(out, kChordAt, kChordLength, {kC4, kE4, kG4, kC5}, 0.3);
  AddStrike(out, kChordAt, NoteHz(kC3), 0.6, kDrumModes);
  return Finish(std::move(out), 0.002, 0.25);
}

// "Ta": a short dominant chord; "da!": the tonic held, with a cymbal shimmer and a bell on top.
engine::Clip TaDa() {
  constexpr double kDaAt = 0.2;
  Noise noise(83);
  Samples out = Silence(1.3);
  AddBrassChord(out, 0.0, 0.1, {kG4, kB4, kD5, kG5}, 0.35);
  AddBrassChord(out, kDaAt, 0.75, {kC4, kE4, kG4, kC5, kE5}, 0.35);
  AddStrike(out, kDaAt, NoteHz(kC6), 0.35, kGlockModes);
  AddStrike(out, kDaAt + 0.05, NoteHz(kG6), 0.3, kGlockModes);
  AddShimmer(out, noise, kDaAt, 0.15, 0.3);
  return Finish(std::move(out), 0.002, 0.25);
}

}  // namespace art::recipes
