#pragma once
// A screen: its scene, its controllers (one per class), its routines and tweens. Everything ends
// together when another screen is loaded.

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/keys.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace engine {

class Engine;
class Screen;

// One address per controller class: controllers are looked up many times a frame, and comparing
// addresses is cheaper than comparing type names.
template <class T>
inline constexpr char kControllerKey = 0;

// Base of the game's named controllers. Start runs once, after every controller of the screen exists.
class Controller {
 public:
  virtual ~Controller() = default;
  virtual void Start() {}
  // The program is ending with this screen still loaded (the window was closed): finish at once
  // whatever must not be lost. Routines will not be stepped again.
  virtual void Closing() {}
  Screen& GetScreen() const { return *screen_; }

 private:
  friend class Screen;
  Screen* screen_ = nullptr;
};

class Screen {
 public:
  Screen(std::string name, Engine& engine) : name_(std::move(name)), engine_(engine) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen();

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }
  Scene& GetScene() { return scene_; }
  Tweens& GetTweens() { return tweens_; }
  RoutineScheduler& Routines() { return routines_; }
  void StartRoutine(Routine routine) { routines_.Start(std::move(routine)); }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    assert(!TryGet<T>() && "one controller of each class per screen");
    auto controller = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *controller;
    ref.screen_ = this;
    controllers_.emplace_back(&kControllerKey<T>, std::move(controller));
    return ref;
  }
  template <class T>
  T* TryGet() const {
    for (const auto& [key, controller] : controllers_) {
      if (key == &kControllerKey<T>) return static_cast<T*>(controller.get());
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    assert(found && "controller missing on this screen");
    return *found;
  }
  // Visits every controller of the screen in the order they were added.
  template <class Visit>
  void ForEachController(Visit&& visit) const {
    for (const auto& [key, controller] : controllers_) visit(*controller);
  }
  // Who answers key presses on this screen (one handler; a later one replaces it).
  void SetKeyHandler(std::function<void(Key)> handler) { keyHandler_ = std::move(handler); }
  void HandleKey(Key key) {
    if (keyHandler_) keyHandler_(key);
  }
  // Runs every controller's start behaviour in the order they were added.
  void StartControllers();
  // Tells every controller that the program ends now.
  void CloseControllers();

 private:
  // Declared so that routines end first, then tweens, then controllers, then the nodes.
  std::string name_;
  Engine& engine_;
  Scene scene_;
  std::vector<std::pair<const char*, std::unique_ptr<Controller>>> controllers_;
  Tweens tweens_;
  RoutineScheduler routines_;
  std::function<void(Key)> keyHandler_;
};

}  // namespace engine
