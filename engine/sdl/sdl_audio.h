#pragma once
// Sound through SDL_mixer. Every clip of the source is synthesized and converted to the device's
// format once, on a thread of its own started with the device, so that the first frame need not
// wait for it; the first sound played waits for the rest if they are not ready yet (they are long
// before a player can reach one). Without a sound device the game plays on in silence after one
// log line.

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/clip.h"
#include "engine/log.h"

namespace engine::sdl {

class SdlAudio : public AudioOutput {
 public:
  SdlAudio(const ClipSource& clips, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Open() const { return open_; }
  bool Has(std::string_view clip);
  // Plays the clip once on a free channel; `volume` from 0 to 1. Unknown names play nothing.
  void Play(std::string_view clip, float volume) override;
  // Holds every channel where it is, or lets them go on from there.
  void SetPaused(bool paused) override;

 private:
  struct Sound {
    std::vector<std::uint8_t> pcm;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  // Converted samples by clip name, made off the main thread.
  using Converted = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
  static Converted Convert(const ClipSource& clips, int frequency, Uint16 format, int channels);
  // Takes the converted clips once they are there (waiting for them if need be).
  void Collect();

  bool subsystemReady_ = false;
  bool open_ = false;
  SDL_AudioDeviceID device_ = 0;
  bool held_ = false;  // the device's lock is held: playback waits, where it was
  int frequency_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
  std::future<Converted> converting_;
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine::sdl
