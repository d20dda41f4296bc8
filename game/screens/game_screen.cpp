// The Game screen: the table, its popups and menu, and the controllers of a match, wired to the
// scene's nodes. Controllers are added in the order their start behaviours must run.

#include "engine/build.h"
#include "game/core/sound_manager.h"
#include "game/lobby/in_game_settings.h"
#include "game/match/deal_manager.h"
#include "game/match/deck_end_manager.h"
#include "game/match/deck_manager.h"
#include "game/match/game_logic.h"
#include "game/match/throw_card_manager.h"
#include "game/opponent/bot_manager.h"
#include "game/opponent/count_down_manager.h"
#include "game/profile/game_stats_manager.h"
#include "game/profile/match_recorder.h"
#include "game/profile/player_profile_manager.h"
#include "game/screens/game_screen_parts.h"
#include "game/screens/screen_keys.h"
#include "game/screens/screens.h"
#include "game/screens/table_wiring.h"
#include "game/services/review_controller.h"
#include "game/table/alignment_manager.h"
#include "game/table/end_game_manager.h"
#include "game/table/theme_manager.h"

namespace game {

namespace build = engine::build;

using namespace game_screen;

namespace {

// Adds the table's controllers and hands each its nodes. Add returns the new controller and the
// node fields are filled in afterwards, so a controller's constructor still sees them as null. The
// calls keep the start order, so moving a block moves that controller's start as well.
void AddTableControllers(engine::Screen& screen, GameContext& context, const TableNodes& t) {
  AddScore(screen, context, t);

  auto& theme = screen.Add<ThemeManager>(context);
  theme.gameBg = t.gameBg;
  theme.playerCardContainer = t.playerCardContainer;
  theme.opponentCardContainer = t.opponentCardContainer;
  theme.playerInfoBar = t.playerInfoBar;
  theme.opponentInfoBar = t.opponentInfoBar;
  // The deck's picture is shared: DeckManager receives the same node as its deckObject, so a
  // change made to it by either controller shows up for the other.
  theme.cardPlaceholder = t.deck;
  theme.playerCollection = t.playerTakenCards;
  theme.opponentCollection = t.opponentTakenCards;
  theme.threeCardIcon = t.threeCardIcon;

  auto& info = screen.Add<InGamePlayerInfo>(context);
  info.playerName = t.playerName;
  info.opponentName = t.opponentName;
  info.playerRank = t.playerRank;
  info.opponentRank = t.opponentRank;
  info.playerAvatar = t.playerAvatar;
  info.opponentAvatar = t.opponentAvatar;

  screen.Add<GameStatsManager>(context);
  screen.Add<PlayerProfileManager>(context);

  auto& countDown = screen.Add<CountDownManager>(context);
  countDown.playerCountDown = t.playerCountDown;
  countDown.opponentCountDown = t.opponentCountDown;
  WireIndicators(countDown, t);

  screen.Add<BotManager>(context);
  screen.Add<ThrowCardManager>(context);
  // GameLogic goes in last here, and the reference Add returns is passed straight on to receive
  // the taken stacks.
  WireTakenStacks(screen.Add<GameLogic>(context), t);
}

// The controller derives from its popup's node struct. The cast picks out that base part, so the
// assignment fills every node field at once and leaves the controller's own members alone. A node
// added to the struct arrives here without another line.
void AddDeckEnd(engine::Screen& screen, GameContext& context, const DeckEndPopupNodes& d) {
  static_cast<DeckEndPopupNodes&>(screen.Add<DeckEndManager>(context)) = d;
}

void AddEffects(engine::Screen& screen, GameContext& context, const TableNodes& t, const ThreeCardOverlayNodes& o) {
  auto& align = screen.Add<AlignmentManager>(context);
  WireLayout(screen, align, t);
  // DeckManager is given this same label in AddMatch, so two controllers hold the deck counter.
  align.deckCountText = t.deckCountText;
  AddCaptureEffects(screen, context, t, o);
}

void AddEndGame(engine::Screen& screen, GameContext& context, const EndGamePopupNodes& e) {
  static_cast<EndGamePopupNodes&>(screen.Add<EndGameManager>(context)) = e;
}

void AddMenu(engine::Screen& screen, GameContext& context, const InGameMenuNodes& m) {
  static_cast<InGameMenuNodes&>(screen.Add<InGameSettings>(context)) = m;
}

void AddMatch(engine::Screen& screen, GameContext& context, const TableNodes& t) {
  screen.Add<DealManager>(context);
  auto& deck = screen.Add<DeckManager>(context);
  // This is the hidden template card, built inactive at the deck's place; it must not be taken for
  // a card in play.
  deck.cards = t.cardTemplate;
  deck.cardHolder = t.cardHolder;
  deck.deckCountText = t.deckCountText;
  deck.deckObject = t.deck;
}

// A finished layout opens the turn; the bot's cards, named by it or forced by the countdown's watchdog,
// join the throw queue.
void ConnectTurns(engine::Screen& screen) {
  // Get needs a controller that has already been added. The listeners refer to the controllers
  // themselves, not to this function's locals, so they stay usable after it returns.
  CountDownManager& countDown = screen.Get<CountDownManager>();
  screen.Get<AlignmentManager>().laidOut.Listen([&screen, &countDown] { screen.StartRoutine(countDown.TurnCountDown()); });
  DeckManager& deck = screen.Get<DeckManager>();
  // Both sources of a bot card share this handler, so a code X reaches the deck as "O-X" whether
  // the bot named it or the countdown forced it.
  const auto queue = [&deck](const std::string& code) { deck.CardOrderCheck("O-" + code); };
  screen.Get<BotManager>().namesCard.Listen(queue);
  countDown.forcesBotCard.Listen(queue);
}

// The decided match is recorded and shown; its popup asks for a review after a strong win and
// clears the table when the player leaves it.
void ConnectMatchEnd(engine::Screen& screen) {
  GameLogic& logic = screen.Get<GameLogic>();
  EndGameManager& endGame = screen.Get<EndGameManager>();
  MatchRecorder& recorder = screen.Get<MatchRecorder>();
  // The decision has two independent listeners, one for the popup and one for the record; neither
  // passes the result on to the other.
  logic.decided.Listen([&endGame](const MatchDecided& result) { endGame.Decided(result); });
  logic.decided.Listen([&recorder](const MatchDecided& result) { recorder.Decided(result); });
  ReviewController& review = screen.Get<ReviewController>();
  // The review popup is a routine, so it has to be started on the screen; each strong win starts a
  // new one.
  endGame.strongWin.Listen([&screen, &review] { screen.StartRoutine(review.ReviewInAppPopup()); });
  DeckManager& deck = screen.Get<DeckManager>();
  endGame.leaving.Listen([&deck] { deck.ClearAllLists(); });
}

}  // namespace

// Works in three steps: build the nodes, add the controllers that receive them, then connect the
// controllers' events. The node structs are locals holding plain pointers, so controllers must
// copy the pointers and not keep a reference to a struct.
void BuildGameScreen(engine::Screen& screen, GameContext& context) {
  engine::Node& root = screen.GetScene().Root();
  const TableNodes table = BuildTable(screen, root);
  engine::Node& popups = build::Group(root, "Popups");
  popups.layer = "Popup";
  const ThreeCardOverlayNodes overlay = BuildThreeCardOverlay(screen, popups);
  const DeckEndPopupNodes deckEnd = BuildDeckEndPopup(screen, popups);
  // The menu button hangs on the table's hud, so the table must be built first. Volume 0 draws the
  // sound switch as off, any other value as on. The menu's buttons look up their controller when
  // clicked, which is why they can be built before it is added.
  const InGameMenuNodes menu = BuildMenu(screen, *table.hud, popups, context.prefs.GetGameVolume() != 0);
  const EndGamePopupNodes endGame = BuildEndGamePopups(screen, popups);

  screen.Add<SoundManager>(context);
  AddTableControllers(screen, context, table);
  AddDeckEnd(screen, context, deckEnd);
  AddEffects(screen, context, table, overlay);
  AddEndGame(screen, context, endGame);
  AddMenu(screen, context, menu);
  screen.Add<ReviewController>(context);
  AddMatch(screen, context, table);
  screen.Add<MatchRecorder>(context);
  AddTableKeys(screen, context, context.state.deck);
  // Both connect steps fetch their controllers at once, so they must follow all the Add calls
  // above, including those for ReviewController, DeckManager and MatchRecorder.
  ConnectTurns(screen);
  ConnectMatchEnd(screen);
}

}  // namespace game
