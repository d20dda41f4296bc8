// Cards and the table: the throw swish, the landing thump, the prize-wheel tick and the tilt bonk.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/sounds_recipes.h"
#include "art/sounds_synth.h"

namespace art::recipes {

using namespace synth;

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}  // namespace

// Noise through a bandpass that sweeps up and settles back, rising fast and trailing off; kept
// below the harsh top octaves because it repeats at every throw and every deck-counter step.
engine::Clip ThrowingCard() {
  constexpr double kLength = 0.19, kPeakAt = 0.055;
  Noise noise(11);
  Samples out = Silence(kLength);
  Svf band, body, soften;
  body.Tune(700, 0.7);
  soften.Tune(5500, 0.7);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = ToSeconds(i);
    const double x = t / kLength;
    if (i % 8 == 0) band.Tune(1100 * std::pow(3.2, std::sin(std::numbers::pi * std::pow(x, 0.7))), 1.3);
    const double swell = t < kPeakAt ? std::pow(t / kPeakAt, 1.5) : std::exp(-(t - kPeakAt) / 0.035);
    const float white = noise.Bipolar();
    const float swish = band.Step(white).band + 0.35f * body.Step(white).band;
    out[i] = static_cast<float>(swell) * soften.Step(swish).low;
  }
  return Finish(std::move(out), 0.004, 0.03);
}

// A low thump whose pitch drops as the pile takes the weight, under a short papery slap.
engine::Clip CardLanded() {
  constexpr double kLength = 0.2;
  Noise noise(23);
  Samples out = Silence(kLength);
  Svf slap, rustle;
  slap.Tune(1900, 0.8);
  rustle.Tune(750, 1.2);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = ToSeconds(i);
    const double freq = 68 + 80 * std::exp(-t / 0.025);
    phase += kTwoPi * freq / kSampleRate;
    const double thump = std::sin(phase) * std::exp(-t / 0.022);
    const float white = noise.Bipolar();
    const double paper =
        slap.Step(white).low * std::exp(-t / 0.011) + 0.5 * rustle.Step(white).band * std::exp(-t / 0.04);
    out[i] = static_cast<float>(0.45 * thump + 1.3 * paper);
  }
  return Finish(std::move(out), 0.0015, 0.04);
}

// A plastic pointer flicking past one peg: a tiny click and a few quickly damped resonances.
engine::Clip WheelTick() {
  constexpr std::array<Mode, 3> kPeg{{{1.0, 1.0, 0.022}, {1.62, 0.55, 0.014}, {0.52, 0.45, 0.03}}};
  Noise noise(37);
  Samples out = Silence(0.045);
  AddNoiseBurst(out, noise, 0, 0.004, 0.6, 0.0008, 5000);
  AddStrike(out, 0.0003, 2500, 0.5, kPeg);
  return Finish(std::move(out), 0.0004, 0.008);
}

// A woodblock knock followed by a wobbling tone that sags in pitch, like a machine being tilted.
engine::Clip Tilt() {
  constexpr double kLength = 0.32;
  constexpr std::array<Mode, 2> kBlock{{{1.0, 1.0, 0.06}, {2.64, 0.35, 0.03}}};
  Samples out = Silence(kLength);
  AddStrike(out, 0, 880, 0.45, kBlock);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = ToSeconds(i);
    const double wobble = 1 + 0.07 * std::sin(kTwoPi * 19 * t) * std::exp(-t / 0.14);
    const double freq = (170 + 330 * std::exp(-t / 0.07)) * wobble;
    phase += kTwoPi * freq / kSampleRate;
    const double rise = std::min(1.0, t / 0.004);
    const double tone = std::tanh(1.8 * std::sin(phase)) * rise * std::exp(-t / 0.09);
    out[i] += static_cast<float>(0.6 * tone);
  }
  return Finish(std::move(out), 0.001, 0.05);
}

}  // namespace art::recipes
