#pragma once
// The engine the game runs on: the clock, the current screen and its frame, input, sound, and the
// platform services (random source, log, preferences, resources, device facts, files).

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/keys.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/screen.h"

namespace engine {

struct EngineServices {
  PreferenceStore& prefs;
  Log& log;
  const SpriteSource* sprites = nullptr;
  DeviceFacts device;
  std::uint64_t seed = 1;
};

class Engine {
 public:
  using Builder = std::function<void(Screen&)>;

  explicit Engine(EngineServices services);
  ~Engine();

  Random& GetRandom() { return random_; }
  Log& GetLog() { return log_; }
  PreferenceStore& Prefs() { return prefs_; }
  const Resources& GetResources() const { return resources_; }
  const DeviceFacts& Device() const { return device_; }
  const Files& GetFiles() const { return files_; }

  // ---- time ----
  double Time() const { return time_; }
  long long Frame() const { return frame_; }
  // One frame: input, tweens, routines, destruction of removed nodes, then a pending screen load.
  void Step(float dt);
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int TargetFrameRate() const { return targetFrameRate_; }
  // Holds the game's clock where it is, or lets it run on: while held, frames still come and take
  // input, but game time, tweens, waits and sounds stand still, as while the window is minimised.
  // A new screen lets the clock run again.
  void HoldClock(bool held);
  bool ClockHeld() const { return clockHeld_; }
  // Whether the next frame must come at once (animations or per-frame routines are running).
  bool Busy() const;
  // Game time at which the next routine is due, when not busy.
  double NextWakeTime() const;

  // ---- screens ----
  void RegisterScreen(std::string name, Builder builder);
  // Takes effect at the end of the current frame (or at once before the first frame).
  void LoadScreen(std::string name);
  Screen* Current() { return current_.get(); }
  const std::string& CurrentName() const;
  bool HasScreen(std::string_view name) const { return builders_.count(std::string(name)) > 0; }
  // The program ends: the current screen's controllers finish what must not be lost. Once only.
  void Close();
  // How many screens have been loaded so far: a new value means a new screen.
  unsigned long long ScreensLoaded() const { return screensLoaded_; }
  // Called after each screen change with the new screen's name.
  void OnScreenLoaded(std::function<void(Screen&)> hook) { screenLoadedHooks_.push_back(std::move(hook)); }

  // ---- input ----
  // A touch at a world position; delivered at the start of the next frame.
  void Tap(Vec2 world);
  // A touch straight onto the topmost active node of that name that takes touches.
  void TapNode(std::string name);
  // A key press; delivered at the start of the next frame, in turn with touches, to the screen's
  // key handler.
  void PressKey(Key key);
  // A held pointer moved from `from` to `to`: the list under `from` follows it. Delivered with the
  // touches, in turn.
  void Drag(Vec2 from, Vec2 to);
  // The wheel turned `notches` over `world`, positive away from the player (back up a list).
  void Wheel(Vec2 world, int notches);
  // The list a drag or the wheel at `world` moves: the topmost under it, unless a dimmer lies over it.
  Node* ScrollTarget(Vec2 world) const;
  void TypeText(std::string_view utf8);
  void Backspace();
  void ClearFocus() { focused_ = {}; }
  Node* Focused() const { return focused_.get(); }
  // The node a touch at `world` would reach; null when nothing takes it.
  Node* HitTest(Vec2 world) const;

  // ---- sound ----
  void PlaySound(std::string_view clip, float volume);
  void SetAudioOutput(AudioOutput* output) { audio_ = output; }
  // Holds every playing clip where it is (the window was minimised), or lets them go on.
  void SetSoundPaused(bool paused) {
    if (audio_) audio_->SetPaused(paused);
  }
  const std::deque<PlayedSound>& PlayedSounds() const { return played_; }

  // Bumped whenever something may look different (input, a frame that changed anything).
  unsigned long long Version() const { return version_; }

 private:
  void DeliverInput();
  void Deliver(Node& node);
  void SwitchScreen();

  PreferenceStore& prefs_;
  Log& log_;
  Resources resources_;
  DeviceFacts device_;
  Files files_;
  Random random_;
  double time_ = 0;
  long long frame_ = 0;
  int targetFrameRate_ = 60;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Screen> current_;
  std::string pendingScreen_;
  std::vector<std::function<void(Screen&)>> screenLoadedHooks_;
  struct PendingTouch {
    bool byName;
    Vec2 world;
    std::string name;
    std::optional<Key> key;  // a key press waiting its turn instead of a touch
    std::optional<ScrollInput> scroll;  // a drag or a turn of the wheel at `world`
  };
  std::deque<PendingTouch> touches_;
  NodeRef focused_;
  AudioOutput* audio_ = nullptr;
  std::deque<PlayedSound> played_;
  unsigned long long version_ = 0;
  unsigned long long screensLoaded_ = 0;
  bool closed_ = false;
  bool clockHeld_ = false;
};

}  // namespace engine
