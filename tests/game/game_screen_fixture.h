#pragma once
// The real Game screen on the headless engine, with a deck the test chooses, the game's events read
// back from the trace, a fake ad network that counts interstitials, and a check that the 52 cards of
// a deal are all there, each exactly once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "game/core/app_state.h"
#include "game/core/context.h"
#include "game/model/deal.h"
#include "game/match/table_invariants.h"
#include "game/match/turn_rules.h"
#include "game/screens/screens.h"
#include "game/services/ads_manager.h"

namespace game::matchtest {

// An ad network whose interstitials load at once and count how often they are shown.
class CountingAds : public AdNetwork {
 public:
  class Ad : public Interstitial {
   public:
    explicit Ad(int& shown) : shown_(shown) {}
    bool CanShow() const override { return true; }
    void Show() override { ++shown_; }
    void Destroy() override {}
    std::string ResponseDescription() const override { return "test"; }

   private:
    int& shown_;
  };
  void Initialize(std::function<void(std::optional<std::vector<AdapterStatus>>)> done) override {
    done(std::vector<AdapterStatus>{});
  }
  void CreateBanner(const std::string&) override {}
  bool HasBanner() const override { return true; }
  void LoadBanner(const std::string&) override {}
  void DestroyBanner() override {}
  void LoadInterstitial(const std::string&, const std::string&, InterstitialLoaded done) override {
    done(std::make_shared<Ad>(shown), std::nullopt);
  }
  int shown = 0;
};

// A deal the match start makes: who opens, the four middle cards (the last face up) and the first
// codes of each side's 24 in the order the hands take them; the rest of the deck fills both sides.
struct ArrangedDeal {
  std::string opener = "player";
  Codes middle;
  Codes player;
  Codes opponent;
  std::vector<int> tilts{0, 0, 0, 0};
  // The expert's matches deal fairly: no draw chooses the kind of deal.
  bool fairDeals = false;
};

// One game event of the trace: its fields as text, lists of codes apart.
struct Event {
  std::string ev;
  std::map<std::string, std::string> fields;
  std::map<std::string, Codes> lists;
  std::string Text(const std::string& key) const { return fields.count(key) ? fields.at(key) : ""; }
  int Int(const std::string& key) const { return fields.count(key) ? std::stoi(fields.at(key)) : -1; }
  double Time() const { return std::stod(Text("t")); }
};

inline Event ParseEvent(const std::string& line) {
  Event event;
  std::size_t at = 1;
  while (at < line.size()) {
    const std::size_t keyStart = line.find('"', at);
    if (keyStart == std::string::npos) break;
    const std::size_t keyEnd = line.find('"', keyStart + 1);
    const std::string key = line.substr(keyStart + 1, keyEnd - keyStart - 1);
    std::size_t value = keyEnd + 2;
    if (line[value] == '[') {
      const std::size_t close = line.find(']', value);
      Codes codes;
      for (std::size_t q = line.find('"', value); q != std::string::npos && q < close; q = line.find('"', q + 1)) {
        const std::size_t end = line.find('"', q + 1);
        codes.push_back(line.substr(q + 1, end - q - 1));
        q = end;
      }
      event.lists[key] = codes;
      at = close + 1;
    } else if (line[value] == '"') {
      const std::size_t end = line.find('"', value + 1);
      event.fields[key] = line.substr(value + 1, end - value - 1);
      at = end + 1;
    } else {
      const std::size_t end = line.find_first_of(",}", value);
      event.fields[key] = line.substr(value, end - value);
      at = end;
    }
    if (key == "ev") event.ev = event.fields[key];
  }
  return event;
}

class GameScreenFixture : public ::testing::Test, public TraceObserver {
 protected:
  GameScreenFixture() {
    SeedFirstLaunch();
    engine::EngineServices services{prefs_, log_, &art_, {}, 5};
    services.device.systemLanguage = "en_US";
    engine_ = std::make_unique<engine::Engine>(services);
    context_ = std::make_unique<GameContext>(*engine_, state_);
    ads_ = std::make_unique<AdsManager>(network_, log_);
    ads_->Start();
    context_->ads = ads_.get();
    context_->trace.SetSink(&trace_);
    context_->trace.AddObserver(this);
    RegisterScreens(*engine_, *context_);
    state_.profile = {"Ayşe", "3", "5", "Kemal", "12", "7"};
  }
  ~GameScreenFixture() override { engine_.reset(); }
  void OnDealEnd() override { ++dealsEnded_; }
  void OnMatchEnd(const std::string&, int, int, int, int) override { ++matchesEnded_; }

  void SeedFirstLaunch() {
    prefs_.SetString("Game Language", "ENG");
    prefs_.SetString("Player Name", "Player");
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

  // Loads the Game screen; with a deal, the match start's draws are scripted to make exactly it.
  void StartMatch(const std::optional<ArrangedDeal>& deal = std::nullopt) {
    engine_->GetRandom().ClearScript();
    context_->chance.deal.ClearScript();
    if (deal) ScriptDeal(*deal, context_->chance.deal, engine_->GetRandom());
    engine_->LoadScreen("Game");
    Run(1.0 / 60);
  }

  // The draws of a match start: on the deal stream the opener, the deck's shuffle into the wanted
  // order, a plain deal and both sides' shuffles left as they are; on the cosmetic source the tilts
  // of the middle cards.
  static void ScriptDeal(const ArrangedDeal& deal, engine::Random& random, engine::Random& cosmetic) {
    Codes order = deal.middle;
    Codes rest;
    for (const std::string& code : CodesOf(GenerateDeck())) {
      const bool placed = std::count(deal.middle.begin(), deal.middle.end(), code) +
                              std::count(deal.player.begin(), deal.player.end(), code) +
                              std::count(deal.opponent.begin(), deal.opponent.end(), code) >
                          0;
      if (!placed) rest.push_back(code);
    }
    Codes player = deal.player, opponent = deal.opponent;
    auto next = rest.begin();
    while (player.size() < 24) player.push_back(*next++);
    while (opponent.size() < 24) opponent.push_back(*next++);
    order.insert(order.end(), player.begin(), player.end());
    order.insert(order.end(), opponent.begin(), opponent.end());
    EXPECT_EQ(order.size(), 52u) << "an arranged deal names each card once";

    random.ScriptOne(deal.opener == "player" ? 0 : 95);
    Codes deck = CodesOf(GenerateDeck());
    for (std::size_t n = deck.size(); n > 1; --n) {
      const auto k = static_cast<std::size_t>(std::find(deck.begin(), deck.begin() + n, order[n - 1]) - deck.begin());
      random.ScriptOne(static_cast<double>(k));
      std::swap(deck[k], deck[n - 1]);
    }
    if (!deal.fairDeals) random.ScriptOne(95);  // a plain deal: four to the middle, then 24 and 24 off the deck
    for (int side = 0; side < 2; ++side) {
      for (int n = 24; n > 1; --n) random.ScriptOne(n - 1);  // every swap with itself
    }
    for (int tilt : deal.tilts) cosmetic.ScriptOne(tilt);
  }

  // Steps whole frames covering `seconds` (at least one frame).
  void Run(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Every frame ends with a sound table: what the table's controllers check of it in debug builds is
  // checked here after each frame in every build, so the default test run sees a broken table too.
  void Frame() {
    engine_->Step(1.f / 60);
    if (const std::string problem = TableProblem(state_.deck); !problem.empty() && !tableProblemSeen_) {
      tableProblemSeen_ = true;  // once: the frames after a broken table would only repeat it
      ADD_FAILURE() << "the table after the frame at " << engine_->Time() << " s: " << problem;
    }
    if (onFrame_) onFrame_();
  }
  // Steps until `done` holds; false when `maxSeconds` passed first.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = engine_->Time() + maxSeconds;
    while (!done()) {
      if (engine_->Time() > until) return false;
      Frame();
    }
    return true;
  }

  // Whether a touch on a hand card would be thrown now.
  bool TableAcceptsThrow() const { return PlayerMayThrowNow(state_); }
  // Waits for the player's turn and touches the card of that code.
  void ThrowWhenAccepted(const std::string& code, double maxSeconds = 30) {
    ASSERT_TRUE(RunUntil([&] { return TableAcceptsThrow(); }, maxSeconds)) << "the table never accepted " << code;
    ASSERT_TRUE(InPlayerHand(code)) << code << " is not in the player's hand";
    engine_->TapNode(code);
    Frame();
  }
  bool InPlayerHand(const std::string& code) const {
    const Codes& hand = state_.deck.playerTurnCards;
    return std::find(hand.begin(), hand.end(), code) != hand.end();
  }
  // Whether every card of the deal has been thrown.
  bool DealPlayedOut() const {
    const TableState& deck = state_.deck;
    return !deck.firstTurn && deck.playerCardList.empty() && deck.opponentCardList.empty() &&
           state_.deck.playerTurnCards.empty() && state_.deck.opponentTurnCards.empty();
  }
  // Plays the player's first card at every turn until the deal's last card has been thrown.
  void PlayOutDeal(double maxSeconds = 200) {
    ASSERT_TRUE(RunUntil(
        [&] {
          if (TableAcceptsThrow()) engine_->TapNode(state_.deck.playerTurnCards.front());
          return DealPlayedOut();
        },
        maxSeconds))
        << "the deal did not play out";
  }

  std::vector<Event> Events(const std::string& kind = "") {
    std::vector<Event> events;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
      Event event = ParseEvent(line);
      if (kind.empty() || event.ev == kind) events.push_back(std::move(event));
    }
    return events;
  }
  std::optional<Event> Last(const std::string& kind) {
    auto events = Events(kind);
    if (events.empty()) return std::nullopt;
    return events.back();
  }

  engine::Screen& Screen() { return *engine_->Current(); }
  template <class T>
  T& Get() {
    return Screen().Get<T>();
  }
  engine::Node* Find(const std::string& name) { return Screen().GetScene().Find(name); }
  bool Shown(const std::string& name) { return Find(name) != nullptr; }
  std::string TextOf(const std::string& name) {
    engine::Node* node = Find(name);
    return node && node->text ? node->text->text : "<no label " + name + ">";
  }
  static Codes Names(const Cards& cards) {
    Codes names;
    for (const engine::NodeRef& card : cards) names.push_back(card ? card->Name() : "<gone>");
    return names;
  }

  // Every card of a running deal is in exactly one place: a hand, the middle, a taken pile, or
  // still to be dealt; and what each list says agrees with the objects on the table.
  ::testing::AssertionResult CardsConserved() {
    const TableState& deck = state_.deck;
    Codes all = deck.playerTurnCards;
    for (const Codes* list :
         {&deck.opponentTurnCards, &deck.playerCardList, &deck.opponentCardList, &deck.firstFourList}) {
      all.insert(all.end(), list->begin(), list->end());
    }
    for (const Cards* objects : {&deck.thrownCards, &deck.usedCards}) {
      const Codes names = Names(*objects);
      all.insert(all.end(), names.begin(), names.end());
    }
    const std::set<std::string> distinct(all.begin(), all.end());
    if (all.size() != 52 || distinct.size() != 52) {
      return ::testing::AssertionFailure() << all.size() << " cards, " << distinct.size() << " distinct";
    }
    if (Names(deck.playerCards) != deck.playerTurnCards) {
      return ::testing::AssertionFailure() << "the player's objects do not match the player's hand";
    }
    if (deck.opponentCards.size() != deck.opponentTurnCards.size()) {
      return ::testing::AssertionFailure() << "the bot holds " << deck.opponentCards.size() << " objects for "
                                           << deck.opponentTurnCards.size() << " codes";
    }
    if (Names(deck.thrownCards) != deck.cardsInTheMiddle) {
      return ::testing::AssertionFailure() << "the middle's objects do not match its codes";
    }
    // No card object lies on the table that no list knows of.
    std::set<const engine::Node*> listed;
    for (const Cards* objects : {&deck.playerCards, &deck.opponentCards, &deck.thrownCards, &deck.usedCards}) {
      for (const engine::NodeRef& card : *objects) listed.insert(card.get());
    }
    std::size_t onTable = 0;
    for (const char* place : {"cardHolder", "PlayerContainer", "OpponentContainer", "MiddleContainer",
                              "PlayerTakenCards", "OpponentTakenCards"}) {
      engine::Node* parent = Find(place);
      if (!parent) continue;
      for (const auto& child : parent->Children()) {
        if (child->Destroyed() || (child->Name().size() != 3 && child->Name() != "UNCard")) continue;
        ++onTable;
        if (!listed.count(child.get())) {
          return ::testing::AssertionFailure() << "a card " << child->Name() << " under " << place << " is in no list";
        }
      }
    }
    if (onTable != 52 - deck.playerCardList.size() - deck.opponentCardList.size() - deck.firstFourList.size()) {
      return ::testing::AssertionFailure() << onTable << " card objects on the table";
    }
    return ::testing::AssertionSuccess();
  }

  engine::MemoryPreferences prefs_;
  engine::Log log_;
  art::Catalog art_ = art::MakeGameArt();
  AppState state_;
  CountingAds network_;
  std::ostringstream trace_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContext> context_;
  std::unique_ptr<AdsManager> ads_;
  int dealsEnded_ = 0, matchesEnded_ = 0;
  bool tableProblemSeen_ = false;
  // Runs after every frame stepped by the fixture.
  std::function<void()> onFrame_;
};

}  // namespace game::matchtest
