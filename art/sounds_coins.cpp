// Coins: a single clink, a handful thrown onto the table, and a pile swept together.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/sounds_recipes.h"
#include "art/sounds_synth.h"

namespace art::recipes {

using namespace synth;

namespace {

// The rings of a small metal disc: inharmonic, the upper ones dying first.
constexpr std::array<Mode, 6> kCoinModes{{
    {1.00, 1.00, 0.30},
    {1.47, 0.55, 0.24},
    {2.09, 0.40, 0.18},
    {2.56, 0.30, 0.14},
    {3.41, 0.16, 0.09},
    {4.22, 0.08, 0.06},
}};

// One coin hitting something: a tiny metallic tick and the disc's rings. Where the coin is struck
// changes which rings speak, so each hit draws its own mix; `ring` scales how long they last.
void AddCoinHit(Samples& out, Noise& noise, double start, double freq, double amp, double ring = 1) {
  std::array<Mode, kCoinModes.size()> modes = kCoinModes;
  for (Mode& mode : modes) {
    mode.amp *= noise.Between(0.4, 1.0);
    mode.ring *= ring;
  }
  AddStrike(out, start, freq, amp, modes);
  AddNoiseBurst(out, noise, start, 0.004, 0.25 * amp, 0.0007, 7000);
}

// A coin dropped on the table: it hits, bounces ever lower and quicker, and comes to rest.
void AddBouncingCoin(Samples& out, Noise& noise, double start, double freq, double amp, int bounces) {
  double t = start, gap = noise.Between(0.07, 0.11), level = amp;
  for (int b = 0; b <= bounces; ++b) {
    AddCoinHit(out, noise, t, freq * noise.Between(0.995, 1.005), level, b == bounces ? 1.0 : 0.6);
    t += gap;
    gap *= noise.Between(0.55, 0.7);
    level *= noise.Between(0.45, 0.6);
  }
}

}  // namespace

engine::Clip CoinSolo() {
  Noise noise(41);
  Samples out = Silence(0.3);
  AddCoinHit(out, noise, 0.001, 2350, 1.0);
  AddCoinHit(out, noise, 0.012, 2350, 0.25, 0.5);  // the quick rebound that makes it a clink
  return Finish(std::move(out), 0.0005, 0.06);
}

// A handful lands in a spread of hits with a soft thud from the table; the last coin spins out.
engine::Clip CoinsThrown() {
  constexpr double kLength = 0.85;
  constexpr int kCoins = 7;
  Noise noise(53);
  Samples out = Silence(kLength);
  AddNoiseBurst(out, noise, 0.0, 0.08, 0.5, 0.02, 400);
  for (int c = 0; c < kCoins; ++c) {
    const double start = 0.002 + 0.09 * c / kCoins + noise.Between(0, 0.02);
    AddBouncingCoin(out, noise, start, noise.Between(2000, 3300), noise.Between(0.45, 0.8), 3);
  }
  // The spinning coin: hits that grow quicker and quieter until it lies flat.
  double t = 0.28, gap = 0.06, level = 0.35;
  while (t < kLength - 0.15 && gap > 0.008) {
    AddCoinHit(out, noise, t, 2700, level, 0.5);
    t += gap;
    gap *= 0.82;
    level *= 0.9;
  }
  return Finish(std::move(out), 0.0005, 0.12);
}

// Coins slid across the felt into a pile: a soft sweep of noise and a cascade of clinks that
// thickens, rises a little in pitch as the pile grows, and settles.
engine::Clip CoinsGathering() {
  constexpr double kLength = 1.0;
  constexpr int kClinks = 30;
  Noise noise(67);
  Samples out = Silence(kLength);
  Svf slide;
  slide.Tune(3200, 0.6);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double x = ToSeconds(i) / 0.8;
    const double hump = x < 1 ? std::sin(std::numbers::pi * x) : 0;
    out[i] = static_cast<float>(0.15 * hump * slide.Step(noise.Bipolar()).band);
  }
  for (int c = 0; c < kClinks; ++c) {
    // The spacing tightens towards the end, as more coins meet.
    const double x = std::pow(static_cast<double>(c) / kClinks, 0.8);
    const double start = 0.004 + 0.72 * x + noise.Between(0, 0.015);
    const double freq = noise.Between(2300, 3600) * (1 + 0.12 * x);
    AddCoinHit(out, noise, start, freq, noise.Between(0.25, 0.6), 0.45);
  }
  AddCoinHit(out, noise, 0.76, 2500, 0.7, 0.8);  // the pile settles
  return Finish(std::move(out), 0.002, 0.12);
}

}  // namespace art::recipes
