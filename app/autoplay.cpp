#include "app/autoplay.h"

#include <algorithm>

#include "game/core/player_prefs.h"
#include "game/model/rules.h"
#include "game/match/turn_rules.h"
#include "game/opponent/opponent_styles.h"

namespace app {

namespace {
// Popup buttons are pressed once their popup has finished opening.
constexpr double kPopupSettleSeconds = 1.3;
// Looking for popup buttons walks the scene, so it is done every sixth frame (ten times a second).
constexpr long long kPopupCheckFrames = 6;
// Half a second of frames on a full-screen ad before it is closed.
constexpr long long kAdLookFrames = 30;
// A person looks at the three face-down cards they took for a moment, closes them, and plays on.
constexpr double kThreeCardsLookSeconds = 1.5;
}  // namespace

std::optional<game::Card> AutoplayChoice(const std::string& policy, const game::MatchState& match, int winStreak,
                                         int& pistiChances, engine::Random& random, int otherBot, int expertWorlds) {
  const game::Hand& hand = match.hands[game::kPlayerSeat];
  if (hand.empty()) return std::nullopt;
  if (const game::OpponentStyle* style = game::StyleWithKey(policy); style && style->seatsThePlayer) {
    const game::StyleSeat seat{match, game::kPlayerSeat, winStreak, pistiChances, otherBot, expertWorlds};
    if (auto card = style->firstLook(seat, random)) return card;
    return style->byChance ? style->byChance(seat, random) : std::nullopt;
  }
  if (policy == "random") return hand[static_cast<std::size_t>(random.Range(0, static_cast<int>(hand.size())))];
  if (!match.middle.empty()) {
    const game::Card top = match.middle.back();
    for (const game::Card card : hand) {
      if (game::SameRank(card, top)) return card;
    }
    for (const game::Card card : hand) {
      if (card.IsJack()) return card;
    }
  }
  for (const game::Card card : hand) {
    if (!card.IsJack()) return card;
  }
  return hand.front();
}

Autoplayer::Autoplayer(engine::Engine& engine, game::AppState& state, std::string policy, std::uint64_t seed,
                       bool pressesPopups, int expertWorlds)
    : engine_(engine),
      state_(state),
      policy_(std::move(policy)),
      random_(seed),
      pressesPopups_(pressesPopups),
      expertWorlds_(expertWorlds) {
  engine_.OnScreenLoaded([this](engine::Screen& screen) {
    if (screen.Name() == "Game") screen.StartRoutine(Play());
  });
}

void Autoplayer::PressWhenShown(const char* name, double& shownSince, double delay) {
  engine::Screen* screen = engine_.Current();
  if (!screen || !screen->GetScene().Find(name)) {
    shownSince = -1;
    return;
  }
  if (shownSince < 0) shownSince = engine_.Time();
  if (engine_.Time() - shownSince >= delay) {
    engine_.TapNode(name);
    shownSince = -1;
  }
}

void Autoplayer::PressAfterFrames(const char* name, long long& shownSince, long long frames) {
  engine::Screen* screen = engine_.Current();
  if (!screen || !screen->GetScene().Find(name)) {
    shownSince = -1;
    return;
  }
  if (shownSince < 0) shownSince = engine_.Frame();
  if (engine_.Frame() - shownSince >= frames) {
    engine_.TapNode(name);
    shownSince = -1;
  }
}

engine::Routine Autoplayer::Play() {
  double newDeckSince = -1, playAgainSince = -1, threeCardsSince = -1;
  long long adFrames = -1;
  bool threeCardsShown = false;
  for (;;) {
    co_await engine::NextFrame{};
    if (engine_.Frame() % kPopupCheckFrames == 0) {
      // The three cards are part of the play, so the demo closes them too, and throws nothing
      // until they have gone.
      engine::Screen* screen = engine_.Current();
      threeCardsShown = screen && screen->GetScene().Find("ThreeCardContainer") != nullptr;
      PressWhenShown("ThreeCardCloseButton", threeCardsSince, kThreeCardsLookSeconds);
      if (pressesPopups_) {
        // The ad holds the game's clock, so its look is counted in frames.
        PressAfterFrames("AdCloseButton", adFrames, kAdLookFrames);
        PressWhenShown(state_.logic.gameEnd ? "PlayAgainButton" : "NewDeckButton",
                       state_.logic.gameEnd ? playAgainSince : newDeckSince, kPopupSettleSeconds);
      }
    }
    if (state_.logic.gameEnd || threeCardsShown) continue;
    if (!game::PlayerMayThrowNow(state_)) continue;
    const auto card = AutoplayChoice(policy_, state_.match, state_.stats.winStreak, pistiChances_, random_,
                                     game::FacedBot(game::kPlayerSeat, state_.matchNumber.played.difficulty),
                                     expertWorlds_);
    if (!card) continue;
    const std::string code = game::CodeOf(*card);
    for (const engine::NodeRef& card : state_.deck.playerCards) {
      engine::Node* node = card.get();
      if (node && node->Name() == code && node->onTouch) {
        node->onTouch();
        break;
      }
    }
  }
}

}  // namespace app
