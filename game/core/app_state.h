#pragma once
// Everything that outlives a screen, grouped by the controller class that owns it. The app holds
// one AppState; a test makes a fresh one, so several games can run side by side in one process.
//
// Routines interleave frame by frame on one thread and coordinate only through the protection
// flags below (in TableState, LogicState and ThreeCardState). Each flag says who sets it, who
// clears it and what waits or is refused while it is set; the tutorial's table follows the same
// contract on its own TableState with its own controllers.

#include <string>
#include <vector>

#include "engine/node.h"
#include "game/core/chance.h"
#include "game/model/match.h"

namespace game {

using Codes = std::vector<std::string>;
using Cards = std::vector<engine::NodeRef>;

// One table: the deck, the hands, the middle pile and the flags that keep a throw's steps apart.
// The match keeps one (DeckManager, DealManager and GameLogic write it) and the tutorial its own;
// the shared table code works on whichever its controller hands it.
struct TableState {
  Codes cardsInTheMiddle;  // middle pile codes in arrival order; the last is the top card
  Codes playerCardList, opponentCardList;  // dealt codes not yet in a hand
  Codes firstFourList;                     // middle codes not yet made into card objects
  Codes playerTurnCards, opponentTurnCards;  // the codes in each hand
  Cards playerCards, opponentCards;        // hand card objects
  Cards cardsInMiddle;                     // the four first middle objects of the deal
  Cards thrownCards;                       // every object lying in the middle pile
  Cards usedCards;                         // objects already on a taken pile
  Codes throwingOrder;                     // the throw queue: "P-" / "O-" + code

  // No throw yet.
  //   Set:     at match start (DeckManager::Start); by every accepted throw (CardThrower::BeginThrow).
  //   Cleared: 0.2 s after a hand layout has finished (AlignmentManager::ProtectionDelay); 0.3 s after
  //            the countdown of the side on turn has started (CountDownManager::ProtectionDelay).
  //   Blocks:  the throw queue leaves its head waiting and looks again next frame; a player throw is refused.
  bool cardProtection = true;
  // A throw is being resolved.
  //   Set:     by every accepted throw (CardThrower::BeginThrow).
  //   Cleared: 0.3 s after the capture check, or the taken animation, started the new-hand test
  //            (CaptureFlow::TakenCardProtection); by ClearAllLists.
  //   Blocks:  card touches are ignored; the opponent's throw routine and the bot wait a frame at a
  //            time; the bot watchdog does not step in.
  bool takenProtection = true;
  // The throw queue is running.
  //   Set:     when the queue routine starts (TableDeck::ThrowInOrder).
  //   Cleared: when that routine finds the queue empty; at match start.
  //   Blocks:  card touches are ignored; new entries are queued but no second queue routine starts.
  bool orderProtection = false;
  // A capture is animating.
  //   Set:     when the capture check decides a capture (CaptureFlow::GameControl).
  //   Cleared: 0.3 s after the taken cards start moving (CaptureFlow::AnimProtectionControl); at match
  //            start.
  //   Blocks:  card touches are ignored.
  bool animProtection = false;
  // A deal's final pile is being handed over.
  //   Set:     when the deck end hands the final middle pile to the last taker (CaptureFlow::NewTurnDeals).
  //   Cleared: by ClearAllLists, as the next deal starts.
  //   Blocks:  a taken animation starts no new-hand test and releases no takenProtection; the deck end
  //            runs once; "New Deck" deals only while it is set.
  bool lastProtection = false;

  bool firstThree = true;
  bool firstTurn = true;
  std::string lastTaken;
  std::string takenBy;
  int deckCount = 52;
};

// One throw as both sides saw it: who threw which card onto which top card ("" for an empty pile).
struct SeenThrow {
  std::string side, card, topBefore;
};

// What the sides have seen of the current deal, for the expert's card counting: the fourth middle
// card, face up from the start, every throw, and who took the three face-down first cards (only their
// taker has seen them). Each deal is a fresh deck, so a new deal starts it afresh.
struct SightState {
  std::string faceUpMiddle;
  std::vector<SeenThrow> throws;
  std::string faceDownTakenBy;  // "player", "opponent", or "" while they lie in the middle
};

// TurnManager: "1" player, "2" opponent, "0" nobody (only between clearing and the draw).
struct TurnState {
  std::string playerTurn = "0";
};

// GameLogic: the match's end and the count of deal ends.
struct LogicState {
  // The match is decided.
  //   Set:     by the win or loss popup (EndGameManager), or by GameLogic::DeckEnd when there is none.
  //   Cleared: at match start (DeckManager::Start).
  //   Blocks:  the bot starts no throw; the bot watchdog does not step in; "New Deck" deals nothing.
  bool gameEnd = false;
  int endTurnCount = 0;
};

// ScoreManager.
struct ScoreState {
  int scoreInTheMiddle = 0;
  int firstThreeScore = 0;
  int playerScore = 0, opponentScore = 0;
  int playerPistiScore = 0, opponentPistiScore = 0;
  int playerCardCount = 0, opponentCardCount = 0;
};

// GameStatsManager: mirrors of the stored lifetime counters.
struct StatsState {
  int pistiGeneral = 0;
  int winGeneral = 0;
  int winStreak = 0;
  int lastLevel = 0;
};

// LevelManager.
struct LevelState {
  int currentLevel = 0;
};

// PlayerProfileManager: the two profiles shown in a match.
struct ProfileState {
  std::string playerName, playerAvatar, playerRank;
  std::string opponentName, opponentAvatar, opponentRank;
};

// ThreeCardManager.
struct ThreeCardState {
  // The three-card overlay may close: its close control acts only while this is set.
  //   Set:     when the overlay opens (ThreeCardManager::ShowThreeCards), and again once a closing has
  //            finished.
  //   Cleared: when a closing starts (ThreeCardManager::HideThreeCards), so a second press meanwhile
  //            does nothing.
  bool threeCardProtection = false;
  std::string firstCard, secondCard, thirdCard;
};

// CountDownManager.
struct CountDownState {
  bool controllerGeneral = false;
};

// LandingPageManager and LandingPopupManager.
struct LobbyState {
  bool landingFirst = false;
  bool levelPassed = false;
};

// TutorialManager and GameLogicTutorial: the tutorial's own table and its throw count.
struct TutorialState {
  // Before its first start the tutorial's table holds nothing taken and no face-down first cards.
  TableState table = [] {
    TableState fresh;
    fresh.takenProtection = false;
    fresh.firstThree = false;
    return fresh;
  }();
  int stage = 0;
  std::string opponentName = "Dummy";
  std::string opponentAvatar = "4";
};

// How a match is played: its opponent's difficulty and the points it is played to.
struct PlayedSettings {
  int difficulty = 0;
  int target = 51;
  bool operator==(const PlayedSettings&) const = default;
};

// DeckManager: the number of the match on the table, and the number the next match is to replay
// (the replay buttons, `--deal`); without one the next match takes a fresh number. A replay also
// plays as the match it replays did: the table's settings come from `replay` instead of the
// player's settings, once.
struct MatchNumberState {
  MatchNumber current = 0;
  std::optional<MatchNumber> next;
  double startedAt = 0;  // game time of the match start, for the history's length of a match
  PlayedSettings played;                // the table's, fixed when it starts
  std::optional<PlayedSettings> replay;  // for the next match start
};

struct AppState {
  // The match on the Game screen as the rules hold it: its opener and deals are made here, every
  // throw the table accepts is applied here, and the bots and the automatic player choose on it.
  // The table's lists below are what its card objects show of it.
  MatchState match;
  TableState deck;  // the match's table
  SightState sight;
  TurnState turn;
  LogicState logic;
  ScoreState score;
  StatsState stats;
  LevelState level;
  ProfileState profile;
  ThreeCardState threeCard;
  CountDownState countDown;
  LobbyState lobby;
  TutorialState tutorial;
  MatchNumberState matchNumber;
};

}  // namespace game
