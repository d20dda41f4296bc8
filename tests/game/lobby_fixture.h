#pragma once
// A lobby on the headless engine: an in-memory store seeded as a first launch leaves it, a fresh
// AppState per run, and helpers to step game time, touch controls by name and read the scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/catalog.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/screens/screens.h"

namespace game::testing {

class LobbyFixture : public ::testing::Test {
 protected:
  // The defaults of a first launch on a device in `deviceLanguage`.
  void SeedFirstLaunch(const std::string& deviceLanguage = "en_US") {
    deviceLanguage_ = deviceLanguage;
    const bool turkish = deviceLanguage.rfind("tr", 0) == 0;
    prefs_.SetString("Game Language", turkish ? "TR" : "ENG");
    prefs_.SetString("Player Name", turkish ? "Oyuncu" : "Player");
    prefs_.SetString("Player Avatar", "1");
    prefs_.SetString("Card Style", "Classic");
    prefs_.SetString("Game Bg", "Green");
    prefs_.SetString("Board Theme", "Brown");
    prefs_.SetString("Card Color", "Blue");
    prefs_.SetInt("Master Volume", 1);
    prefs_.SetString("Game Lenght", "51");
    prefs_.SetInt("Game Dif", 0);
    prefs_.SetInt("App Session", 1);
  }

  // A new run of the app that opens the lobby (the state of the last run is gone).
  void StartRun() {
    engine_.reset();
    context_.reset();
    state_ = std::make_unique<AppState>();
    engine::EngineServices services{prefs_, log_, &art_, {}, 7};
    services.device.systemLanguage = deviceLanguage_;
    engine_ = std::make_unique<engine::Engine>(services);
    context_ = std::make_unique<GameContext>(*engine_, *state_);
    RegisterScreens(*engine_, *context_);
    engine_->LoadScreen("Lobby");
  }

  // Back to the lobby within the same run (as after a match).
  void ReturnToLobby() {
    engine_->LoadScreen("Lobby");
    Run(0);
  }

  // Steps whole frames covering `seconds` (at least one frame).
  void Run(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) engine_->Step(1.f / 60);
  }

  void Tap(const std::string& name, double thenRun = 1.0) {
    engine_->TapNode(name);
    Run(thenRun);
  }

  // The active node of that name, or a child path under it ("cardStyle/Txt").
  engine::Node* Find(const std::string& path) const {
    const auto slash = path.find('/');
    engine::Node* node = engine_->Current()->GetScene().Find(path.substr(0, slash));
    if (!node || slash == std::string::npos) return node;
    return node->Child(path.substr(slash + 1));
  }
  bool Shown(const std::string& path) const {
    engine::Node* node = Find(path);
    return node && node->ActiveInHierarchy();
  }
  std::string TextOf(const std::string& path) const {
    engine::Node* node = Find(path);
    return node && node->text ? node->text->text : "<no label " + path + ">";
  }
  std::string SpriteOf(const std::string& path) const {
    engine::Node* node = Find(path);
    return node && node->image ? node->image->sprite.path : "<no picture " + path + ">";
  }

  engine::Engine& Eng() { return *engine_; }
  AppState& State() { return *state_; }

  engine::MemoryPreferences prefs_;
  engine::Log log_;
  art::Catalog art_ = art::MakeGameArt();

 private:
  std::string deviceLanguage_ = "en_US";
  std::unique_ptr<AppState> state_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContext> context_;
};

}  // namespace game::testing
