#pragma once
// The two programs are one executable: `pisti-sim` is a link to `pisti`, and the name it was
// started by chooses which of them runs.

#include <string_view>

namespace app {

int GameMain(int argc, char** argv);
int SimMain(int argc, char** argv);

// Whether a program started as `argv0` (a path or a bare name) is the simulator.
bool StartedAsSimulator(std::string_view argv0);

}  // namespace app
