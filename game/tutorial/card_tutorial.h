#pragma once
// CardTutorial: the tutorial's card touch and throws. A touch queues a throw only for a card the
// script has let go; each of the player's throws moves the script on, or from the ninth throw on
// starts the bot's reply.

#include <string>

#include "engine/node.h"
#include "game/match/card_thrower.h"

namespace game {

class CardTutorial : public CardThrower {
 public:
  using CardThrower::CardThrower;

  // What every tutorial card object carries: whether a touch on it may queue a throw.
  struct Handler {
    bool touchable = false;
  };
  // Gives a new card object its handler, with the template's value.
  static void Attach(engine::Node& card);
  static bool Touchable(const engine::Node& card);
  static void SetTouchable(engine::Node& card, bool touchable);

  void TouchCard(engine::Node& card);
  void ThrowCard(engine::Node* pickedCard);
  // Throws at once, without waiting for the previous throw's resolution.
  void ThrowForOpponent(const std::string& cardName);

  // Colours of a hand card that may and may not be thrown.
  static constexpr engine::Color kAllowed{1, 1, 1, 1};
  static constexpr engine::Color kRefused{160 / 255.f, 160 / 255.f, 160 / 255.f, 1};

 protected:
  TableState& Table() const override { return State().tutorial.table; }
  TableLayout& Layout() const override;
  CaptureFlow& Capture() const override;
  engine::Routine TurnCountDown() const override;
  // The tutorial brings its indicators back before switching the thrower's off.
  void IndicatorsOff(const std::string& side) const override;
};

}  // namespace game
