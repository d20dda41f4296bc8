#include "art/profile_art.h"

namespace art::profile {

void AddSettingButtonArt(Catalog&) {}

}  // namespace art::profile
