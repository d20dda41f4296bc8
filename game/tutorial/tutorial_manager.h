#pragma once
// TutorialManager: the tutorial's start, its fixed deal made into card objects hand by hand and its
// throw queue (see TableDeck), and the guided steps "state01" … "state20", each one run of StateAnimations.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/match/table_deck.h"

namespace game {

struct TutorialStep;

class TutorialManager : public TableDeck {
 public:
  using TableDeck::TableDeck;
  // The tutorial's start: a fresh state, the fixed lists, the names, the opponent on turn, step one.
  void Start() override;

  void ClearAllLists();

  // One guided step; any other name does nothing.
  engine::Routine StateAnimations(std::string state);
  // The panels' buttons, each starting the next step (kPanelButtons in tutorial_script.h).
  void ButtonState01();
  void ButtonState02();
  void ButtonState03();
  void ButtonState05();
  void ButtonState06();
  void ButtonState07();
  void ButtonState09();
  void ButtonState10();
  void ButtonState11();
  void ButtonState12();

  // Scene fields: the table background, the object at whose place new cards appear (the deck), the
  // eighteen panels, the names and avatars.
  engine::Node* gameBg = nullptr;
  engine::Node* managerObject = nullptr;
  std::array<engine::Node*, 18> states{};
  engine::Node* playerNameTxt = nullptr;
  engine::Node* opponentNameTxt = nullptr;
  engine::Node* playerAvatarImg = nullptr;
  engine::Node* opponentAvatarImg = nullptr;
  engine::Node* playerSubTxt = nullptr;
  engine::Node* opponentSubTxt = nullptr;
  // The deck counter's label, found by name at the start.
  engine::Node* deckCountText = nullptr;

  // The colour of the tutorial's table.
  static constexpr engine::Color kTableColor{24 / 255.f, 105 / 255.f, 18 / 255.f, 1};

 protected:
  TableState& Table() const override { return State().tutorial.table; }
  TableLayout& Layout() const override;
  engine::Node* DeckAnchor() const override { return managerObject; }
  // Tutorial cards carry whether the script lets them be thrown.
  void PrepareCard(engine::Node& card) override;
  void CardTouched(engine::Node& card) override;
  void ThrowFromPlayer(engine::Node* card) override;
  void ThrowFromOpponent(const std::string& code) override;

 private:
  void SetAllCardForTutorial();
  void TutorialPlayerInfo();

  // The steps (tutorial_script*.cpp), each played from its row of the script's table, which
  // outlives them. The panel before is already hidden.
  engine::Routine StepDeck(const TutorialStep& step);
  engine::Routine StepDeal(const TutorialStep& step);
  engine::Routine StepMiddle(const TutorialStep& step);
  void StepThreeCards(const TutorialStep& step);
  engine::Routine StepPoints(const TutorialStep& step);
  engine::Routine StepMiddleScore(const TutorialStep& step);
  engine::Routine StepCounters(const TutorialStep& step);
  // Makes the opponent throw, shows the panel and prompts a card.
  engine::Routine StepThrowPrompt(const TutorialStep& step);
  // A caption that waits for a touch on its panel.
  engine::Routine StepCaptionTouch(const TutorialStep& step);
  engine::Routine StepFreePlay(const TutorialStep& step);
  engine::Routine StepDeckEndRules(const TutorialStep& step);
  // What a button operation does: its panel takes the touch and its step starts.
  void PressButton(void (TutorialManager::*operation)());
  engine::Routine DeckCardWaves();
  engine::Routine ThirdCardWaves();
  engine::Routine FourthCardWaves();
  engine::Routine CardWaves(int panel);

  // Building blocks of the steps.
  engine::Node* Panel(int number) const;
  engine::Node* Part(int panel, std::string_view child) const;
  void ShowPanel(int number);
  void HidePanel(int number);
  void EnableButton(int number, bool enabled);
  // Whether a touch on the panel's button counts; the button then takes no second touch.
  bool TakeTouch(int number);
  void Collapse(int panel, std::initializer_list<std::string_view> children);
  void Grow(int panel, std::initializer_list<std::string_view> children);
  void SetStepText(engine::Node* label, std::string_view key, bool onlyKnownLanguages = false);
  void CaptionEntry(int panel, std::string_view key);
  void HandPulse(int panel);
  // The pointing hand grows to its full size on the panel.
  void GrowHand(int panel);
  // The panel's button takes touches again and the hand pulses over it.
  void OfferButton(int panel);
  void ArrowBob(int panel, bool both);
  void CardPrompt(int panel, const std::string& code);
  void OpponentThrow(const std::string& code);
  void SetHandCards(bool touchable);
  // Keeps an endless loop of a panel so that hiding the panel stops it.
  void KeepLoop(int panel, engine::Tween& loop);
  std::array<std::vector<engine::TweenRef>, 18> loops_{};
};

}  // namespace game
