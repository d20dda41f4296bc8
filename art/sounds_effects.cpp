// Crowd and bangs: applause for a win and a soft cartoon explosion.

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

// How busy the crowd is `t` seconds in: it bursts in, holds, then dies away hand by hand.
double CrowdBusyness(double t) {
  constexpr double kRise = 0.15, kHold = 0.9, kEnd = 2.5;
  if (t < kRise) return t / kRise;
  if (t < kHold) return 1;
  return std::pow(std::max(0.0, 1 - (t - kHold) / (kEnd - kHold)), 1.6);
}

// The cupping of a pair of hands: the resonance every clap of theirs goes through.
struct Hands {
  double centreHz;
  double q;
};
constexpr std::array<Hands, 8> kHands{{
    {720, 1.4},
    {880, 2.2},
    {1050, 1.6},
    {1250, 2.4},
    {1480, 1.3},
    {1750, 2.0},
    {2050, 1.5},
    {2400, 2.3},
}};

// One pair of hands meeting: a short burst of noise, shaped later by that pair's resonance.
void AddClap(Samples& excitation, Noise& noise, double start, double amp) {
  const int begin = ToIndex(start);
  const double decay = noise.Between(0.003, 0.006);
  const int end = std::min(static_cast<int>(excitation.size()), begin + ToIndex(4 * decay));
  const double fall = std::exp(-1.0 / (decay * kSampleRate));
  const int rise = ToIndex(0.0008);
  double level = amp;
  for (int i = begin; i < end; ++i, level *= fall) {
    const double onset = std::min(1.0, static_cast<double>(i - begin) / rise);
    excitation[i] += static_cast<float>(level * onset) * noise.Bipolar();
  }
}

}  // namespace

// Over a thousand claps placed at random where the crowd is busy, each pair of hands with its own
// resonance, over a soft wash of noise.
engine::Clip Applause() {
  constexpr double kLength = 2.6;
  constexpr int kTries = 2000;
  Noise noise(97);
  Samples out = Silence(kLength);
  Svf wash;
  wash.Tune(1500, 0.5);
  double busy = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    if (i % 64 == 0) busy = CrowdBusyness(ToSeconds(i));
    out[i] = static_cast<float>(0.12 * busy) * wash.Step(noise.Bipolar()).band;
  }
  // Claps of the same hands share one filter pass: the filter is linear, so this is the same as
  // filtering each clap alone, at a fraction of the cost.
  std::array<Samples, kHands.size()> excitation;
  excitation.fill(Silence(kLength));
  for (int c = 0; c < kTries; ++c) {
    const double t = noise.Between(0, kLength - 0.03);
    const double crowd = CrowdBusyness(t);
    Samples& hands = excitation[c % kHands.size()];
    if (noise.Between(0, 1) < crowd) AddClap(hands, noise, t, noise.Between(0.3, 1.0) * (0.5 + 0.5 * crowd));
  }
  std::array<Svf, kHands.size()> resonance;
  for (std::size_t h = 0; h < kHands.size(); ++h) resonance[h].Tune(kHands[h].centreHz, kHands[h].q);
  // All hands in one pass, so the filters' independent chains run side by side.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t h = 0; h < kHands.size(); ++h) out[i] += resonance[h].Step(excitation[h][i]).band;
  return Finish(std::move(out), 0.01, 0.3);
}

// A low boom falling in pitch under rumbling noise whose brightness closes down quickly; nothing
// sharp, so it reads as cartoon rather than danger.
engine::Clip Explosion() {
  constexpr double kLength = 1.0;
  Noise noise(109);
  Samples out = Silence(kLength);
  Svf blast, rumble;
  rumble.Tune(130, 0.8);
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = ToSeconds(i);
    if (i % 16 == 0) blast.Tune(150 + 2300 * std::exp(-t / 0.12), 0.7);
    const double rise = std::min(1.0, t / 0.006);
    const float white = noise.Bipolar();
    const double crack = blast.Step(white).low * std::exp(-t / 0.22);
    const double roll = rumble.Step(white).low * std::exp(-t / 0.38);
    phase += kTwoPi * (38 + 70 * std::exp(-t / 0.12)) / kSampleRate;
    const double boom = std::sin(phase) * std::exp(-t / 0.2);
    out[i] = static_cast<float>(rise * (0.8 * crack + 2.2 * roll + 0.6 * boom));
  }
  return Finish(std::move(out), 0.002, 0.2);
}

}  // namespace art::recipes
