#pragma once
// What is known at the moment a match is decided: who won, and both sides' final scores and pişti.

namespace game {

struct MatchDecided {
  bool playerWon = false;
  int playerScore = 0, playerPisti = 0;
  int opponentScore = 0, opponentPisti = 0;
};

}  // namespace game
