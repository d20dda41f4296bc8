#pragma once
// Sound clips as synthesized samples, and where they come from.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mono samples from -1 to 1.
struct Clip {
  int sampleRate = 44100;
  std::vector<float> samples;
  float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

class ClipSource {
 public:
  virtual ~ClipSource() = default;
  virtual std::vector<std::string> Names() const = 0;
  // The clip of that name; an empty clip for an unknown name.
  virtual Clip Synthesize(std::string_view name) const = 0;
};

}  // namespace engine
