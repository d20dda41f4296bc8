#pragma once
// What a backend offers the script interpreter and the app: let game time run, take a picture.

#include <filesystem>

#include "engine/keys.h"

namespace engine {

class Engine;

class Driver {
 public:
  virtual ~Driver() = default;
  virtual Engine& GetEngine() = 0;
  // Lets the game run for `seconds` of game time (headless: as fast as possible; window: in real time).
  virtual void Advance(double seconds) = 0;
  // The current frame as the player sees it, at reference size (1080x1920), as PNG.
  virtual bool Screenshot(const std::filesystem::path& file) = 0;
  // A key press as the window would receive it. The game gets it at the start of the next frame;
  // a window also answers its own keys (full screen).
  virtual void PressKey(Key key);
  // The person closed the window.
  virtual bool QuitRequested() const { return false; }
};

}  // namespace engine
