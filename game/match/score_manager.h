#pragma once
// ScoreManager: values thrown cards, credits captures and pişti, gives the most-cards bonus,
// colours the scores and floats "+N" above a score that grew.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/table/table_looks.h"
#include "game/model/rules.h"

namespace game {

class ScoreManager : public GameController {
 public:
  using GameController::GameController;
  void ClearAllScores();
  void ScoreValueControl(const std::string& pickedCard);
  void FirstThreeCardsValue(const engine::Node& pickedCard);
  void AddMiddleScore();
  void AddPlayersScore(const std::string& byWho);
  // Credits a pişti or a jack pişti in place of the pile's card points; other kinds credit nothing.
  void AddPistiScore(const std::string& byWho, Capture kind);
  void GameEndCardScore();

  engine::Node* scoreMiddleCounter = nullptr;
  engine::Node* playerScoreCounter = nullptr;
  engine::Node* opponentScoreCounter = nullptr;
  engine::Node* greenPoint = nullptr;  // template of the floating label

  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr engine::Color kGold{1, 203 / 255.f, 0, 1};
  static constexpr engine::Color kGreen{106 / 255.f, 1, 78 / 255.f, 1};

 private:
  engine::Routine EndGameTakenCards();
  void ScoreColorChange(const std::string& byWho);
  engine::Routine ScoreGreenAnim(int score, std::string who);
  void Bounce(engine::Node* label);
};

}  // namespace game
