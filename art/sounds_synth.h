#pragma once
// A small synthesis toolkit for the sound book: seeded noise, decaying partials, a brass voice,
// filters and the finishing pass (fades, DC removal, peak level) every clip goes through.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/clip.h"

namespace art::synth {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// Deterministic noise owned by one synthesis call, so clips never depend on each other.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_((seed * 0x9E3779B97F4A7C15ull) | 1) {}
  // Uniform in [-1, 1), by one xorshift64* step.
  float Bipolar() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 40;
    return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.f;
  }
  // Uniform in [lo, hi).
  double Between(double lo, double hi);

 private:
  std::uint64_t state_;
};

Samples Silence(double seconds);
int ToIndex(double seconds);
double ToSeconds(int index);
// The frequency of a MIDI note number (69 is the A at 440 Hz).
double NoteHz(int midiNote);

// Adds a sine partial from `start`: a short linear attack, then an exponential fall that loses
// 60 dB over `ringSeconds`. Partials near or above Nyquist are skipped.
void AddPartial(Samples& out, double start, double freq, double amp, double ringSeconds,
                double attackSeconds = 0.002);

// One resonance of a struck body, relative to its fundamental.
struct Mode {
  double ratio;
  double amp;
  double ring;
};
// A struck bell, bar or coin: its modes rung together.
void AddStrike(Samples& out, double start, double freq, double amp, std::span<const Mode> modes);

// Adds a burst of noise with an instant rise and an exponential fall (time constant `decay`),
// lowpassed at `cutoffHz`.
void AddNoiseBurst(Samples& out, Noise& noise, double start, double length, double amp, double decay,
                   double cutoffHz);

// A state-variable filter (trapezoidal form) that gives low, band and high pass at once; the cutoff
// may move between samples.
class Svf {
 public:
  struct Output {
    float low, band, high;
  };
  void Tune(double cutoffHz, double q);
  Output Step(float in) {
    // The tiny offset keeps a ringing-out state from sinking into slow denormal numbers.
    const double v0 = in + 1e-20;
    const double v3 = v0 - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(v0 - k_ * v1 - v2)};
  }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

// One held note for the brass voice.
struct Note {
  double start;
  double length;
  double freq;
  double amp;
};
// Brass: two slightly detuned band-limited saws through a lowpass that opens with the swell, and a
// gentle vibrato on held notes.
void AddBrass(Samples& out, const Note& note);

// Removes DC, fades in and out with raised-cosine ramps, scales the peak to `peak`.
engine::Clip Finish(Samples samples, double fadeInSeconds, double fadeOutSeconds, float peak = 0.85f);

}  // namespace art::synth
