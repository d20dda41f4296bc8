#include "game/services/house_ads.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/build.h"
#include "game/core/player_prefs.h"

namespace game {

namespace build = engine::build;

namespace {

constexpr const char* kAdapterName = "HouseAds";
constexpr const char* kAdsLayer = "Ads";
// House ads lie above everything else of the screen, popups included.
constexpr int kOverlayOrder = 1000;

// The strip along the bottom of the screen, 1080 x 170 reference pixels.
constexpr float kBannerWidthPx = 1080, kBannerHeightPx = 170;
constexpr float kBannerHeight = build::Px(kBannerHeightPx);
// The interstitial's picture, 920 x 1500 reference pixels, and its round close control.
constexpr float kAdWidthPx = 920, kAdHeightPx = 1500;
constexpr float kAdWidth = build::Px(kAdWidthPx);
constexpr float kAdHeight = build::Px(kAdHeightPx);
constexpr float kCloseSize = build::Px(120);
constexpr float kCloseScale = kCloseSize / build::Px(150);

// House ads speak the game's language, as it is when they are drawn.
std::string AdSprite(engine::Engine& engine, std::string_view ad) {
  return std::string(ad) + (PlayerPrefs(engine.Prefs()).Turkish() ? "TR" : "ENG");
}

}  // namespace

// ---- interstitial ----

HouseInterstitial::HouseInterstitial(engine::Engine& engine, std::string description)
    : engine_(engine), description_(std::move(description)) {}

void HouseInterstitial::Show() {
  engine::Screen* screen = engine_.Current();
  if (!CanShow() || !screen) {
    RaiseFailedToOpen(destroyed_ ? "the ad was destroyed"
                      : shown_   ? "the ad was already shown"
                                 : "no screen to show on");
    return;
  }
  shown_ = true;
  BuildOverlay(screen->GetScene());
  if (onOpened) onOpened();
  if (onImpression) onImpression();
}

void HouseInterstitial::BuildOverlay(engine::Scene& scene) {
  engine::Node& dimmer = build::Solid(scene.Root(), "AdInterstitialOverlay", engine::Color{0, 0, 0, 0.85f},
                                      build::kScreenWidth + 2, build::kScreenHeight + 2);
  dimmer.blocksTouches = true;
  dimmer.layer = kAdsLayer;
  dimmer.order = kOverlayOrder;
  overlay_ = &dimmer;

  // Callbacks hold the ad weakly: the manager decides how long it lives.
  std::weak_ptr<HouseInterstitial> weak = weak_from_this();
  engine::Node& picture = build::SizedPicture(engine_, dimmer, "AdInterstitial", AdSprite(engine_, "UI/AdInterstitial"),
                                              kAdWidthPx, kAdHeightPx, 0, 0);
  // The ad invites the player to play the game already running: a touch on it is a click, and
  // then it gives the table back.
  picture.onTouch = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->onClicked) self->onClicked();
    self->Close();
  };

  const float closeX = kAdWidth / 2 - kCloseSize * 0.4f;
  const float closeY = kAdHeight / 2 - kCloseSize * 0.4f;
  engine::Node& close = build::Picture(engine_, dimmer, "AdCloseButton", "UI/ButtonRound", closeX, closeY);
  close.size = {build::Px(150), build::Px(150)};
  close.SetLocalScale({kCloseScale, kCloseScale});
  build::Picture(engine_, close, "Icon", "UI/IconClose", 0, 0);
  build::MakeButton(close, [weak] {
    if (auto self = weak.lock()) self->Close();
  });
}

void HouseInterstitial::Close() {
  if (!overlay_) return;
  // Keep this ad alive while its handlers run: one of them drops the manager's hold on it.
  std::shared_ptr<HouseInterstitial> self = shared_from_this();
  overlay_->GetScene().Destroy(overlay_.get());
  overlay_ = {};
  const std::vector<std::function<void()>> handlers = onClosed;
  for (const auto& handler : handlers) {
    if (handler) handler();
  }
}

void HouseInterstitial::Destroy() {
  destroyed_ = true;
  if (engine::Node* overlay = overlay_.get()) overlay->GetScene().Destroy(overlay);
  overlay_ = {};
}

void HouseInterstitial::RaiseFailedToOpen(const std::string& error) {
  std::shared_ptr<HouseInterstitial> self = shared_from_this();
  const std::vector<std::function<void(const std::string&)>> handlers = onFailedToOpen;
  for (const auto& handler : handlers) {
    if (handler) handler(error);
  }
}

// ---- network ----

HouseAdNetwork::HouseAdNetwork(engine::Engine& engine, engine::Log& log) : engine_(engine), log_(log) {}

void HouseAdNetwork::Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) {
  if (done) done(std::vector<AdapterStatus>{{kAdapterName, "Ready"}});
}

void HouseAdNetwork::CreateBanner(const std::string& /*adUnitId*/) {
  DestroyBanner();
  hasBanner_ = true;
  PlaceBanner();
}

engine::Node* HouseAdNetwork::PlaceBanner() {
  engine::Screen* screen = engine_.Current();
  if (!screen) {
    log_.Error("House ads: no screen to draw the banner on.");
    return nullptr;
  }
  engine::Node& strip = build::SizedPicture(engine_, screen->GetScene().Root(), "AdBanner", AdSprite(engine_, "UI/AdBanner"),
                                            kBannerWidthPx, kBannerHeightPx, 0, -build::kScreenHeight / 2 + kBannerHeight / 2);
  strip.layer = kAdsLayer;
  strip.order = kOverlayOrder;
  strip.SetActive(false);
  banner_ = &strip;
  return &strip;
}

void HouseAdNetwork::LoadBanner(const std::string& /*keyword*/) {
  if (!hasBanner_) return;
  // The strip went with the screen it was drawn on; the view lives on, so draw it again here.
  engine::Node* strip = banner_ ? banner_.get() : PlaceBanner();
  if (!strip) return;
  if (strip->image) strip->image->sprite = engine_.GetResources().Load(AdSprite(engine_, "UI/AdBanner"));
  strip->SetActive(true);
}

void HouseAdNetwork::DestroyBanner() {
  if (engine::Node* strip = banner_.get()) strip->GetScene().Destroy(strip);
  banner_ = {};
  hasBanner_ = false;
}

void HouseAdNetwork::LoadInterstitial(const std::string& adUnitId, const std::string& /*keyword*/,
                                      InterstitialLoaded done) {
  if (nextLoadError_) {
    std::string error = std::exchange(nextLoadError_, std::nullopt).value();
    if (done) done(nullptr, std::move(error));
    return;
  }
  ++interstitialsServed_;
  auto ad = std::make_shared<HouseInterstitial>(
      engine_, std::string(kAdapterName) + " " + adUnitId + " #" + std::to_string(interstitialsServed_));
  if (done) done(std::move(ad), std::nullopt);
}

}  // namespace game
