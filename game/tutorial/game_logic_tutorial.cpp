#include "game/tutorial/game_logic_tutorial.h"

#include "game/tutorial/end_game_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

// The player's first capture shows the face-down cards; the script closes the viewer and ends the
// reveal itself.
GameLogicTutorial::GameLogicTutorial(GameContext& context)
    : CaptureFlow(context, Rules{.deckEndSeconds = kDeckEndSeconds, .playerCaptureEndsFirstThree = false}) {}

void GameLogicTutorial::DealNextHands() { Get<TutorialManager>().GenerateCards(); }

void GameLogicTutorial::DeckEnd() {
  const ScoreState& score = State().score;
  const std::string winner = score.playerScore > score.opponentScore   ? "player"
                             : score.opponentScore > score.playerScore ? "opponent"
                                                                       : "none";
  Ctx().trace.MatchEnd(Now(), winner, score.playerScore, score.opponentScore, score.playerPistiScore,
                       score.opponentPistiScore);
  // The end test's win (a side at the stored length, the player ahead) opens the finishing popup,
  // and so does any other end, so the player is never left at a finished table with no way on.
  Get<EndGameManagerTutorial>().GameWonPopup();
}

}  // namespace game
