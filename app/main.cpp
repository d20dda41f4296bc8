// One executable for both programs: the game, and the simulator when started as `pisti-sim`.

#include "app/mains.h"

int main(int argc, char** argv) {
  return argc > 0 && app::StartedAsSimulator(argv[0]) ? app::SimMain(argc, argv) : app::GameMain(argc, argv);
}
