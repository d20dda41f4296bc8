#pragma once
// Sound through SDL_mixer. Every clip of the source is converted to the device's format once, at
// start; without a sound device the game plays on in silence after one log line.

#include <SDL_mixer.h>

#include <cstdint>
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
  bool Has(std::string_view clip) const { return sounds_.find(clip) != sounds_.end(); }
  // Plays the clip once on a free channel; `volume` from 0 to 1. Unknown names play nothing.
  void Play(std::string_view clip, float volume) override;
  // Holds every channel where it is, or lets them go on from there.
  void SetPaused(bool paused) override;

 private:
  struct Sound {
    std::vector<std::uint8_t> pcm;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  void Load(const std::string& name, const Clip& clip);

  bool subsystemReady_ = false;
  bool open_ = false;
  int frequency_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine::sdl
