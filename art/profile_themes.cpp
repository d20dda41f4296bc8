#include "art/profile_art.h"

namespace art::profile {

void AddBoardThemeArt(Catalog&) {}

}  // namespace art::profile
