#pragma once
// Every sound clip of the game, synthesized from code.

#include "engine/clip.h"

namespace art {

class SoundBook : public engine::ClipSource {
 public:
  std::vector<std::string> Names() const override;
  engine::Clip Synthesize(std::string_view name) const override;
};

}  // namespace art
