#include "art/catalog.h"

namespace art {

void AddSceneArt(Catalog&) {}

}  // namespace art
