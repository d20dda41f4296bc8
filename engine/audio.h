#pragma once
// Sound output: play a clip once at a volume. Backends without a sound device have none.

#include <string>
#include <string_view>

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(std::string_view clip, float volume) = 0;
  // Holds every playing clip where it is, or lets them go on from there.
  virtual void SetPaused(bool) {}
};

// A clip the game asked for, kept for tests.
struct PlayedSound {
  double time;
  std::string clip;
  float volume;
};

}  // namespace engine
