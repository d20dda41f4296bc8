#include "app/simulation.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "app/app.h"
#include "engine/headless/headless_backend.h"

namespace app {

namespace {

// Counts the game's events as they happen.
class Tally : public game::TraceObserver {
 public:
  explicit Tally(SimResult& result) : result_(result) {}
  void OnMatchStart(const std::string& opener) override {
    if (opener == "player") ++result_.playerOpened;
  }
  void OnDealEnd() override { ++result_.deals; }
  void OnMatchEnd(const std::string& winner, int, int, int playerPisti, int opponentPisti) override {
    ++result_.matches;
    (winner == "player" ? result_.playerWins : result_.opponentWins) += 1;
    result_.playerPisti += playerPisti;
    result_.opponentPisti += opponentPisti;
  }

 private:
  SimResult& result_;
};

// Asks every next match to replay the same match number.
class SameDeal : public game::TraceObserver {
 public:
  SameDeal(game::AppState& state, game::MatchNumber number) : state_(state), number_(number) {}
  void OnMatchEnd(const std::string&, int, int, int, int) override { state_.matchNumber.next = number_; }

 private:
  game::AppState& state_;
  game::MatchNumber number_;
};

// A match that has not ended after this much game time is a stuck table.
constexpr double kMatchTimeLimit = 3600;
// The win or loss popup stores a match's result a moment after its end; this is ample for it.
constexpr double kRecordTimeLimit = 10;

}  // namespace

SimResult Simulate(const SimOptions& options) {
  SimResult result;
  const auto started = std::chrono::steady_clock::now();
  std::error_code notThere;
  if (options.dataDir && std::filesystem::exists(*options.dataDir, notThere) &&
      !std::filesystem::is_directory(*options.dataDir, notThere)) {
    // Played on a copy in memory, the run's results would be lost without a word.
    result.ok = false;
    result.error = "the data folder " + options.dataDir->string() + " is a file, not a folder";
    return result;
  }

  AppConfig config;
  // Without a data folder nothing outlives the run: the store stays in memory, and no folder is
  // made or read (not even for an old score file).
  config.dataDir = options.dataDir.value_or(std::filesystem::path{});
  config.prefsInMemory = !options.dataDir;
  config.deviceLanguage = "en_US";
  config.seed = options.seed.value_or(SystemSeed());
  config.matchNumberSeed = options.seed.value_or(ClockSeed());
  config.firstDeal = options.deal;
  config.trace = options.trace;
  config.autoplay = options.player;
  config.autoplayPressesPopups = true;
  config.expertWorlds = options.worlds;
  config.echoLog = false;
  config.echoErrors = true;  // a store that fails is worth knowing about
  App app(config);
  if (std::string problem = app.TraceProblem(); !problem.empty()) {
    result.ok = false;
    result.error = std::move(problem);
    return result;
  }
  Tally tally(result);
  app.Context().trace.AddObserver(&tally);
  std::optional<SameDeal> sameDeal;
  if (options.deal) {
    sameDeal.emplace(app.State(), *options.deal);
    app.Context().trace.AddObserver(&*sameDeal);
  }

  engine::Engine& engine = app.GetEngine();
  // The run's difficulty and length are its own: they never reach the player's settings in the
  // store, and two simulators on one folder each play their own.
  engine.Prefs().HoldForRun(game::PlayerPrefs::GAME_DIF, static_cast<long long>(options.difficulty));
  engine.Prefs().HoldForRun(game::PlayerPrefs::GAME_LENGHT, options.length);
  engine::headless::HeadlessBackend backend(engine);
  app.Begin();
  while (engine.CurrentName() != "Lobby" && engine.Time() < 10) backend.StepFrames(1);
  engine.TapNode("PlayButton");

  double matchStarted = engine.Time();
  long long seen = 0;
  while (result.matches < options.matches) {
    backend.StepFrames(1);
    if (result.matches != seen) {
      seen = result.matches;
      matchStarted = engine.Time();
    }
    if (engine.Time() - matchStarted > kMatchTimeLimit) {
      result.ok = false;
      result.error = "a match did not end within " + std::to_string(static_cast<int>(kMatchTimeLimit)) +
                     " s of game time (screen " + engine.CurrentName() + ")";
      break;
    }
  }
  // The run ends only once the last result is in the store.
  const double lastEnded = engine.Time();
  while (result.ok && app.Context().prefs.GetLastGame() != "done") {
    if (engine.Time() - lastEnded > kRecordTimeLimit) {
      result.ok = false;
      result.error = "the last match's result was not stored within " +
                     std::to_string(static_cast<int>(kRecordTimeLimit)) + " s of game time";
      break;
    }
    backend.StepFrames(1);
  }
  if (std::string problem = app.TraceProblem(); result.ok && !problem.empty()) {
    result.ok = false;
    result.error = std::move(problem);
  }
  result.gameSeconds = engine.Time();
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

std::string SimResultJson(const SimResult& r) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"matches\": %lld, \"playerWins\": %lld, \"opponentWins\": %lld, \"deals\": %lld, "
                "\"playerPisti\": %lld, \"opponentPisti\": %lld, \"playerOpened\": %lld, "
                "\"gameSeconds\": %.1f, \"wallSeconds\": %.3f}",
                r.matches, r.playerWins, r.opponentWins, r.deals, r.playerPisti, r.opponentPisti, r.playerOpened,
                r.gameSeconds, r.wallSeconds);
  return buf;
}

}  // namespace app
