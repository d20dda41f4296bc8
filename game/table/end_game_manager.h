#pragma once
// EndGameManager: the win or loss popup that ends a match, records the result and leads home or
// to another match. The tutorial's win popup shares the celebration (crowns, bursts, fireworks).

#include <optional>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"

namespace game {

// The celebration pieces of a win popup, shared by the match and the tutorial.
struct WinCelebration {
  engine::Node* burstA = nullptr;
  engine::Node* burstB = nullptr;
  engine::Node* firework = nullptr;
  engine::Node* pos1 = nullptr;
  engine::Node* pos2 = nullptr;
  engine::Node* pos3 = nullptr;
  engine::Node* goldCrown = nullptr;
  engine::Node* oliveCrown = nullptr;
  engine::Node* trumpetLeft = nullptr;
  engine::Node* trumpetRight = nullptr;
};
// The title pops up piece by piece after `firstWait` seconds.
engine::Routine WinTitleAnim(engine::Screen& screen, WinCelebration pieces, float firstWait);
engine::Routine ConfettiAnim(engine::Screen& screen, WinCelebration pieces);
void BurstAnim(engine::Tweens& tweens, const WinCelebration& pieces);
void BounceAnims(engine::Tweens& tweens, engine::Node* element);

// One result popup's scene objects: its title, the two sides' columns, the play-again and replay
// buttons and the match's deal number.
struct ResultPopupNodes {
  engine::Node* popup = nullptr;
  engine::Node* title = nullptr;
  engine::Node* playerName = nullptr;
  engine::Node* opponentName = nullptr;
  engine::Node* playerPicture = nullptr;
  engine::Node* opponentPicture = nullptr;
  engine::Node* playerLevel = nullptr;  // the level plate, shown as the popup opens
  engine::Node* opponentLevel = nullptr;
  engine::Node* playerScore = nullptr;
  engine::Node* opponentScore = nullptr;
  engine::Node* playerPisti = nullptr;
  engine::Node* opponentPisti = nullptr;
  engine::Node* playAgain = nullptr;
  engine::Node* playAgainLabel = nullptr;
  engine::Node* replayLabel = nullptr;  // on ReplayButton
  engine::Node* dealNumber = nullptr;
};

// The win and the loss popups with their shared dimmer, made by the screen builder and handed over whole.
struct EndGamePopupNodes {
  engine::Node* endGameBg = nullptr;
  ResultPopupNodes win, lose;
  WinCelebration celebration;
};

class EndGameManager : public GameController, public EndGamePopupNodes {
 public:
  using GameController::GameController;
  engine::Routine GameWonPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  engine::Routine GameLostPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti);
  void HomeButtonAction();
  // ReplayButton: another match with this match's number, so the same deals come again.
  void ReplayButton();
  void PlayAgainButton();
  // Closed between the match's end and its popup, the result is still recorded.
  void Closing() override;

 private:
  struct PendingResult {
    bool won;
    int playerPisti;
  };
  // Stores the decided match once: its counters, the streak, its history row and "Last Game", in
  // one commit.
  void RecordPending();
  std::optional<PendingResult> pending_;
  // The history's row of the match just decided, to be committed with the counters.
  engine::PreferenceChanges HistoryRow(std::string_view result) const;
  void OpenPopup(engine::Node* popup);
  // Shows the level plates, the names, pictures, levels and results of both sides.
  void FillIn(const ResultPopupNodes& popup, int playerScore, int playerPisti, int opponentScore, int opponentPisti);
};

}  // namespace game
