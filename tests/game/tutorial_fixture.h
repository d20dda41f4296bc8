#pragma once
// The real Tutorial screen on the headless engine with a fresh AppState, and a player who does what
// each step asks: touches the panel once it takes the touch, throws the prompted card once the table
// takes it, and in free play throws the first card it may. Which panels showed, in which order, and
// the game's events are recorded for the tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "game/match/table_invariants.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/match/turn_rules.h"
#include "game/screens/screens.h"
#include "game/tutorial/card_tutorial.h"

namespace game::tutorialtest {

// The time of an event line.
inline double TimeOf(const std::string& event) { return std::stod(event.substr(event.find(':') + 1)); }

class TutorialFixture : public ::testing::Test {
 protected:
  TutorialFixture() {
    prefs_.SetString("Game Language", "ENG");
    prefs_.SetString("Player Name", "Ayşe");
    prefs_.SetString("Player Avatar", "7");
    prefs_.SetString("Card Style", "Classic");
    prefs_.SetString("Card Color", "Blue");
    prefs_.SetString("Game Bg", "Green");
    prefs_.SetString("Board Theme", "Brown");
    prefs_.SetInt("Master Volume", 1);
    prefs_.SetString("Game Lenght", "51");
    prefs_.SetString("Tutorial", "Started");
    engine::EngineServices services{prefs_, log_, &art_, {}, 11};
    services.device.systemLanguage = "en_US";
    engine_ = std::make_unique<engine::Engine>(services);
    context_ = std::make_unique<GameContext>(*engine_, state_);
    context_->trace.SetSink(&trace_);
    RegisterScreens(*engine_, *context_);
    // Every tutorial starts from the same draws, so two of them can be compared.
    engine_->OnScreenLoaded([this](engine::Screen& screen) {
      if (screen.Name() == "Tutorial") engine_->GetRandom().Seed(tutorialSeed_);
    });
  }
  ~TutorialFixture() override { engine_.reset(); }

  void StartTutorial() {
    shownPanels_.clear();
    handWhenRulesShown_ = -1;
    engine_->LoadScreen("Tutorial");
    Frame();
  }

  // The tutorial's table is checked after every frame, in every build, as its controllers check it
  // in debug builds.
  void Frame() {
    engine_->Step(1.f / 60);
    if (engine_->CurrentName() != "Tutorial") return;
    if (const std::string problem = TableProblem(state_.tutorial.table); !problem.empty() && !tableProblemSeen_) {
      tableProblemSeen_ = true;
      ADD_FAILURE() << "the tutorial's table after the frame at " << engine_->Time() << " s: " << problem;
    }
    for (int n = 1; n <= 18; ++n) {
      engine::Node* panel = Panel(n);
      const bool shown = panel && panel->ActiveInHierarchy();
      if (shown && std::find(shownPanels_.begin(), shownPanels_.end(), n) == shownPanels_.end()) {
        shownPanels_.push_back(n);
        if (n == 18) handWhenRulesShown_ = static_cast<int>(state_.tutorial.table.playerTurnCards.size());
      }
    }
  }
  void Run(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Steps until `done` holds; false when `maxSeconds` of game time passed first.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
    const double until = engine_->Time() + maxSeconds;
    while (!done()) {
      if (engine_->Time() > until) return false;
      Frame();
    }
    return true;
  }

  static std::string PanelName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "state%02d", n);
    return name;
  }
  engine::Node* Find(const std::string& name) const { return engine_->Current()->GetScene().Find(name); }
  engine::Node* Panel(int n) const { return engine_->Current()->GetScene().FindAny(PanelName(n)); }
  bool Shown(int n) const {
    engine::Node* panel = Panel(n);
    return panel && panel->ActiveInHierarchy();
  }
  // The panel is shown and its button takes the touch.
  bool PanelWaits(int n) const {
    engine::Node* panel = Panel(n);
    return panel && panel->ActiveInHierarchy() && panel->button && panel->button->interactable;
  }
  std::string TextOf(engine::Node* label) const {
    if (!label || !label->text) return "<no label>";
    std::string text = label->text->text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  std::string PanelText(int n, const std::string& child) const { return TextOf(Panel(n)->Child(child)); }

  engine::Node* HandCard(const std::string& code) const {
    for (const engine::NodeRef& card : state_.tutorial.table.playerCards) {
      if (card && card->Name() == code) return card.get();
    }
    return nullptr;
  }
  // A touch on a hand card now would be thrown at once.
  bool TableTakesThrow() const { return TableThrowsAtOnce(state_.tutorial.table, state_.turn.playerTurn); }
  bool CanThrow(const std::string& code) const {
    engine::Node* card = HandCard(code);
    return card && CardTutorial::Touchable(*card) && TableTakesThrow();
  }

  void TouchPanel(int n) {
    ASSERT_TRUE(RunUntil([&] { return PanelWaits(n); })) << PanelName(n) << " never waited for a touch";
    engine_->TapNode(PanelName(n));
    Frame();
  }
  // Touches every other card of the hand first when `othersFirst`; none of them may be queued.
  void ThrowPrompted(const std::string& code, bool othersFirst = false) {
    ASSERT_TRUE(RunUntil([&] { return CanThrow(code); })) << code << " was never let go";
    if (othersFirst) {
      for (const std::string& other : state_.tutorial.table.playerTurnCards) {
        if (other == code) continue;
        engine_->TapNode(other);
        Frame();
        EXPECT_TRUE(state_.tutorial.table.throwingOrder.empty()) << "a touch on " << other << " queued a throw";
        EXPECT_NE(HandCard(other), nullptr) << other << " left the hand";
      }
    }
    engine_->TapNode(code);
    Frame();
  }

  // The guided part, from the first panel to the opponent's throw that opens free play.
  void PlayGuidedSteps(bool othersFirst = false) {
    for (int n : {1, 2, 3}) TouchPanel(n);
    ThrowPrompted("C11", othersFirst);
    for (int n : {5, 6, 7}) TouchPanel(n);
    ThrowPrompted("D10", othersFirst);
    TouchPanel(9);
    for (const char* code : {"H04", "S12", "C02", "H10", "S06", "D09"}) ThrowPrompted(code, othersFirst);
    TouchPanel(16);
    TouchPanel(17);
  }
  bool WinPopupShown() const {
    engine::Node* popup = engine_->Current()->GetScene().FindAny("endWinPopup");
    return popup && popup->ActiveInHierarchy();
  }
  // Free play to the win popup: the first card that may go, and the end-of-deck panel's touch.
  // `beforeEndOfDeckTouch` looks at that panel while it waits, before it is touched.
  void PlayFreely(const std::function<void()>& beforeEndOfDeckTouch = {}) {
    const bool ended = RunUntil(
        [&] {
          if (WinPopupShown()) return true;
          if (PanelWaits(18)) {
            if (beforeEndOfDeckTouch) beforeEndOfDeckTouch();
            engine_->TapNode("state18");
          } else if (TableTakesThrow()) {
            for (const engine::NodeRef& card : state_.tutorial.table.playerCards) {
              if (card && CardTutorial::Touchable(*card.get())) {
                engine_->TapNode(card->Name());
                break;
              }
            }
          }
          return false;
        },
        200);
    ASSERT_TRUE(ended) << "free play never reached the win popup";
  }
  void PlayWholeTutorial() {
    PlayGuidedSteps();
    PlayFreely();
  }

  // The game's events, one JSON line each, optionally only those of one kind.
  std::vector<std::string> Events(const std::string& kind = "") const {
    std::vector<std::string> events;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
      if (kind.empty() || line.find("\"ev\":\"" + kind + "\"") != std::string::npos) events.push_back(line);
    }
    return events;
  }

  engine::MemoryPreferences prefs_;
  engine::Log log_;
  art::Catalog art_ = art::MakeGameArt();
  AppState state_;
  std::ostringstream trace_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContext> context_;
  std::uint64_t tutorialSeed_ = 2024;
  std::vector<int> shownPanels_;  // each panel once, in the order it first showed
  int handWhenRulesShown_ = -1;   // cards in the player's hand when the end-of-deck rules showed
  bool tableProblemSeen_ = false;
};

}  // namespace game::tutorialtest
