/*
 * Builds sounds by summing voices into a buffer of fixed length. A caller gets its buffer from
 * Silence, lets the Add functions mix into it at start times in seconds, and hands it to Finish,
 * which returns the clip. The Add functions never resize the buffer, so a sound running past its
 * end is cut off there. Amplitudes matter only relative to each other, because Finish rescales the
 * whole mix.
 */
#include "art/sounds_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A partial this far below its start level can no longer be heard against the rest of the clip.
constexpr double kInaudible = 1e-4;

// Gain of an exponential fall that loses 60 dB over `ringSeconds`, per sample.
double FallPerSample(double ringSeconds) {
  // A ring of 0.3 s spans 13230 samples, giving a factor of about 0.99948. The floor on the ring
  // time keeps a zero from dividing.
  return std::exp(std::log(0.001) / (std::max(ringSeconds, 1e-4) * kSampleRate));
}

// The correction that removes the aliasing step of a naive saw at its wrap.
double PolyBlep(double phase, double step) {
  // Just after the wrap this nears -1 and just before it nears 1. Subtracted from a saw that jumps
  // from 1 to -1, it brings both sides to 0, so the jump becomes a short curve one step wide on
  // either side.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// The loudness of a brass note `t` seconds in: a quick blat, a settle to sustain and a release.
double BrassSwell(double t, double length) {
  constexpr double kAttack = 0.03, kSettle = 0.12, kRelease = 0.05, kSustain = 0.78;
  // The sine reaches 1 exactly where the settling curve starts from 1, so the two pieces join
  // without a click.
  double level = t < kAttack ? std::sin(0.5 * std::numbers::pi * t / kAttack)
                             : kSustain + (1 - kSustain) * std::exp(-3 * (t - kAttack) / kSettle);
  // The release scales whatever level the note has reached, so a note shorter than the settle
  // still fades smoothly to 0.
  if (t > length) level *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (t - length) / kRelease));
  return level;
}

// Rings up to a handful of decaying sines side by side: each is a rotating, shrinking phasor, so
// one complex multiply per sample makes it, and the independent phasors run in parallel.
void RingModes(Samples& out, double start, double freq, double amp, std::span<const Mode> modes,
               double attackSeconds) {
  constexpr std::size_t kLanes = 8;
  const int begin = std::max(0, ToIndex(start));
  const int attack = std::max(1, ToIndex(attackSeconds));
  for (std::size_t first = 0; first < modes.size(); first += kLanes) {
    std::array<double, kLanes> re{}, im{}, turnCos{}, turnSin{}, gain{};
    int length = 0;
    for (std::size_t lane = 0; lane < kLanes && first + lane < modes.size(); ++lane) {
      const Mode& mode = modes[first + lane];
      const double modeHz = freq * mode.ratio;
      // A skipped mode leaves its lane at zero gain, adding nothing to the sum. The limit is 19845
      // Hz.
      if (modeHz <= 0 || modeHz > 0.45 * kSampleRate) continue;
      const double fall = FallPerSample(mode.ring);
      turnCos[lane] = fall * std::cos(kTwoPi * modeHz / kSampleRate);
      turnSin[lane] = fall * std::sin(kTwoPi * modeHz / kSampleRate);
      // With the imaginary part at 0, the output, which is read from that part, starts as a sine
      // at zero.
      re[lane] = 1;
      gain[lane] = amp * mode.amp;
      // The batch runs as long as its slowest mode. The cut lies 80 dB down against the ring's 60,
      // so a ring of 0.3 s is computed for 0.4 s.
      length = std::max(length, static_cast<int>(std::ceil(std::log(kInaudible) / std::log(fall))));
    }
    const int end = std::min(static_cast<int>(out.size()), begin + length);
    for (int i = begin; i < end; ++i) {
      double sum = 0;
      for (std::size_t lane = 0; lane < kLanes; ++lane) {
        sum += gain[lane] * im[lane];
        // The next line still needs the old real part, hence the temporary.
        const double nextRe = re[lane] * turnCos[lane] - im[lane] * turnSin[lane];
        im[lane] = re[lane] * turnSin[lane] + im[lane] * turnCos[lane];
        re[lane] = nextRe;
      }
      const int age = i - begin;
      out[i] += static_cast<float>(age < attack ? sum * age / attack : sum);
    }
  }
}

}  // namespace

// Each call advances the noise by one step, so adding or removing a draw changes every later one
// from the same generator.
double Noise::Between(double lo, double hi) { return lo + (hi - lo) * 0.5 * (Bipolar() + 1.f); }

Samples Silence(double seconds) {
  return Samples(static_cast<std::size_t>(std::max(0, ToIndex(seconds))), 0.f);
}

int ToIndex(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double ToSeconds(int index) { return static_cast<double>(index) / kSampleRate; }

double NoteHz(int midiNote) { return 440.0 * std::exp2((midiNote - 69) / 12.0); }

void AddPartial(Samples& out, double start, double freq, double amp, double ringSeconds,
                double attackSeconds) {
  // Ratio and amplitude of 1 pass the caller's frequency and level through unscaled.
  const Mode alone{1, 1, ringSeconds};
  RingModes(out, start, freq, amp, {&alone, 1}, attackSeconds);
}

void AddStrike(Samples& out, double start, double freq, double amp, std::span<const Mode> modes) {
  RingModes(out, start, freq, amp, modes, 0.0006);
}

void AddNoiseBurst(Samples& out, Noise& noise, double start, double length, double amp, double decay,
                   double cutoffHz) {
  const int begin = std::max(0, ToIndex(start));
  const int end = std::min(static_cast<int>(out.size()), begin + ToIndex(length));
  // Here `decay` is the time to fall to 1/e, not the 60 dB time that modes use.
  const double fall = std::exp(-1.0 / (decay * kSampleRate));
  Svf filter;
  filter.Tune(cutoffHz, 0.7);
  double level = amp;
  for (int i = begin; i < end; ++i, level *= fall)
    out[i] += static_cast<float>(level) * filter.Step(noise.Bipolar()).low;
}

void Svf::Tune(double cutoffHz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff must stay
  // under it.
  const double cutoff = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
  // Only coefficients change here; the filter's memory is kept, which lets a caller retune in the
  // middle of a sound.
  k_ = 1 / std::max(q, 0.05);
  a1_ = 1 / (1 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

void AddBrass(Samples& out, const Note& note) {
  constexpr double kRelease = 0.05, kDetune = 0.003;
  constexpr int kBlock = 16;  // samples between control updates (swell, vibrato, filter)
  const int begin = std::max(0, ToIndex(note.start));
  const int end = std::min(static_cast<int>(out.size()), begin + ToIndex(note.length + kRelease));
  const auto pitchAt = [&](double t) {
    // Vibrato is absent for the first 0.25 s and reaches its full 0.4% at 0.55 s; at 0.4 s it is
    // 0.2%. Short notes therefore stay straight.
    const double vibratoDepth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    return note.freq * (1 + vibratoDepth * std::sin(kTwoPi * 5.5 * t));
  };
  Svf filter;
  // Different starting phases keep the two saws from wrapping together at the onset.
  double phaseA = 0, phaseB = 0.37;
  double swell = BrassSwell(0, note.length), freq = pitchAt(0);
  for (int block = begin; block < end; block += kBlock) {
    // Control values move in straight lines across a block, so the swell never steps.
    const double blockEnd = ToSeconds(block + kBlock - begin);
    const double nextSwell = BrassSwell(blockEnd, note.length), nextFreq = pitchAt(blockEnd);
    // At full swell a 440 Hz note opens the filter to 3168 Hz, and at the sustain level of 0.78 to
    // about 2587 Hz.
    filter.Tune(std::min(8000.0, note.freq * (1.2 + 6 * swell)), 0.9);
    const int stop = std::min(end, block + kBlock);
    for (int i = block; i < stop; ++i) {
      const double along = static_cast<double>(i - block) / kBlock;
      const double level = swell + (nextSwell - swell) * along;
      const double pitch = freq + (nextFreq - freq) * along;
      const double stepA = pitch * (1 + kDetune) / kSampleRate;
      const double stepB = pitch * (1 - kDetune) / kSampleRate;
      phaseA += stepA;
      phaseB += stepB;
      // Subtracting 1 rather than resetting to 0 keeps the overshoot, which holds the pitch true
      // and tells PolyBlep where within the sample the wrap fell.
      if (phaseA >= 1) phaseA -= 1;
      if (phaseB >= 1) phaseB -= 1;
      const double saws =
          (2 * phaseA - 1 - PolyBlep(phaseA, stepA)) + (2 * phaseB - 1 - PolyBlep(phaseB, stepB));
      out[i] += static_cast<float>(note.amp * level * filter.Step(static_cast<float>(0.5 * saws)).low);
    }
    swell = nextSwell;
    freq = nextFreq;
  }
}

engine::Clip Finish(Samples samples, double fadeInSeconds, double fadeOutSeconds, float peak) {
  const int size = static_cast<int>(samples.size());
  // DC blocker: a one-pole highpass near 15 Hz.
  const double pole = 1 - kTwoPi * 15 / kSampleRate;
  // The filter runs before the fades so that they have the last word: the first and last samples
  // end up exactly 0.
  double previousIn = 0, previousOut = 0;
  for (float& s : samples) {
    const double out = s - previousIn + pole * previousOut;
    previousIn = s;
    previousOut = out;
    s = static_cast<float>(out);
  }
  const int fadeIn = std::min(size, std::max(1, ToIndex(fadeInSeconds)));
  // The ramp counts back from the last sample and divides by one less than its length, so it spans
  // 0 to 1 inclusive; the guard on the divisor covers a one-sample buffer.
  const int fadeOut = std::min(size, std::max(2, ToIndex(fadeOutSeconds)));
  for (int i = 0; i < fadeIn; ++i)
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
  for (int i = 0; i < fadeOut; ++i)
    samples[size - 1 - i] *=
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / std::max(1, fadeOut - 1)));
  // The peak is measured last because the filter and the fades both alter it. Quiet mixes are
  // raised as well as loud ones lowered, and an all-zero buffer skips the division.
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
  return engine::Clip{kSampleRate, std::move(samples)};
}

}  // namespace art::synth
