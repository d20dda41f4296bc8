/*
 * Voices wait in start order in one list: Play appends to it, and Mix adds each voice's next
 * stretch to the output, then drops those that have run out.
 */
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Play(std::shared_ptr<const std::vector<float>> samples, float volume) {
  if (!samples || samples->empty()) return;
  // std::clamp would let a NaN through, so a volume that is not finite counts as silence and
  // starts nothing.
  const float gain = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
  if (gain == 0) return;
  if (voices_.size() >= kVoices) voices_.erase(voices_.begin());
  voices_.push_back({std::move(samples), 0, gain});
}

void AudioMixer::Mix(float* out, std::size_t frames, int channels) {
  const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
  std::fill(out, out + frames * width, 0.f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    // The subtraction cannot wrap, since empty clips never get in and finished ones are erased
    // below. With 100 samples left and 512 frames asked, 100 are added.
    const std::size_t count = std::min(frames, samples.size() - voice.next);
    for (std::size_t i = 0; i < count; ++i) {
      const float s = samples[voice.next + i] * voice.gain;
      for (std::size_t c = 0; c < width; ++c) out[i * width + c] += s;
    }
    voice.next += count;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.next >= v.samples->size(); });
  // Loud moments that overlap are held at full scale rather than wrapped by the device.
  for (std::size_t i = 0; i < frames * width; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
