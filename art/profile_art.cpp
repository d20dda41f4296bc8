#include "art/catalog.h"

namespace art {

void AddProfileArt(Catalog&) {}

}  // namespace art
