#pragma once
// Base of the game's controllers: short ways to the context, the screen, its scene and tweens.

#include <string_view>

#include "engine/screen.h"
#include "game/core/context.h"

namespace game {

class GameController : public engine::Controller {
 public:
  explicit GameController(GameContext& context) : ctx_(context) {}
  // The stored language has just changed: every text this controller shows now is chosen again.
  virtual void LanguageChanged() {}

 protected:
  GameContext& Ctx() const { return ctx_; }
  AppState& State() const { return ctx_.state; }
  PlayerPrefs& Prefs() const { return ctx_.prefs; }
  engine::Engine& Eng() const { return ctx_.engine; }
  // Cosmetic draws; the deal and the bot have streams of their own (game/core/chance.h).
  engine::Random& Rng() const { return ctx_.engine.GetRandom(); }
  engine::Random& DealRng() const { return ctx_.chance.deal; }
  engine::Random& BotRng() const { return ctx_.chance.bot; }
  engine::Log& Log() const { return ctx_.engine.GetLog(); }
  engine::Scene& Scene() const { return GetScreen().GetScene(); }
  engine::Tweens& Tw() const { return GetScreen().GetTweens(); }
  void StartRoutine(engine::Routine routine) const { GetScreen().StartRoutine(std::move(routine)); }
  template <class T>
  T& Get() const {
    return GetScreen().Get<T>();
  }
  template <class T>
  T* TryGet() const {
    return GetScreen().TryGet<T>();
  }
  // The sprite at a resource path (an unknown path logs one line and shows nothing).
  engine::SpriteRef Sprite(std::string_view path) const { return ctx_.engine.GetResources().Load(path); }
  // Sets a node's picture, keeping its colour and size.
  void SetSprite(engine::Node* node, std::string_view path) const;
  // Sets a label and, when it has one, its "Sub" shadow label.
  static void SetText(engine::Node* label, std::string_view text);
  // Chooses between the Turkish and the English form by the stored language.
  std::string_view Tr(std::string_view turkish, std::string_view english) const {
    return ctx_.prefs.Turkish() ? turkish : english;
  }
  double Now() const { return ctx_.engine.Time(); }

 private:
  GameContext& ctx_;
};

// Tells every controller of the screen that the language has changed, so that nothing showing
// keeps a text of the old language.
void TellLanguageChanged(engine::Screen& screen);

}  // namespace game
