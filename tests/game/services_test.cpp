/*
 * Checks when ads are loaded, shown and replaced, when a review is asked for, and when analytics
 * starts. The first half runs the ads manager over a fake network that keeps each callback until
 * the test answers it; the second half runs the controllers and the house services on a headless
 * engine. Results are read mostly from the shared log, the fakes' counters and the preferences.
 * Services must be put into the context before the screen is loaded, since the analytics
 * controller asks its question during the load. Table tests build a fresh rig for each case, so no
 * log line or counter carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/services/ad_rules.h"
#include "game/services/ads_manager.h"
#include "game/services/desktop_analytics.h"
#include "game/services/house_ads.h"
#include "game/services/house_review.h"
#include "game/services/review_controller.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Whether `expected` appears in `log` in this order (other lines may come between).
bool LogsInOrder(const engine::Log& log, const Lines& expected) {
  // Walks the log once and moves to the next expected line at each match. One log line satisfies
  // one expectation, so a line listed twice must have been logged twice. An empty list matches any
  // log.
  const Lines lines = log.Lines();
  std::size_t next = 0;
  for (const std::string& line : lines) {
    if (next < expected.size() && line == expected[next]) ++next;
  }
  return next == expected.size();
}

// ---- fakes ----

class FakeInterstitial : public Interstitial {
 public:
  // A destroyed ad can no longer be shown, even while `ready` is still true.
  bool CanShow() const override { return ready && !destroyed; }
  void Show() override {
    // Counted without asking CanShow, so a manager that skipped that question would be noticed by
    // the count.
    ++shows;
    if (onOpened) onOpened();
  }
  void Destroy() override { destroyed = true; }
  std::string ResponseDescription() const override { return "fake response"; }

  void Close() {
    // Runs over a copy, so a handler that changes the list, for instance while the ad is being
    // replaced, does not disturb the loop.
    for (const auto& handler : std::vector(onClosed)) handler();
  }
  void FailToOpen(const std::string& error) {
    for (const auto& handler : std::vector(onFailedToOpen)) handler(error);
  }

  bool ready = true;
  bool destroyed = false;
  int shows = 0;
};

// Holds every load until the test answers it, as a network on the other end of a wire would.
class FakeAdNetwork : public AdNetwork {
 public:
  void Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) override {
    ++initializations;
    // Kept after use, unlike a pending load, so a test can answer the same initialization twice.
    initialized = std::move(done);
  }
  void CreateBanner(const std::string&) override {
    ++bannersCreated;
    banner = true;
  }
  bool HasBanner() const override { return banner; }
  void LoadBanner(const std::string&) override { ++bannerLoads; }
  void DestroyBanner() override { banner = false; }
  void LoadInterstitial(const std::string&, const std::string&, InterstitialLoaded done) override {
    ++interstitialLoads;
    // There is one slot: a second load before the first is answered replaces the earlier callback.
    pendingLoad = std::move(done);
  }

  // A load must be pending. The slot is emptied before the callback runs, so a new load started
  // inside the callback is kept and not wiped afterwards. The returned pointer lets the test watch
  // the ad after the manager has let go of it.
  std::shared_ptr<FakeInterstitial> DeliverAd() {
    auto ad = std::make_shared<FakeInterstitial>();
    std::exchange(pendingLoad, nullptr)(ad, std::nullopt);
    return ad;
  }
  void DeliverError(const std::string& error) { std::exchange(pendingLoad, nullptr)(nullptr, error); }

  std::function<void(std::optional<std::vector<AdapterStatus>>)> initialized;
  InterstitialLoaded pendingLoad;
  bool banner = false;
  int initializations = 0, bannersCreated = 0, bannerLoads = 0, interstitialLoads = 0;
};

// Holds the request and the launch until AnswerPending is called. An empty error string means
// success, so a test makes a stage fail by filling in its error.
class FakeReview : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, std::string)> done) override {
    ++requests;
    pendingRequest = std::move(done);
  }
  void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(std::string)> done) override {
    ++launches;
    launchedWith = ticket.id;
    pendingLaunch = std::move(done);
  }
  // Answers whatever is waiting, between frames.
  void AnswerPending() {
    // Answers one stage per call. If the answer to the request starts the launch at once, that
    // launch waits for the next call, as it would with a service that replies frames later.
    if (pendingRequest) {
      auto done = std::exchange(pendingRequest, nullptr);
      requestError.empty() ? done(ReviewTicket{"ticket-7"}, "") : done(std::nullopt, requestError);
    } else if (pendingLaunch) {
      std::exchange(pendingLaunch, nullptr)(launchError);
    }
  }

  std::string requestError, launchError, launchedWith;
  std::function<void(std::optional<ReviewTicket>, std::string)> pendingRequest;
  std::function<void(std::string)> pendingLaunch;
  int requests = 0, launches = 0;
};

// Plays a platform that asks for tracking permission, and keeps the answer callback so the test
// decides when the player replies.
class FakeAnalytics : public AnalyticsService {
 public:
  bool AsksTrackingAuthorization() const override { return true; }
  void RequestTrackingAuthorization(std::function<void(const std::string&)> answer) override {
    pendingAnswer = std::move(answer);
  }
  void Initialize() override { ++initializations; }
  bool Initialized() const override { return initializations > 0; }

  std::function<void(const std::string&)> pendingAnswer;
  int initializations = 0;
};

// ---- ads manager over a fake network ----

// A manager over a fake network; a table case makes its own.
struct AdsRig {
  // The log and the network stand before the manager because members are built in order of
  // declaration and the manager is built from both.
  engine::Log log;
  FakeAdNetwork network;
  AdsManager ads{network, log};

  // Null until LoadOne has run; cases that never deliver an ad through it leave it null.
  std::shared_ptr<FakeInterstitial> lastAd;

  // Starts a load and answers it at once with an ad, which leaves the manager holding one that is
  // ready.
  std::shared_ptr<FakeInterstitial> LoadOne() {
    ads.LoadInterstitialAd();
    return lastAd = network.DeliverAd();
  }
};

struct ServicesAdsTest : ::testing::Test, AdsRig {};

TEST(AdRulesTest, AnInterstitialIsDueBeforeTheFirstAndAfterTheThirdDeckEndOnly) {
  // Indexed by the number of deck ends already passed. An ad is due at 0 and 3 but not at 6, so
  // the rule is not simply every third one.
  const bool due[] = {true, false, false, true, false, false, false};
  for (int passed = 0; passed < 7; ++passed) EXPECT_EQ(InterstitialDue(passed), due[passed]) << passed;
}

TEST_F(ServicesAdsTest, StartInitialisesOnceAndReportsEachAdapter) {
  ads.Start();
  // The second start must not reach the network again.
  ads.Start();
  EXPECT_EQ(network.initializations, 1);
  network.initialized(std::vector<AdapterStatus>{{"HouseAds", "Ready"}, {"Other", "NotReady"}});
  EXPECT_TRUE(LogsInOrder(
      log, {"Adapter HouseAds is Ready", "Adapter Other is NotReady", "Ad network initialization complete."}));
  // The same callback is answered a second time, now without adapters, to cover the failed
  // initialization.
  network.initialized(std::nullopt);
  EXPECT_TRUE(log.Contains("Ad network initialization failed."));
}

TEST_F(ServicesAdsTest, LoadFailureLogsTheErrorHoldsNothingAndTriesNoMore) {
  ads.LoadInterstitialAd();
  network.DeliverError("No fill");
  EXPECT_TRUE(
      LogsInOrder(log, {"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : No fill"}));
  EXPECT_FALSE(ads.HoldsInterstitial());
  // Asking to show with nothing held must not start a load either, so the count below stays at 1.
  ads.ShowAd();
  EXPECT_EQ(network.interstitialLoads, 1);
}

TEST_F(ServicesAdsTest, ShowAdShowsOnlyAHeldAdThatCanShow) {
  struct Case {
    const char* name;
    std::function<void(AdsRig&)> setUp;
    bool shown;
  };
  const Case cases[] = {
      {"nothing loaded yet", [](AdsRig&) {}, false},
      {"the load failed",
       [](AdsRig& f) {
         f.ads.LoadInterstitialAd();
         f.network.DeliverError("x");
       },
       false},
      {"a load still on its way", [](AdsRig& f) { f.ads.LoadInterstitialAd(); }, false},
      {"held but the network says not yet", [](AdsRig& f) { f.LoadOne()->ready = false; }, false},
      {"held and ready", [](AdsRig& f) { f.LoadOne(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each case; an ad held from the case before would change the outcome.
    AdsRig f;
    c.setUp(f);
    f.ads.ShowAd();
    EXPECT_EQ(f.log.Count("Showing interstitial ad."), c.shown ? 1u : 0u);
    EXPECT_EQ(f.log.Count("Interstitial ad is not ready yet."), c.shown ? 0u : 1u);
    // Set just in the two cases that use LoadOne. The ad that is not ready must have been shown 0
    // times, the ready one once.
    if (f.lastAd) {
      EXPECT_EQ(f.lastAd->shows, c.shown ? 1 : 0);
    }
  }
}

TEST_F(ServicesAdsTest, ClosedOrFailedAdLogsBothLinesAndIsReplacedAtOnce) {
  struct Case {
    const char* name;
    std::function<void(FakeInterstitial&)> end;
    Lines lines;
  };
  const Case cases[] = {
      {"closed",
       [](FakeInterstitial& ad) { ad.Close(); },
       {"Interstitial ad full screen content opened.", "Interstitial ad full screen content closed.",
        "Interstitial Ad full screen content closed.", "Loading the interstitial ad."}},
      {"failed to open",
       [](FakeInterstitial& ad) { ad.FailToOpen("busy"); },
       {"Interstitial ad failed to open full screen content with error : busy",
        "Interstitial ad failed to open full screen content with error : busy", "Loading the interstitial ad."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRig f;
    // This pointer keeps the ad alive after the manager drops it, so `destroyed` can still be read
    // below.
    const auto first = f.LoadOne();
    f.ads.ShowAd();
    c.end(*first);
    // The failing case lists the same line twice, so it must be logged twice. In the closed case
    // the two lines differ in the capital of "Ad".
    EXPECT_TRUE(LogsInOrder(f.log, c.lines));
    // One load from LoadOne and one for the replacement, which starts within the callback, without
    // a frame or another call.
    EXPECT_EQ(f.network.interstitialLoads, 2);
    EXPECT_TRUE(first->destroyed);
    // The replacement has been asked for but not yet answered, so nothing is held until DeliverAd.
    EXPECT_FALSE(f.ads.HoldsInterstitial());
    const auto second = f.network.DeliverAd();
    f.ads.ShowAd();
    EXPECT_EQ(second->shows, 1);
  }
}

TEST_F(ServicesAdsTest, EachAdEventLogsItsLine) {
  const auto ad = LoadOne();
  EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : fake response"));
  // The events are raised directly on a loaded ad that was never shown; the handlers must
  // therefore be attached by the time the load is answered.
  ad->onPaid(120, "USD");
  ad->onImpression();
  ad->onClicked();
  EXPECT_TRUE(LogsInOrder(log, {"Interstitial ad paid 120 USD.", "Interstitial ad recorded an impression.",
                                "Interstitial ad was clicked."}));
}

TEST_F(ServicesAdsTest, BannerViewIsCreatedOnceAndDestroyedOnlyWhenThere) {
  // Destroying without a banner must leave no trace, not even a log line.
  ads.DestroyAd();
  EXPECT_TRUE(log.Lines().empty());
  ads.LoadAd();
  ads.LoadAd();
  // Compares the whole log, so an extra line would fail too. Two loads make one view and two
  // requests.
  EXPECT_EQ(log.Lines(), (Lines{"Creating banner view", "Loading banner ad.", "Loading banner ad."}));
  EXPECT_EQ(network.bannersCreated, 1);
  EXPECT_EQ(network.bannerLoads, 2);
  ads.DestroyAd();
  ads.DestroyAd();
  EXPECT_EQ(log.Count("Destroying banner ad."), 1u);
  EXPECT_FALSE(network.HasBanner());
}

// ---- controllers and house services on a headless engine ----

// A headless engine with one trivial screen holding the review and analytics controllers.
struct ScreenRig {
  // The order of these members matters: the engine is built from the preferences and the log, and
  // the context from the engine and the state.
  engine::MemoryPreferences prefs;
  engine::Log log;
  engine::Engine engine{engine::EngineServices{prefs, log, nullptr, {}, 1}};
  AppState state;
  GameContext context{engine, state};

  void LoadScreen() {
    // The builder runs again for each load of "T", so a reload gets new controllers. It captures
    // `this`, so the rig must outlive its engine's use of it.
    engine.RegisterScreen("T", [this](engine::Screen& screen) {
      screen.Add<ReviewController>(context);
      screen.Add<AnalyticManager>(context);
    });
    engine.LoadScreen("T");
  }
  // `between` runs after each frame, which is where the fakes hand over their answers.
  void Frames(int count, const std::function<void()>& between = {}) {
    for (int i = 0; i < count; ++i) {
      engine.Step(1.f / 60);
      if (between) between();
    }
  }
  // The routine belongs to the current screen, so LoadScreen must come first.
  void StartReview() { engine.Current()->StartRoutine(engine.Current()->Get<ReviewController>().ReviewInAppPopup()); }
  engine::Node* Find(const char* name) { return engine.Current()->GetScene().Find(name); }
};

struct ServicesScreenTest : ::testing::Test, ScreenRig {};

TEST_F(ServicesScreenTest, ReviewIsAskedOnlyFromTheThirdMatchAndKeptOnlyWhenTheFlowEnds) {
  struct Case {
    const char* name;
    int gameCount;
    std::string support, requestError, launchError;
    int requests, launches;
    std::string supportAfter;
  };
  // Three matches is the lowest count that asks. "final" is stored only when the launch ends
  // without an error; a failure at either stage leaves the preference empty, so a later win can
  // ask again.
  const Case cases[] = {
      {"two matches started", 2, "", "", "", 0, 0, ""},
      {"already reviewed", 9, "final", "", "", 0, 0, "final"},
      {"the request fails", 3, "", "no service", "", 1, 0, ""},
      {"the launch fails", 3, "", "", "cancelled", 1, 1, ""},
      {"the flow runs to its end", 3, "", "", "", 1, 1, "final"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenRig f;
    FakeReview review;
    review.requestError = c.requestError;
    review.launchError = c.launchError;
    f.context.review = &review;
    f.prefs.SetInt("Game Count", c.gameCount);
    f.prefs.SetString("Support Us", c.support);
    f.LoadScreen();
    f.StartReview();
    // 28 frames are about 0.47 s, and no request may have been made by then. The next 30 bring the
    // total to about 0.97 s, enough for the wait, the request and the launch, which are answered
    // in separate calls.
    f.Frames(28, [&] { review.AnswerPending(); });  // a little under half a second
    EXPECT_EQ(review.requests, 0);
    f.Frames(30, [&] { review.AnswerPending(); });
    EXPECT_EQ(review.requests, c.requests);
    EXPECT_EQ(review.launches, c.launches);
    // The ticket from the request must be the one handed to the launch.
    if (c.launches) {
      EXPECT_EQ(review.launchedWith, "ticket-7");
    }
    EXPECT_EQ(f.prefs.GetString("Support Us"), c.supportAfter);
  }
}

TEST_F(ServicesScreenTest, AfterOneFinishedReviewLaterWinsNoLongerAsk) {
  FakeReview review;
  context.review = &review;
  prefs.SetInt("Game Count", 3);
  LoadScreen();
  StartReview();
  Frames(60, [&] { review.AnswerPending(); });
  // The first flow has stored "final" by now, after 60 frames, so this one must end without a
  // second request.
  StartReview();
  Frames(60, [&] { review.AnswerPending(); });
  EXPECT_EQ(review.requests, 1);
}

TEST_F(ServicesScreenTest, HouseReviewDialogAnswersByItsButtons) {
  struct Case {
    const char* button;
    const char* language;
    const char* title;
    const char* supportAfter;
  };
  const Case cases[] = {
      {"ReviewRateButton", "TR", "Pişti'yi beğendin mi?", "final"},
      {"ReviewLaterButton", "ENG", "Enjoying Pişti?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ScreenRig f;
    HouseReviewService review(f.engine);
    f.context.review = &review;
    f.prefs.SetInt("Game Count", 5);
    f.prefs.SetString("Game Language", c.language);
    f.LoadScreen();
    f.StartReview();
    // 40 frames are about 0.67 s, past the wait before the dialog appears.
    f.Frames(40);
    engine::Node* title = f.Find("ReviewTitle");
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text->text, c.title);
    f.engine.TapNode(c.button);
    // Gives the dialog time to go and the routine time to take up the answer.
    f.Frames(2);
    EXPECT_EQ(f.Find("ReviewDialog"), nullptr);
    EXPECT_EQ(f.prefs.GetString("Support Us"), c.supportAfter);
  }
}

TEST_F(ServicesScreenTest, AnalyticsStartsAfterTheTrackingAnswerWhereThePlatformAsks) {
  // Whatever the player answers, even "denied", analytics must start once, and not before the
  // answer.
  for (const char* answer : {"notDetermined", "restricted", "denied", "authorized"}) {
    SCOPED_TRACE(answer);
    ScreenRig f;
    FakeAnalytics analytics;
    f.context.analytics = &analytics;
    f.LoadScreen();
    // Calling an empty std::function would throw, so the test stops here if the controller did not
    // ask during the load.
    ASSERT_TRUE(analytics.pendingAnswer);
    EXPECT_FALSE(analytics.Initialized());
    analytics.pendingAnswer(answer);
    EXPECT_EQ(analytics.initializations, 1);
  }
}

TEST_F(ServicesScreenTest, DesktopAnalyticsStartsAtOnce) {
  DesktopAnalytics analytics(log);
  context.analytics = &analytics;
  LoadScreen();
  // No frame has run and no answer was given: the start happens during the load.
  EXPECT_TRUE(analytics.Initialized());
  EXPECT_EQ(log.Count("Analytics initialised."), 1u);
}

TEST_F(ServicesScreenTest, HouseInterstitialClosesByItsButtonAndTheNextIsLoaded) {
  // The house ads are drawn as nodes of the current screen, so a screen has to be there first.
  LoadScreen();
  HouseAdNetwork network(engine, log);
  AdsManager ads(network, log);
  ads.Start();
  EXPECT_TRUE(LogsInOrder(log, {"Adapter HouseAds is Ready", "Ad network initialization complete."}));
  ads.LoadInterstitialAd();
  // No frame lies between load and show: the house network answers a load at once.
  ads.ShowAd();
  ASSERT_NE(Find("AdCloseButton"), nullptr);
  EXPECT_EQ(Find("AdInterstitialOverlay")->EffectiveLayer(), "Ads");
  EXPECT_TRUE(Find("AdInterstitialOverlay")->blocksTouches);
  engine.TapNode("AdCloseButton");
  // The frame after the tap removes the overlay's nodes.
  Frames(1);
  EXPECT_EQ(Find("AdCloseButton"), nullptr);
  EXPECT_TRUE(
      LogsInOrder(log, {"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
                        "Interstitial ad full screen content closed.", "Interstitial Ad full screen content closed.",
                        "Loading the interstitial ad."}));
  // One load by the test and one by the manager after the close. The replacement is already held,
  // so it can be shown without another load.
  EXPECT_EQ(log.Count("Loading the interstitial ad."), 2u);
  ASSERT_TRUE(ads.HoldsInterstitial());
  ads.ShowAd();
  EXPECT_NE(Find("AdCloseButton"), nullptr);
  EXPECT_EQ(log.Count("Interstitial ad is not ready yet."), 0u);

  // Its "play now" is a click that gives the table back.
  engine.TapNode("AdInterstitial");
  Frames(1);
  EXPECT_EQ(Find("AdInterstitialOverlay"), nullptr);
  // The click belongs to the second ad, so the close that must follow it cannot be the one logged
  // for the first.
  EXPECT_TRUE(LogsInOrder(log, {"Interstitial ad was clicked.", "Interstitial ad full screen content closed."}));
  EXPECT_EQ(log.Count("Loading the interstitial ad."), 3u);
}

TEST_F(ServicesScreenTest, HouseAdsSpeakTheGameLanguageAsItIsWhenTheyAreDrawn) {
  LoadScreen();
  HouseAdNetwork network(engine, log);
  AdsManager ads(network, log);
  ads.Start();
  // The language changes without a reload, and comes back to TR at the end, so a picture chosen
  // once and kept would fail. Anything but "TR", such as an empty value, gives the English
  // picture.
  for (const char* language : {"TR", "ENG", "", "TR"}) {
    SCOPED_TRACE(language);
    prefs.SetString("Game Language", language);
    const std::string shown = std::string(language) == "TR" ? "TR" : "ENG";
    ads.LoadAd();
    ASSERT_NE(Find("AdBanner"), nullptr);
    EXPECT_EQ(Find("AdBanner")->image->sprite.path, "UI/AdBanner" + shown);
    EXPECT_FALSE(Find("AdBanner")->TakesTouches()) << "the banner is a picture, not a control";
    ads.LoadInterstitialAd();
    ads.ShowAd();
    ASSERT_NE(Find("AdInterstitial"), nullptr);
    EXPECT_EQ(Find("AdInterstitial")->image->sprite.path, "UI/AdInterstitial" + shown);
    engine.TapNode("AdCloseButton");
    // Lets the closed overlay go, so the next round's Find meets the new ad and not the old one.
    Frames(1);
  }
}

TEST_F(ServicesScreenTest, HouseNetworkCanFailALoad) {
  LoadScreen();
  HouseAdNetwork network(engine, log);
  AdsManager ads(network, log);
  // The failure is used up by one load; the second load succeeds.
  network.FailNextLoad("No fill");
  ads.LoadInterstitialAd();
  EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : No fill"));
  EXPECT_FALSE(ads.HoldsInterstitial());
  ads.LoadInterstitialAd();
  EXPECT_TRUE(ads.HoldsInterstitial());
}

TEST_F(ServicesScreenTest, HouseBannerSitsAtTheBottomAndFollowsTheMatchToTheNextScreen) {
  LoadScreen();
  HouseAdNetwork network(engine, log);
  AdsManager ads(network, log);
  ads.LoadAd();
  engine::Node* strip = Find("AdBanner");
  ASSERT_NE(strip, nullptr);
  // The strip's centre lies 0.4427 above y = -5, at about -4.5573.
  EXPECT_NEAR(strip->WorldPosition().y, -5 + 0.4427f, 1e-3);
  EXPECT_NEAR(strip->size.x, 5.625f, 1e-3);
  EXPECT_EQ(strip->EffectiveLayer(), "Ads");

  // `strip` must not be used after this, as its node goes with the old screen. The new screen has
  // no strip until LoadAd is called again, and that call reuses the view, so its creation is
  // logged once.
  engine.LoadScreen("T");  // play again: the strip goes with the old screen, the view stays
  Frames(1);
  EXPECT_EQ(Find("AdBanner"), nullptr);
  ads.LoadAd();
  EXPECT_NE(Find("AdBanner"), nullptr);
  EXPECT_EQ(log.Count("Creating banner view"), 1u);

  ads.DestroyAd();
  Frames(1);
  EXPECT_EQ(Find("AdBanner"), nullptr);
  EXPECT_EQ(log.Count("Destroying banner ad."), 1u);
}

}  // namespace
}  // namespace game
