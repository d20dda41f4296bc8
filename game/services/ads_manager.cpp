/*
 * Keeps a banner and at most one loaded interstitial on top of an ad network. A finished load
 * stores the ad in interstitialAd_ and hangs handlers on it; ShowAd merely starts the ad, and what
 * follows comes back through those handlers, which report the covered screen and then load a
 * successor. One LoadInterstitialAd call therefore keeps the chain going until a load fails, which
 * is logged and not retried here. The callbacks capture this, so the manager must outlive any
 * event the network can still raise.
 */
#include "game/services/ads_manager.h"

#include <utility>

namespace game {

AdsManager::AdsManager(AdNetwork& network, engine::Log& log, AdSettings settings)
    : network_(network), log_(log), settings_(std::move(settings)) {}

void AdsManager::Start() {
  if (started_) return;
  // Set before the network answers and left set on failure, so a failed initialisation is not
  // attempted again.
  started_ = true;
  // The network raises every event on the main thread, between frames.
  network_.Initialize([this](std::optional<std::vector<AdapterStatus>> statuses) {
    if (!statuses) {
      log_.Error("Ad network initialization failed.");
      return;
    }
    for (const AdapterStatus& adapter : *statuses) log_.Info("Adapter " + adapter.name + " is " + adapter.state);
    log_.Info("Ad network initialization complete.");
  });
}

void AdsManager::CreateBannerView() {
  log_.Info("Creating banner view");
  // LoadAd comes here only without a banner; this covers direct callers, whose old banner goes
  // before the new one is made.
  if (network_.HasBanner()) DestroyAd();
  network_.CreateBanner(settings_.bannerAdUnitId);
}

void AdsManager::LoadAd() {
  if (!network_.HasBanner()) CreateBannerView();
  log_.Info("Loading banner ad.");
  network_.LoadBanner(settings_.keyword);
}

void AdsManager::DestroyAd() {
  if (!network_.HasBanner()) return;
  log_.Info("Destroying banner ad.");
  network_.DestroyBanner();
}

void AdsManager::LoadInterstitialAd() {
  // The held ad goes before the new one is requested, so HoldsInterstitial is false until a load
  // succeeds. When an ad's own handler leads here, this drops the manager's reference to it, and
  // whoever runs the handlers must keep it alive.
  if (interstitialAd_) {
    interstitialAd_->Destroy();
    interstitialAd_.reset();
  }
  log_.Info("Loading the interstitial ad.");
  network_.LoadInterstitial(settings_.interstitialAdUnitId, settings_.keyword,
                            [this](std::shared_ptr<Interstitial> ad, std::optional<std::string> error) {
                              // An ad delivered together with an error counts as a failure and is
                              // not kept.
                              if (!ad || error) {
                                log_.Error("interstitial ad failed to load an ad with error : " + error.value_or(""));
                                return;
                              }
                              log_.Info("Interstitial ad loaded with response : " + ad->ResponseDescription());
                              // At most one is held: a load that finished late replaces the earlier ad.
                              if (interstitialAd_) interstitialAd_->Destroy();
                              interstitialAd_ = ad;
                              AttachHandlers(ad);
                            });
}

void AdsManager::ShowAd() {
  if (!interstitialAd_ || !interstitialAd_->CanShow()) {
    log_.Error("Interstitial ad is not ready yet.");
    return;
  }
  log_.Info("Showing interstitial ad.");
  // Its handlers may replace the held ad while it shows; keep this one alive until Show returns.
  std::shared_ptr<Interstitial> ad = interstitialAd_;
  ad->Show();
}

void AdsManager::Covered(bool covered) {
  if (onScreenCovered) onScreenCovered(covered);
}

void AdsManager::AttachHandlers(const std::shared_ptr<Interstitial>& ad) {
  // The handlers reach the manager, never the ad: the ad owns them.
  ad->onPaid = [this](long long value, const std::string& currency) {
    log_.Info("Interstitial ad paid " + std::to_string(value) + " " + currency + ".");
  };
  ad->onImpression = [this] { log_.Info("Interstitial ad recorded an impression."); };
  ad->onClicked = [this] { log_.Info("Interstitial ad was clicked."); };
  ad->onOpened = [this] {
    log_.Info("Interstitial ad full screen content opened.");
    Covered(true);
  };
  ad->onClosed.push_back([this] {
    log_.Info("Interstitial ad full screen content closed.");
    Covered(false);
  });
  ad->onFailedToOpen.push_back([this](const std::string& error) {
    log_.Error("Interstitial ad failed to open full screen content with error : " + error);
    // A failed opening may have had no onOpened before it, so onScreenCovered can receive false
    // without an earlier true.
    Covered(false);
  });

  // A closed or failed ad is replaced by a fresh load at once.
  ad->onClosed.push_back([this] {
    log_.Info("Interstitial Ad full screen content closed.");
    // Registered after the handler that uncovers the screen, so with handlers run in list order
    // the game hears of the closing before this ad is let go.
    LoadInterstitialAd();
  });
  ad->onFailedToOpen.push_back([this](const std::string& error) {
    log_.Error("Interstitial ad failed to open full screen content with error : " + error);
    LoadInterstitialAd();
  });
}

}  // namespace game
