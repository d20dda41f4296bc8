#pragma once
// The ad network as the game sees it: a banner along the bottom and full-screen interstitials.
// Events arrive on the main thread, between frames.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseDescription() const = 0;

  // Event handlers; the network calls them.
  std::function<void(long long value, const std::string& currency)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpened;
  std::vector<std::function<void()>> onClosed;
  std::vector<std::function<void(const std::string& error)>> onFailedToOpen;
};

struct AdapterStatus {
  std::string name;
  std::string state;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // `done` receives the adapters' states, or nothing when initialisation failed.
  virtual void Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) = 0;
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual bool HasBanner() const = 0;
  virtual void LoadBanner(const std::string& keyword) = 0;
  virtual void DestroyBanner() = 0;
  using InterstitialLoaded = std::function<void(std::shared_ptr<Interstitial>, std::optional<std::string> error)>;
  virtual void LoadInterstitial(const std::string& adUnitId, const std::string& keyword, InterstitialLoaded done) = 0;
};

}  // namespace game
