#pragma once
// Mixes the clips that are playing into the samples a sound device asks for: each clip once from
// its start at its own volume, several at a time, summed and kept within range. Plain code with no
// device: the device's thread calls Mix while the game's thread starts clips, under the device's
// lock.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  // Clips that may sound at once; a further one takes the place of the one that started first.
  static constexpr std::size_t kVoices = 16;

  // Starts `samples` (mono, at the device's rate, from -1 to 1) from the beginning at `volume`
  // (0 to 1). The mixer keeps a share of the samples, so they may go before the clip has ended.
  void Play(std::shared_ptr<const std::vector<float>> samples, float volume);
  // Fills `frames` frames of `channels` interleaved samples: every clip playing, on every channel.
  void Mix(float* out, std::size_t frames, int channels);
  std::size_t Playing() const { return voices_.size(); }
  void Stop() { voices_.clear(); }

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    std::size_t next = 0;
    float gain = 1;
  };
  std::vector<Voice> voices_;  // oldest first
};

}  // namespace engine
