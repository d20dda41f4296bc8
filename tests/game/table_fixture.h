#pragma once
// A real Game screen on the headless engine: a first launch writes the stored defaults, a known
// bot is picked, and fake ad and review services count what the table asks of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/profile/player_prefs_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/screens/screens.h"
#include "game/services/ads_manager.h"
#include "game/services/review_service.h"

namespace game::testing {

// An interstitial that is always ready and counts how often it was shown.
class CountingInterstitial : public Interstitial {
 public:
  explicit CountingInterstitial(int& shown) : shown_(shown) {}
  bool CanShow() const override { return true; }
  void Show() override { ++shown_; }
  void Destroy() override {}
  std::string ResponseDescription() const override { return "counting"; }

 private:
  int& shown_;
};

// An ad network whose interstitials load at once.
class CountingAdNetwork : public AdNetwork {
 public:
  void Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) override {
    done(std::vector<AdapterStatus>{});
  }
  void CreateBanner(const std::string&) override { hasBanner_ = true; }
  bool HasBanner() const override { return hasBanner_; }
  void LoadBanner(const std::string&) override {}
  void DestroyBanner() override { hasBanner_ = false; }
  void LoadInterstitial(const std::string&, const std::string&, InterstitialLoaded done) override {
    done(std::make_shared<CountingInterstitial>(interstitialsShown), std::nullopt);
  }
  int interstitialsShown = 0;

 private:
  bool hasBanner_ = false;
};

// A store review service that grants every request and counts them.
class CountingReview : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, std::string)> done) override {
    ++requests;
    done(ReviewTicket{"ticket"}, "");
  }
  void LaunchReviewFlow(const ReviewTicket&, std::function<void(std::string)> done) override { done(""); }
  int requests = 0;
};

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() {
    engine::EngineServices services{prefs_, log_, &art_, {}, 11};
    services.device.systemLanguage = "en_US";
    engine_ = std::make_unique<engine::Engine>(services);
    context_ = std::make_unique<GameContext>(*engine_, state_);
    ads_ = std::make_unique<AdsManager>(network_, log_);
    context_->ads = ads_.get();
    context_->review = &review_;
    RegisterScreens(*engine_, *context_);
    // The preference gateway writes the first-launch defaults when it starts.
    engine_->RegisterScreen("FirstLaunch", [this](engine::Screen& screen) {
      screen.Add<PlayerProfileManager>(*context_);
      screen.Add<PlayerPrefsManager>(*context_);
    });
    engine_->LoadScreen("FirstLaunch");
  }
  ~TableFixture() override { engine_.reset(); }

  // Opens the Game screen against a bot of rank 7; the opening layout is left to run by the test.
  void StartMatch() {
    ProfileState& profile = state_.profile;
    profile = {"Ayşe", "3", "5", "Kemal", "12", "7"};
    engine_->LoadScreen("Game");
    Run(1.0 / 60);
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

  engine::Screen& Screen() { return *engine_->Current(); }
  template <class T>
  T& Get() {
    return Screen().Get<T>();
  }
  void Start(engine::Routine routine) { Screen().StartRoutine(std::move(routine)); }

  // The active node of that name, or a child path under it ("normalButton/Txt").
  engine::Node* Find(const std::string& path) {
    const auto slash = path.find('/');
    engine::Node* node = Screen().GetScene().Find(path.substr(0, slash));
    if (!node || slash == std::string::npos) return node;
    return node->Child(path.substr(slash + 1));
  }
  bool Shown(const std::string& path) { return Find(path) != nullptr; }
  std::string TextOf(const std::string& path) {
    engine::Node* node = Find(path);
    return node && node->text ? node->text->text : "<no label " + path + ">";
  }
  // A label's text and its shadow's, which must always agree.
  std::string ShadowedTextOf(const std::string& path) {
    const std::string text = TextOf(path);
    return text == TextOf(path + "/Sub") ? text : text + " <shadow says " + TextOf(path + "/Sub") + ">";
  }
  // A colour as 8-bit components, to compare and print.
  static std::string Rgba255(engine::Color c) {
    const auto byte = [](float v) { return std::to_string(static_cast<int>(v * 255 + 0.5f)); };
    return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ", " + byte(c.a) + ")";
  }
  std::string SpriteOf(const std::string& path) {
    engine::Node* node = Find(path);
    return node && node->image ? node->image->sprite.path : "<no picture " + path + ">";
  }

  engine::MemoryPreferences prefs_;
  engine::Log log_;
  art::Catalog art_ = art::MakeGameArt();
  AppState state_;
  CountingAdNetwork network_;
  CountingReview review_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContext> context_;
  std::unique_ptr<AdsManager> ads_;
};

}  // namespace game::testing
