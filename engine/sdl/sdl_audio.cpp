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

// SDL_mixer does not say which device it opened; it is the one playing. Numbers start at 2 (1
// stands for SDL's old single device).
SDL_AudioDeviceID PlayingDevice() {
  for (SDL_AudioDeviceID id = 2; id < 64; ++id) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  }
  return 0;
}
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
  device_ = PlayingDevice();
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kMixingChannels);
  // The clip source is pure and outlives the sound: the thread only reads it.
  converting_ = std::async(std::launch::async, Convert, std::cref(clips), frequency_, format_, channels_);
}

SdlAudio::~SdlAudio() {
  if (converting_.valid()) converting_.wait();
  if (open_) {
    // Closing joins the device's thread, which must not be left waiting for a lock held here.
    if (held_) SDL_UnlockAudioDevice(device_);
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    sounds_.clear();
    Mix_CloseAudio();
  }
  if (subsystemReady_) ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

namespace {

// The clip as the device plays it; empty when it cannot be converted.
std::vector<std::uint8_t> ToDevice(const Clip& clip, int frequency, Uint16 format, int channels) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return {};
  std::vector<float> mono(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), mono.begin(),
                 [](float s) { return std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f; });
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels), frequency) <
      0) {
    return {};
  }
  const int bytes = static_cast<int>(mono.size() * sizeof(float));
  std::vector<std::uint8_t> pcm(static_cast<std::size_t>(bytes) * std::max(1, convert.len_mult));
  std::memcpy(pcm.data(), mono.data(), static_cast<std::size_t>(bytes));
  convert.buf = pcm.data();
  convert.len = bytes;
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) return {};
  pcm.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : bytes));
  return pcm;
}

}  // namespace

SdlAudio::Converted SdlAudio::Convert(const ClipSource& clips, int frequency, Uint16 format, int channels) {
  Converted converted;
  for (const std::string& name : clips.Names()) {
    std::vector<std::uint8_t> pcm = ToDevice(clips.Synthesize(name), frequency, format, channels);
    if (!pcm.empty()) converted.insert_or_assign(name, std::move(pcm));
  }
  return converted;
}

void SdlAudio::Collect() {
  if (!converting_.valid()) return;
  for (auto& [name, pcm] : converting_.get()) {
    Sound sound;
    sound.pcm = std::move(pcm);
    sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(sound.pcm.size()));
    if (sound.chunk) sounds_.insert_or_assign(name, std::move(sound));
  }
}

bool SdlAudio::Has(std::string_view clip) {
  Collect();
  return sounds_.find(clip) != sounds_.end();
}

void SdlAudio::Play(std::string_view clip, float volume) {
  if (!open_) return;
  Collect();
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
  if (paused == held_ || device_ == 0) return;
  // The channels keep their places. Holding the device's lock keeps its thread waiting for it, so
  // sound costs no CPU at all while the window is away (a paused device would still stream silence).
  if (paused) {
    Mix_Pause(-1);
    SDL_LockAudioDevice(device_);
  } else {
    SDL_UnlockAudioDevice(device_);
    Mix_Resume(-1);
  }
  held_ = paused;
}

}  // namespace engine::sdl
