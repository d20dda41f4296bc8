#pragma once
// Sound through SDL's own audio: one device opened for 32-bit float stereo (SDL converts for the
// hardware when it needs another format), whose callback mixes the clips that are playing. Every
// clip of the source is synthesized and brought to the device's rate once, on a thread of its own
// started with the device, so that the first frame need not wait for it; the first sound played
// waits for the rest if they are not ready yet (they are long before a player can reach one).
// Without a sound device the game plays on in silence after one log line.

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_mixer.h"
#include "engine/clip.h"
#include "engine/log.h"

namespace engine::sdl {

class SdlAudio : public AudioOutput {
 public:
  SdlAudio(const ClipSource& clips, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Open() const { return device_ != 0; }
  bool Has(std::string_view clip);
  // Plays the clip once from its start; `volume` from 0 to 1. Unknown names play nothing.
  void Play(std::string_view clip, float volume) override;
  // Holds every clip where it is, or lets them go on from there.
  void SetPaused(bool paused) override;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  // Mono samples at the device's rate by clip name, made off the main thread.
  using Converted = std::map<std::string, Samples, std::less<>>;
  static Converted Convert(const ClipSource& clips, int frequency);
  static void Fill(void* self, Uint8* stream, int bytes);
  // Takes the converted clips once they are there (waiting for them if need be).
  void Collect();

  bool subsystemReady_ = false;
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 0;
  bool held_ = false;  // the device's lock is held: playback waits, where it was
  AudioMixer mixer_;   // used by the device's thread, and by this one under the device's lock
  std::future<Converted> converting_;
  Converted clips_;
};

}  // namespace engine::sdl
