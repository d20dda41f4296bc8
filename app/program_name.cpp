/*
 * Tells the two programs apart by the exact text after argv0's last slash.
 */
#include "app/mains.h"

namespace app {

bool StartedAsSimulator(std::string_view argv0) {
  const std::size_t slash = argv0.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
  return name == "pisti-sim";
}

}  // namespace app
