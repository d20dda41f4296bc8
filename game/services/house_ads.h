#pragma once
// The desktop's ad network: house ads the game draws itself. The banner is a strip along the
// bottom of the current screen; an interstitial covers the screen until its close control is
// tapped. Everything completes at once, on the main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "game/services/ad_network.h"

namespace game {

// A full-screen house ad. It can be shown once; its overlay lives on the screen it was shown on.
class HouseInterstitial : public Interstitial, public std::enable_shared_from_this<HouseInterstitial> {
 public:
  HouseInterstitial(engine::Engine& engine, std::string description);
  bool CanShow() const override { return !shown_ && !destroyed_; }
  void Show() override;
  void Destroy() override;
  std::string ResponseDescription() const override { return description_; }
  // Whether its overlay is on screen now.
  bool Showing() const { return static_cast<bool>(overlay_); }

 private:
  void BuildOverlay(engine::Scene& scene);
  void Close();
  void RaiseFailedToOpen(const std::string& error);

  engine::Engine& engine_;
  std::string description_;
  engine::NodeRef overlay_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class HouseAdNetwork : public AdNetwork {
 public:
  HouseAdNetwork(engine::Engine& engine, engine::Log& log);

  void Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) override;
  void CreateBanner(const std::string& adUnitId) override;
  bool HasBanner() const override { return hasBanner_; }
  void LoadBanner(const std::string& keyword) override;
  void DestroyBanner() override;
  void LoadInterstitial(const std::string& adUnitId, const std::string& keyword, InterstitialLoaded done) override;

  // Makes the next interstitial load fail with `error`, as a network without an ad to give would.
  void FailNextLoad(std::string error) { nextLoadError_ = std::move(error); }

 private:
  // Draws the banner strip on the current screen (hidden until loaded); null without a screen.
  engine::Node* PlaceBanner();

  engine::Engine& engine_;
  engine::Log& log_;
  bool hasBanner_ = false;  // the banner view exists, whichever screen its strip is drawn on
  engine::NodeRef banner_;
  std::optional<std::string> nextLoadError_;
  int interstitialsServed_ = 0;
};

}  // namespace game
