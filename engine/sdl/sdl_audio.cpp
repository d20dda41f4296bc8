#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/sdl_handles.h"

namespace engine::sdl {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 16;  // sounds that may overlap
}  // namespace

SdlAudio::SdlAudio(const ClipSource& clips, Log& log) {
  subsystemReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystemReady_) {
    log.Info(std::string("Sound is off: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    log.Info(std::string("Sound is off: ") + Mix_GetError());
    return;
  }
  open_ = true;
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kMixingChannels);
  for (const std::string& name : clips.Names()) Load(name, clips.Synthesize(name));
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    sounds_.clear();
    Mix_CloseAudio();
  }
  if (subsystemReady_) ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

void SdlAudio::Load(const std::string& name, const Clip& clip) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return;
  std::vector<float> mono(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), mono.begin(),
                 [](float s) { return std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f; });
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_),
                        frequency_) < 0) {
    return;
  }
  const int bytes = static_cast<int>(mono.size() * sizeof(float));
  Sound sound;
  sound.pcm.resize(static_cast<std::size_t>(bytes) * std::max(1, convert.len_mult));
  std::memcpy(sound.pcm.data(), mono.data(), static_cast<std::size_t>(bytes));
  convert.buf = sound.pcm.data();
  convert.len = bytes;
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) return;
  sound.pcm.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : bytes));
  sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
  if (sound.chunk) sounds_.insert_or_assign(name, std::move(sound));
}

void SdlAudio::Play(std::string_view clip, float volume) {
  if (!open_) return;
  const auto it = sounds_.find(clip);
  if (it == sounds_.end()) return;
  // The volume is set before the channel starts, so no sample plays louder than asked.
  int channel = -1;
  for (int i = 0; i < kMixingChannels && channel < 0; ++i) {
    if (!Mix_Playing(i)) channel = i;
  }
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, it->second.chunk, 0);
}

void SdlAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine::sdl
