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
}  // namespace

SdlAudio::SdlAudio(const ClipSource& clips, Log& log) {
  subsystemReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystemReady_) {
    log.Info(std::string("Sound is off: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudio::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: whatever the hardware takes, SDL converts this format to it.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log.Info(std::string("Sound is off: ") + SDL_GetError());
    return;
  }
  channels_ = have.channels;
  // The clip source is pure and outlives the sound: the thread only reads it.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A page without threads brings the clips to the device's rate when the first one plays.
  constexpr auto kWhen = std::launch::deferred;
#else
  constexpr auto kWhen = std::launch::async;
#endif
  converting_ = std::async(kWhen, Convert, std::cref(clips), have.freq);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (converting_.valid()) converting_.wait();
  if (device_ != 0) {
    // Closing joins the device's thread, which must not be left waiting for a lock held here.
    if (held_) SDL_UnlockAudioDevice(device_);
    SDL_CloseAudioDevice(device_);
  }
  if (subsystemReady_) ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(audio.channels_);
  audio.mixer_.Mix(reinterpret_cast<float*>(stream), frames, audio.channels_);
}

namespace {

// The clip as mono samples at the device's rate; empty when it cannot be converted.
std::vector<float> ToDevice(const Clip& clip, int frequency) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return {};
  std::vector<float> mono(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), mono.begin(),
                 [](float s) { return std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f; });
  if (clip.sampleRate == frequency) return mono;
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip.sampleRate, AUDIO_F32SYS, 1, frequency) < 0) return {};
  const int bytes = static_cast<int>(mono.size() * sizeof(float));
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytes) * std::max(1, convert.len_mult));
  std::memcpy(buffer.data(), mono.data(), static_cast<std::size_t>(bytes));
  convert.buf = buffer.data();
  convert.len = bytes;
  if (SDL_ConvertAudio(&convert) != 0) return {};
  std::vector<float> resampled(static_cast<std::size_t>(convert.len_cvt) / sizeof(float));
  std::memcpy(resampled.data(), buffer.data(), resampled.size() * sizeof(float));
  return resampled;
}

}  // namespace

SdlAudio::Converted SdlAudio::Convert(const ClipSource& clips, int frequency) {
  Converted converted;
  for (const std::string& name : clips.Names()) {
    std::vector<float> samples = ToDevice(clips.Synthesize(name), frequency);
    if (!samples.empty())
      converted.insert_or_assign(name, std::make_shared<const std::vector<float>>(std::move(samples)));
  }
  return converted;
}

void SdlAudio::Collect() {
  if (converting_.valid()) clips_ = converting_.get();
}

bool SdlAudio::Has(std::string_view clip) {
  Collect();
  return clips_.find(clip) != clips_.end();
}

void SdlAudio::Play(std::string_view clip, float volume) {
  if (device_ == 0) return;
  Collect();
  const auto it = clips_.find(clip);
  if (it == clips_.end()) return;
  // The device's thread mixes between its locks; the clip starts with its next buffer.
  SDL_LockAudioDevice(device_);
  mixer_.Play(it->second, volume);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::SetPaused(bool paused) {
  if (paused == held_ || device_ == 0) return;
  // The clips keep their places. Holding the device's lock keeps its thread waiting for it, so
  // sound costs no CPU at all while the window is away (a paused device would still stream silence).
  if (paused) {
    SDL_LockAudioDevice(device_);
  } else {
    SDL_UnlockAudioDevice(device_);
  }
  held_ = paused;
}

}  // namespace engine::sdl
