/*
 * Shows the middle pile's points and starts the short countdown that releases the tutorial table's
 * throw lock, and gives the layout its deck counter label.
 */
#include "game/tutorial/alignment_manager_tutorial.h"

#include <string>

#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void AlignmentManagerTutorial::PlayerTurnManager() {
  SetText(Scene().Find("MiddleScore"), std::to_string(State().score.scoreInTheMiddle));
  StartRoutine(Get<CountDownManagerTutorial>().TurnCountDown());
}

engine::Node* AlignmentManagerTutorial::DeckCountLabel() const { return Get<TutorialManager>().deckCountText; }

}  // namespace game
