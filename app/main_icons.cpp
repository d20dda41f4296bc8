// pisti-icons: paints the application icon into a desktop icon theme folder. The build runs it so
// that the installed icons come from the game's own art code.

#include <cstdio>
#include <filesystem>
#include <string>

#include "art/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pisti-icons DIR NAME\n  writes DIR/hicolor/<size>/apps/NAME.png (and .svg)\n");
    return 2;
  }
  const auto failed = art::WriteIconTheme(argv[1], argv[2]);
  for (const auto& file : failed) std::fprintf(stderr, "pisti-icons: could not write %s\n", file.c_str());
  return failed.empty() ? 0 : 1;
}
