#pragma once
// AdsManager: one for the whole run. A banner during matches and an interstitial at set moments;
// every failure ends in a log line and play goes on.

#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "game/services/ad_network.h"

namespace game {

struct AdSettings {
  std::string bannerAdUnitId = PISTI_BANNER_AD_UNIT;
  std::string interstitialAdUnitId = PISTI_INTERSTITIAL_AD_UNIT;
  std::string keyword = PISTI_AD_KEYWORD;
};

class AdsManager {
 public:
  AdsManager(AdNetwork& network, engine::Log& log, AdSettings settings = {});
  // Initialises the network once for the run.
  void Start();
  void LoadAd();
  void LoadInterstitialAd();
  void ShowAd();
  void DestroyAd();
  void CreateBannerView();

  bool HoldsInterstitial() const { return interstitialAd_ != nullptr; }

  // Told true when a full-screen ad comes to cover the screen and false when it is gone: the game
  // holds its clock meanwhile, so that nothing of a match happens unseen beneath the ad.
  std::function<void(bool covered)> onScreenCovered;

 private:
  void AttachHandlers(const std::shared_ptr<Interstitial>& ad);
  void Covered(bool covered);
  AdNetwork& network_;
  engine::Log& log_;
  AdSettings settings_;
  std::shared_ptr<Interstitial> interstitialAd_;
  bool started_ = false;
};

}  // namespace game
