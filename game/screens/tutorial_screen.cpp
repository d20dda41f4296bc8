// The Tutorial screen: the Game screen's table, the three-card viewer, the instruction panels, the
// in-game menu and the win popup, with the tutorial's controllers and the match's own scoring, viewer, pişti effect and
// sounds. TutorialManager comes last: its start is the tutorial's start.

#include "engine/build.h"
#include "game/core/sound_manager.h"
#include "game/lobby/in_game_settings.h"
#include "game/screens/game_screen_parts.h"
#include "game/screens/screen_keys.h"
#include "game/screens/screens.h"
#include "game/screens/table_wiring.h"
#include "game/screens/tutorial_screen_parts.h"
#include "game/tutorial/alignment_manager_tutorial.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/end_game_manager_tutorial.h"
#include "game/tutorial/game_logic_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_script.h"

namespace game {

namespace build = engine::build;

using namespace tutorial_screen;

namespace {

// What a panel's button does: the operation bound to that panel.
void PanelTouched(engine::Screen& screen, int panel) {
  if (const PanelButton* button = FindPanelButton(panel)) (screen.Get<TutorialManager>().*button->operation)();
}

void AddTableControllers(engine::Screen& screen, GameContext& context, const game_screen::TableNodes& t) {
  game_screen::AddScore(screen, context, t);
  game_screen::WireIndicators(screen.Add<CountDownManagerTutorial>(context), t);
  screen.Add<CardTutorial>(context);
  game_screen::WireTakenStacks(screen.Add<GameLogicTutorial>(context), t);
  game_screen::WireLayout(screen, screen.Add<AlignmentManagerTutorial>(context), t);
}

void AddWinPopup(engine::Screen& screen, GameContext& context, const TutorialWinPopup& w) {
  static_cast<TutorialWinPopup&>(screen.Add<EndGameManagerTutorial>(context)) = w;
}

void AddTutorial(engine::Screen& screen, GameContext& context, const game_screen::TableNodes& t,
                 const std::array<engine::Node*, 18>& panels, engine::Node& dealer) {
  auto& tutorial = screen.Add<TutorialManager>(context);
  tutorial.gameBg = t.gameBg;
  tutorial.cards = t.cardTemplate;
  tutorial.cardHolder = t.cardHolder;
  tutorial.managerObject = &dealer;
  tutorial.states = panels;
  tutorial.playerNameTxt = t.playerName;
  tutorial.opponentNameTxt = t.opponentName;
  tutorial.playerAvatarImg = t.playerAvatar;
  tutorial.opponentAvatarImg = t.opponentAvatar;
  tutorial.playerSubTxt = t.playerRank;
  tutorial.opponentSubTxt = t.opponentRank;
}

}  // namespace

void BuildTutorialScreen(engine::Screen& screen, GameContext& context) {
  engine::Scene& scene = screen.GetScene();
  engine::Node& root = scene.Root();
  const game_screen::TableNodes table = game_screen::BuildTable(screen, root);
  // The tutorial shows no ads, so the strip kept free for the banner goes; its deck counter is known
  // by the name the tutorial looks it up by.
  if (engine::Node* banner = scene.FindAny("BannerArea")) banner->SetActive(false);
  if (table.deckCountText) table.deckCountText->SetName("DeckCount");
  // New cards appear where the deck lies.
  engine::Node& dealer = build::Group(root, "TutorialManager");
  if (table.deck) dealer.SetLocalPosition(table.deck->WorldPosition());

  engine::Node& popups = build::Group(root, "Popups");
  popups.layer = "Popup";
  const ThreeCardOverlayNodes overlay = game_screen::BuildThreeCardOverlay(screen, popups);
  build::Group(popups, "CapPos", 0, kCaptionRestY);
  const auto panels = BuildPanels(screen, popups, [&screen](int panel) { PanelTouched(screen, panel); });
  const TutorialWinPopup win = BuildWinPopup(screen, popups);
  // The match's own menu is the way out: its leave question returns to the lobby. Its button lies
  // above the panels, which otherwise take every touch while they wait for one.
  const InGameMenuNodes menu =
      game_screen::BuildMenu(screen, *table.hud, popups, context.prefs.GetGameVolume() != 0);
  static_assert(kPanelOrder + 1 < game_screen::kMenuOrder, "the menu opens above its button");
  if (engine::Node* menuButton = scene.FindAny("MenuButton")) {
    menuButton->layer = "Popup";
    menuButton->order = kPanelOrder + 1;
  }

  screen.Add<SoundManager>(context);
  AddTableControllers(screen, context, table);
  game_screen::AddCaptureEffects(screen, context, table, overlay);
  AddWinPopup(screen, context, win);
  static_cast<InGameMenuNodes&>(screen.Add<InGameSettings>(context)) = menu;
  AddTutorial(screen, context, table, panels, dealer);
  AddTutorialKeys(screen, context, context.state.tutorial.table);
}

}  // namespace game
