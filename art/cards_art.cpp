#include "art/catalog.h"

namespace art {

void AddCardArt(Catalog&) {}

}  // namespace art
