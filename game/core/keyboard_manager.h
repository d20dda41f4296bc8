#pragma once
// The keyboard on one screen, the way a phone's back button and a desktop's keys work in card
// games. Esc (or Back) closes the topmost popup; with none open it does what the screen says (on
// the table: open the menu), or nothing. Enter presses the topmost popup's main button. On a table
// the keys 1 to 4 throw the player's first to fourth card, Left and Right walk a focus ring over
// the hand and Enter or Space throws the card it is on. Up and Down, Page Up and Page Down, Home
// and End move the list of the topmost popup that has one. Every key does what a touch on that
// control would do, by the same way in, so the table refuses a throw by key exactly as by finger.

#include <string>
#include <vector>

#include "engine/keys.h"
#include "engine/node.h"
#include "game/core/app_state.h"
#include "game/core/game_controller.h"
#include "game/core/trace.h"

namespace game {

// A popup the keyboard knows, by the names of its scene objects.
struct PopupKeys {
  std::string popup;    // shown means open
  std::string back;     // the control Esc touches; empty: Esc leaves this popup open
  std::string confirm;  // the control Enter touches; empty: Enter does nothing here
  std::string scroll = {};  // the list the arrow, page, Home and End keys move, while it is shown
};

class KeyboardManager : public GameController, private TraceObserver {
 public:
  // The ring's picture and where it sits among the cards.
  static constexpr const char* kFocusRingSprite = "UI/FocusRing";
  static constexpr const char* kFocusRingName = "KeyFocus";
  static constexpr int kFocusRingOrder = 50;

  KeyboardManager(GameContext& context, std::vector<PopupKeys> popups, std::string backWhenClosed = {},
                  TableState* table = nullptr);
  void Start() override;

  void OnKey(engine::Key key);
  // The hand's card that has the focus, when the ring is shown.
  engine::Node* FocusedCard() const;

 private:
  void OnThrow(const std::string& side, const std::string& card) override;
  const PopupKeys* TopmostOpenPopup() const;
  // The control by name, when it is shown and takes touches.
  engine::Node* Control(const std::string& name) const;
  void Touch(const std::string& name);
  // Moves the topmost popup's list, when it shows one.
  void ScrollList(const PopupKeys* popup, const engine::ScrollInput& input);
  // The player's cards left to right, as they lie.
  std::vector<engine::Node*> Hand() const;
  void ThrowByKey(engine::Node* card);
  void MoveFocus(int step);
  void ShowRing(engine::Node& card);
  void HideRing();

  std::vector<PopupKeys> popups_;
  std::string backWhenClosed_;
  TableState* table_;
  int focus_ = 0;
  engine::NodeRef ring_;
  TraceWatch watch_;  // throws, while this screen lasts
};

}  // namespace game
