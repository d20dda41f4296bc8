#include "app/rules_only.h"

#include <chrono>

#include "app/app.h"
#include "app/autoplay.h"
#include "game/core/chance.h"
#include "game/model/match.h"
#include "game/opponent/opponent_styles.h"

namespace app {

namespace {

// The bot's pause before it names its card; the table draws it from the bot's stream when the bot's
// turn opens, so the rules draw it too.
constexpr float kBotPauseMin = 0.4f;
constexpr float kBotPauseMax = 0.5f;

// The streams and counters that live from match to match, as the app keeps them.
struct Run {
  const SimOptions& options;
  const game::OpponentStyle& style;
  game::Chance chance;
  engine::Random autoplay;  // the automatic player's own source
  int target;
  int winStreak = 0;        // a fresh store: no streak yet
  int playerPistiChances = 0;
  SimResult& result;
};

game::Card BotThrow(Run& run, const game::MatchState& match, int& botPistiChances) {
  run.chance.bot.Range(kBotPauseMin, kBotPauseMax);
  const game::StyleSeat seat{match, game::kOpponentSeat, run.winStreak, botPistiChances, -1,
                             run.options.worlds.value_or(game::kExpertWorlds)};
  if (const auto card = run.style.firstLook(seat, run.chance.bot)) return *card;
  // The bot always holds a card on its turn, and a style that leaves the choice to chance has one.
  return *run.style.byChance(seat, run.chance.bot);
}

void PlayMatch(Run& run, game::MatchNumber number) {
  run.chance.StartMatch(number);
  game::MatchEvents events;
  game::MatchState match =
      game::StartMatch({.target = run.target, .fairDeals = run.style.fairDeals}, run.chance.deal, events);
  if (match.opener == game::kPlayerSeat) ++run.result.playerOpened;
  int botPistiChances = 0;
  while (!match.Decided()) {
    events.clear();
    if (match.dealOver) {
      game::StartNextDeal(match, run.chance.deal, events);
      continue;
    }
    const game::Card card =
        match.turn == game::kOpponentSeat
            ? BotThrow(run, match, botPistiChances)
            : *AutoplayChoice(run.options.player, match, run.winStreak, run.playerPistiChances, run.autoplay,
                              game::FacedBot(game::kPlayerSeat, run.options.difficulty),
                              run.options.worlds.value_or(game::kExpertWorlds));
    game::Apply(match, card, events);
    if (events.Find(game::MatchEventKind::DealEnded)) ++run.result.deals;
  }
  ++run.result.matches;
  const bool won = match.winner == game::kPlayerSeat;
  (won ? run.result.playerWins : run.result.opponentWins) += 1;
  run.result.playerPisti += match.pisti[game::kPlayerSeat];
  run.result.opponentPisti += match.pisti[game::kOpponentSeat];
  run.winStreak = won ? run.winStreak + 1 : 0;
}

}  // namespace

SimResult SimulateRulesOnly(const SimOptions& options) {
  SimResult result;
  const auto started = std::chrono::steady_clock::now();
  // Seeded as the app seeds its sources for a simulation.
  const std::uint64_t seed = options.seed.value_or(SystemSeed());
  const std::uint64_t numberSeed = options.seed.value_or(ClockSeed());
  Run run{.options = options,
          .style = game::PlayedStyle(options.difficulty),
          .chance = game::Chance(seed, numberSeed),
          .autoplay = engine::Random(seed + 1),
          .target = game::MatchTarget(options.length),
          .result = result};
  for (long long i = 0; i < options.matches; ++i) {
    PlayMatch(run, options.deal ? *options.deal : run.chance.FreshMatchNumber());
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace app
