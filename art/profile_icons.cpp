#include "art/profile_art.h"

namespace art::profile {

void AddSettingIconArt(Catalog&) {}

}  // namespace art::profile
