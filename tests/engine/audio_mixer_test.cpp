// The mixer of the window's sound: clips start from their beginning at their volume, overlap by
// summing on every channel, end by themselves, and never leave the device's range.

#include "engine/audio_mixer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "engine/clip.h"
#include "engine/sdl/sdl_audio.h"

namespace engine {
namespace {

std::shared_ptr<const std::vector<float>> Constant(float value, std::size_t count) {
  return std::make_shared<const std::vector<float>>(count, value);
}

TEST(AudioMixer, ClipsSumOnEveryChannelAtTheirVolumeAndEndByThemselves) {
  AudioMixer mixer;
  mixer.Play(Constant(0.5f, 3), 0.5f);
  mixer.Play(Constant(-0.2f, 5), 1.f);
  std::vector<float> out(4 * 2, 9.f);
  mixer.Mix(out.data(), 4, 2);
  const std::vector<float> first = {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, -0.2f, -0.2f};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], first[i], 1e-6) << i;
  EXPECT_EQ(mixer.Playing(), 1u) << "the short clip has ended";
  mixer.Mix(out.data(), 4, 2);
  const std::vector<float> second = {-0.2f, -0.2f, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], second[i], 1e-6) << i;
  EXPECT_EQ(mixer.Playing(), 0u);
}

TEST(AudioMixer, LoudOverlapsAreHeldAtFullScaleAndBadVolumesPlayNothing) {
  AudioMixer mixer;
  for (int i = 0; i < 3; ++i) mixer.Play(Constant(0.6f, 2), 1.f);
  mixer.Play(Constant(-1.f, 2), 1.f);
  mixer.Play(Constant(-1.f, 2), 1.f);
  mixer.Play(Constant(-1.f, 2), 1.f);
  mixer.Play(Constant(-1.f, 2), 1.f);
  std::vector<float> out(2);
  mixer.Mix(out.data(), 2, 1);
  EXPECT_FLOAT_EQ(out[0], -1.f) << "1.8 - 4 is held at -1";
  for (const float volume : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
    mixer.Play(Constant(1.f, 2), volume);
    EXPECT_EQ(mixer.Playing(), 0u) << volume;
  }
  mixer.Play(Constant(1.f, 2), 7.f);
  mixer.Mix(out.data(), 2, 1);
  EXPECT_FLOAT_EQ(out[0], 1.f) << "a volume over 1 plays at 1";
  mixer.Play(nullptr, 1.f);
  mixer.Play(Constant(1.f, 0), 1.f);
  EXPECT_EQ(mixer.Playing(), 0u);
}

TEST(AudioMixer, AClipBeyondTheVoicesTakesThePlaceOfTheOldest) {
  AudioMixer mixer;
  mixer.Play(Constant(0.01f, 100), 1.f);  // the oldest, to be dropped
  for (std::size_t i = 1; i < AudioMixer::kVoices; ++i) mixer.Play(Constant(0.f, 100), 1.f);
  EXPECT_EQ(mixer.Playing(), AudioMixer::kVoices);
  mixer.Play(Constant(0.5f, 100), 1.f);
  EXPECT_EQ(mixer.Playing(), AudioMixer::kVoices);
  float out = 0;
  mixer.Mix(&out, 1, 1);
  EXPECT_FLOAT_EQ(out, 0.5f);
}

// Two named clips: a steady half-scale tone and a silent one.
class TwoClips : public ClipSource {
 public:
  std::vector<std::string> Names() const override { return {"steady", "other"}; }
  Clip Synthesize(std::string_view name) const override {
    Clip clip;
    clip.sampleRate = name == "steady" ? 44100 : 22050;
    clip.samples.assign(name == "steady" ? 4410 : 100, name == "steady" ? 0.5f : 0.f);
    return clip;
  }
};

// SDL's disk driver writes what the device plays to a file: the clip comes out there at its volume,
// on both channels.
TEST(SdlAudio, PlaysThroughSdlsOwnDeviceAtTheClipsVolume) {
  const std::string file = ::testing::TempDir() + "pisti_audio_" + std::to_string(::getpid()) + ".raw";
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string previous = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  {
    TwoClips clips;
    Log log;
    sdl::SdlAudio audio(clips, log);
    ASSERT_TRUE(audio.Open()) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(audio.Has("steady"));
    EXPECT_TRUE(audio.Has("other")) << "a clip at another rate is brought to the device's";
    EXPECT_FALSE(audio.Has("missing"));
    audio.Play("steady", 0.5f);
    audio.Play("missing", 1.f);
    // The disk driver writes as fast as its delay lets it; wait until a second of sound is out.
    for (int i = 0; i < 500 && std::filesystem::exists(file) && std::filesystem::file_size(file) < 44100 * 8; ++i)
      SDL_Delay(10);
  }
  SDL_setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s = 0;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  std::filesystem::remove(file);
  ASSERT_GE(samples.size(), 4410u * 2);
  std::size_t loud = 0;
  float highest = 0;
  for (const float v : samples) {
    highest = std::max(highest, v);
    if (std::abs(v - 0.25f) < 1e-6f) ++loud;
  }
  EXPECT_FLOAT_EQ(highest, 0.25f) << "half a half-scale tone";
  EXPECT_EQ(loud, 4410u * 2) << "every sample of the clip, on both channels, once";
}

}  // namespace
}  // namespace engine
