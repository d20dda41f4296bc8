#pragma once
// ThreeCardManager: shows the player the three face-down first cards they just took.

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/game_controller.h"
#include "game/core/player_prefs.h"

namespace game {

// The marker of the three hidden cards shows them in the chosen back colour.
std::string ThreeCardIconPath(const PlayerPrefs& prefs);

// The overlay's scene objects, made by the screen builder and handed over whole.
struct ThreeCardOverlayNodes {
  engine::Node* ThreeCardContainer = nullptr;
  engine::Node* ThreeCardAnimCont = nullptr;
  engine::Node* firstCardPos = nullptr;
  engine::Node* secondCardPos = nullptr;
  engine::Node* thirdCardPos = nullptr;
  engine::Node* threeCardMark = nullptr;     // the overlay's copy of the table icon
  engine::Node* threeCardCaption = nullptr;  // says what the three cards are
};

class ThreeCardManager : public GameController, public ThreeCardOverlayNodes {
 public:
  using GameController::GameController;
  void ShowThreeCards();
  // The overlay's close control.
  void HideThreeCards();
  void ThreeCardIconToggle(bool state);
  // A popup that opens over the table closes the overlay first, as the player would.
  void CloseForPopup();
  // While a popup the player opened (the menu) covers the table, a reveal that falls due waits for
  // it to close: one overlay at a time.
  void SetCovered(bool covered) { covered_ = covered; }
  engine::Routine ShowThreeCardsIE();

  engine::Node* threeCardIcon = nullptr;
  // The tutorial arms its own flag; the match's controller works on the match's.
  bool* firstThreeFlag = nullptr;

 private:
  engine::Routine HideThreeCardsIE();
  bool covered_ = false;
  bool revealPending_ = false;  // a reveal waits for its moment; a popup that ends the deal drops it
};

}  // namespace game
