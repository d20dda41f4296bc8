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
#include "game/profile/player_profile_manager.h"
#include "game/screens/game_screen_parts.h"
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

void AddTableControllers(engine::Screen& screen, GameContext& context, const TableNodes& t) {
  AddScore(screen, context, t);

  auto& theme = screen.Add<ThemeManager>(context);
  theme.gameBg = t.gameBg;
  theme.playerCardContainer = t.playerCardContainer;
  theme.opponentCardContainer = t.opponentCardContainer;
  theme.playerInfoBar = t.playerInfoBar;
  theme.opponentInfoBar = t.opponentInfoBar;
  theme.cardPlaceholder = t.deck;
  theme.playerCollection = t.playerTakenCards;
  theme.opponentCollection = t.opponentTakenCards;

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
  WireTakenStacks(screen.Add<GameLogic>(context), t);
}

void AddDeckEnd(engine::Screen& screen, GameContext& context, const DeckEndNodes& d) {
  auto& deckEnd = screen.Add<DeckEndManager>(context);
  deckEnd.endTurnBlack = d.endTurnBlack;
  deckEnd.endTurnPopup = d.endTurnPopup;
  deckEnd.titleTxt = d.titleTxt;
  deckEnd.dealCardsTxt = d.dealCardsTxt;
  deckEnd.playerPicture = d.playerPicture;
  deckEnd.opponentPicture = d.opponentPicture;
  deckEnd.playerScoreTxt = d.playerScoreTxt;
  deckEnd.playerPistiTxt = d.playerPistiTxt;
  deckEnd.opponentScoreTxt = d.opponentScoreTxt;
  deckEnd.opponentPistiTxt = d.opponentPistiTxt;
}

void AddEffects(engine::Screen& screen, GameContext& context, const TableNodes& t, const ThreeCardNodes& o) {
  auto& align = screen.Add<AlignmentManager>(context);
  WireLayout(align, t);
  align.deckCountText = t.deckCountText;
  AddCaptureEffects(screen, context, t, o);
}

void AddEndGame(engine::Screen& screen, GameContext& context, const EndGameNodes& e) {
  auto& end = screen.Add<EndGameManager>(context);
  end.endWinPopup = e.win.popup;
  end.endLosePopup = e.lose.popup;
  end.endGameBg = e.endGameBg;
  end.celebration = e.celebration;
  end.playerWinName = e.win.playerName;
  end.opponentWinName = e.win.opponentName;
  end.playerLoseName = e.lose.playerName;
  end.opponentLoseName = e.lose.opponentName;
  end.playerWinScore = e.win.playerScore;
  end.opponentWinScore = e.win.opponentScore;
  end.playerLoseScore = e.lose.playerScore;
  end.opponentLoseScore = e.lose.opponentScore;
  end.playerWinPistiScore = e.win.playerPisti;
  end.opponentWinPistiScore = e.win.opponentPisti;
  end.playerLosePistiScore = e.lose.playerPisti;
  end.opponentLosePistiScore = e.lose.opponentPisti;
  end.popupWinTitle = e.win.title;
  end.popupLoseTitle = e.lose.title;
  end.playerWinPicture = e.win.playerPicture;
  end.opponentWinPicture = e.win.opponentPicture;
  end.playerLosePicture = e.lose.playerPicture;
  end.opponentLosePicture = e.lose.opponentPicture;
  end.playerWinNormal = e.win.playerLevel;
  end.opponentWinNormal = e.win.opponentLevel;
  end.playerLoseNormal = e.lose.playerLevel;
  end.opponentLoseNormal = e.lose.opponentLevel;
  end.normalButton = e.win.playAgain;
  end.buttonLoseText = e.lose.playAgainLabel;
}

void AddMenu(engine::Screen& screen, GameContext& context, const MenuNodes& m) {
  auto& menu = screen.Add<InGameSettings>(context);
  menu.settingBlack = m.settingBlack;
  menu.settingPopup = m.settingPopup;
  menu.questionBlack = m.questionBlack;
  menu.questionPopup = m.questionPopup;
  menu.questionTxt = m.questionTxt;
  menu.questionYes = m.questionYes;
  menu.questionNo = m.questionNo;
  menu.soundButtonIcon = m.soundButtonIcon;
}

void AddMatch(engine::Screen& screen, GameContext& context, const TableNodes& t) {
  screen.Add<DealManager>(context);
  auto& deck = screen.Add<DeckManager>(context);
  deck.cards = t.cardTemplate;
  deck.cardHolder = t.cardHolder;
  deck.deckCountText = t.deckCountText;
  deck.deckObject = t.deck;
}

}  // namespace

void BuildGameScreen(engine::Screen& screen, GameContext& context) {
  engine::Node& root = screen.GetScene().Root();
  const TableNodes table = BuildTable(screen, root);
  engine::Node& popups = build::Group(root, "Popups");
  popups.layer = "Popup";
  const ThreeCardNodes overlay = BuildThreeCardOverlay(screen, popups);
  const DeckEndNodes deckEnd = BuildDeckEndPopup(screen, popups);
  const MenuNodes menu = BuildMenu(screen, *table.hud, popups, context.prefs.GetGameVolume() != 0);
  const EndGameNodes endGame = BuildEndGamePopups(screen, popups);

  screen.Add<SoundManager>(context);
  AddTableControllers(screen, context, table);
  AddDeckEnd(screen, context, deckEnd);
  AddEffects(screen, context, table, overlay);
  AddEndGame(screen, context, endGame);
  AddMenu(screen, context, menu);
  screen.Add<ReviewController>(context);
  AddMatch(screen, context, table);
}

}  // namespace game
