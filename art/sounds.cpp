#include "art/sounds.h"

namespace art {

std::vector<std::string> SoundBook::Names() const { return {}; }
engine::Clip SoundBook::Synthesize(std::string_view) const { return {}; }

}  // namespace art
