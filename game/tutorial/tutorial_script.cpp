// The guided steps of the tutorial, "state01" to "state20": each a run of StateAnimations started by
// the tutorial's start, a panel's button, one of the player's throws or the bot's reply.

#include "game/table/three_card_manager.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {
constexpr float kButtonGrowSeconds = 0.2f;
// The arrows of the first panels are drawn three times their resting size, those of the counters
// twice.
constexpr float kBigArrowScale = 3.f;
constexpr float kSmallArrowScale = 2.f;
// The deck-end panel shows its sample cards at half size.
constexpr float kDeckEndCardScale = 0.5f;
constexpr float kDeckEndCardSeconds = 0.4f;
// The scoring cards of the points panel slide in one after the other.
constexpr float kPointCardSeconds = 0.2f;

using engine::Wait;
}  // namespace

engine::Routine TutorialManager::StateAnimations(std::string state) {
  co_await Wait{0};
  if (state == "state01") {
    StartRoutine(StepDeck());
  } else if (state == "state02") {
    StartRoutine(StepDeal());
  } else if (state == "state03") {
    StartRoutine(StepMiddle());
  } else if (state == "state04") {
    StartRoutine(StepThrowPrompt(4, 0, "S11", 0.4, true, 0, "C11"));
  } else if (state == "state05") {
    StepThreeCards();
  } else if (state == "state06") {
    StartRoutine(StepPoints());
  } else if (state == "state07") {
    StartRoutine(StepMiddleScore());
  } else if (state == "state08") {
    StartRoutine(StepThrowPrompt(8, 0, "H08", 0.5, true, 0, "D10"));
  } else if (state == "state09") {
    StartRoutine(StepCounters());
  } else if (state == "state10") {
    StartRoutine(StepThrowPrompt(10, 0, "S13", 0.4, true, 0.4, "H04"));
  } else if (state == "state11") {
    StartRoutine(StepThrowPrompt(11, 0.6, "C12", 0.4, false, 0.4, "S12"));
  } else if (state == "state12") {
    // The second hand pair is being dealt meanwhile.
    StartRoutine(StepThrowPrompt(12, 2.2, "D02", 0, true, 0.4, "C02"));
  } else if (state == "state13") {
    StartRoutine(StepThrowPrompt(13, 1.0, "S10", 0, true, 0.4, "H10"));
  } else if (state == "state14") {
    StartRoutine(StepThrowPrompt(14, 0.6, "C06", 0.4, false, 0.4, "S06"));
  } else if (state == "state15") {
    StartRoutine(StepThrowPrompt(15, 0.6, "H09", 0.4, false, 0.4, "D09"));
  } else if (state == "state16") {
    // The third hand pair is being dealt meanwhile.
    StartRoutine(StepCaptionTouch(16, 1.4, true));
  } else if (state == "state17") {
    StartRoutine(StepCaptionTouch(17, 0.4, false));
  } else if (state == "state18") {
    StartRoutine(StepFreePlay());
  } else if (state == "state19") {
    StartRoutine(StepDeckEndRules());
  } else if (state == "state20") {
    StepLastCard();
  }
}

// "The deck has 52 cards": the panel, its text and the thirteen sample cards spreading out.
engine::Routine TutorialManager::StepDeck() {
  co_await Wait{0.2};
  ShowPanel(1);
  EnableButton(1, false);
  Collapse(1, {"Hand", "Txt", "Icon"});
  Grow(1, {"Txt", "Icon"});
  // Only a known language replaces the panel's own text.
  SetStepText(Part(1, "Txt"), "state01", true);
  co_await Wait{0.2};
  StartRoutine(DeckCardWaves());
  co_await Wait{0.4};
  if (engine::Node* hand = Part(1, "Hand")) hand->localScale = {1, 1};
  HandPulse(1);
  EnableButton(1, true);
}

// "Each player gets four cards": the first hands and the middle are dealt under the panel.
engine::Routine TutorialManager::StepDeal() {
  GenerateCards();
  HidePanel(1);
  ShowPanel(2);
  EnableButton(2, false);
  Collapse(2, {"Txt", "Arrow1", "Arrow2", "Hand", "Icon"});
  co_await Wait{0.3};
  StartRoutine(ThirdCardWaves());
  co_await Wait{0.3};
  Grow(2, {"Txt", "Icon"});
  SetStepText(Part(2, "Txt"), "state02");
  co_await Wait{0.2};
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    if (engine::Node* node = Part(2, arrow)) Tw().Scale(*node, kBigArrowScale, kButtonGrowSeconds);
  }
  co_await Wait{0.2};
  ArrowBob(2, true);
  co_await Wait{0.4};
  if (engine::Node* hand = Part(2, "Hand")) Tw().Scale(*hand, 1.f, kButtonGrowSeconds);
  co_await Wait{0.2};
  EnableButton(2, true);
  HandPulse(2);
  Get<CountDownManagerTutorial>().IndicatorActions();
}

// "Four cards go to the middle": the arrow points at the real middle pile.
engine::Routine TutorialManager::StepMiddle() {
  HidePanel(2);
  ShowPanel(3);
  EnableButton(3, false);
  Collapse(3, {"Txt", "Arrow1", "Hand", "Icon"});
  co_await Wait{0.3};
  StartRoutine(FourthCardWaves());
  co_await Wait{0.3};
  Grow(3, {"Txt", "Icon"});
  SetStepText(Part(3, "Txt"), "state03");
  co_await Wait{0.2};
  if (engine::Node* arrow = Part(3, "Arrow1")) Tw().Scale(*arrow, kBigArrowScale, kButtonGrowSeconds);
  co_await Wait{0.2};
  ArrowBob(3, false);
  co_await Wait{0.4};
  if (engine::Node* hand = Part(3, "Hand")) Tw().Scale(*hand, 1.f, kButtonGrowSeconds);
  co_await Wait{0.2};
  EnableButton(3, true);
  HandPulse(3);
}

// "Only the taker sees the three closed cards", over the viewer the capture just opened.
void TutorialManager::StepThreeCards() {
  HidePanel(4);
  ShowPanel(5);
  CaptionEntry(5, "state05");
  HandPulse(5);
}

// "Only these cards are worth points": the viewer closes and the scoring cards slide in.
engine::Routine TutorialManager::StepPoints() {
  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->HideThreeCards();
  State().tutorial.table.firstThree = false;
  HidePanel(5);
  ShowPanel(6);
  EnableButton(6, false);
  Collapse(6, {"Txt", "Hand", "Icon"});
  co_await Wait{0.6};
  Grow(6, {"Txt", "Icon"});
  SetStepText(Part(6, "Txt"), "state06");
  co_await Wait{0.2};
  const char* cardsAndPlaces[][2] = {{"Cards/G01", "Cards/Pos1"}, {"Cards/G02", "Cards/Pos2"},
                                     {"Cards/G03", "Cards/Pos3"}, {"Cards/G04", "Cards/Pos4"}};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await Wait{0.3};
    engine::Node* card = Part(6, cardsAndPlaces[i][0]);
    engine::Node* place = Part(6, cardsAndPlaces[i][1]);
    if (card && place) Tw().MoveX(*card, place->WorldPosition().x, kPointCardSeconds);
  }
  co_await Wait{0.4};
  if (engine::Node* hand = Part(6, "Hand")) Tw().Scale(*hand, 1.f, kButtonGrowSeconds);
  co_await Wait{0.2};
  EnableButton(6, true);
  HandPulse(6);
}

// "The middle's points show on the counter": the arrow points at it.
engine::Routine TutorialManager::StepMiddleScore() {
  HidePanel(6);
  ShowPanel(7);
  EnableButton(7, false);
  CaptionEntry(7, "state07");
  ArrowBob(7, false);
  co_await Wait{0.4};
  EnableButton(7, true);
  HandPulse(7);
}

// "Taken cards show on the counters": one arrow for each side's counter.
engine::Routine TutorialManager::StepCounters() {
  HidePanel(8);
  ShowPanel(9);
  EnableButton(9, false);
  Collapse(9, {"Arrow1", "Hand"});
  co_await Wait{0.3};
  CaptionEntry(9, "state09");
  co_await Wait{0.2};
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    if (engine::Node* node = Part(9, arrow)) Tw().Scale(*node, kSmallArrowScale, kButtonGrowSeconds);
  }
  co_await Wait{0.2};
  ArrowBob(9, true);
  co_await Wait{0.4};
  if (engine::Node* hand = Part(9, "Hand")) Tw().Scale(*hand, 1.f, kButtonGrowSeconds);
  co_await Wait{0.2};
  EnableButton(9, true);
  HandPulse(9);
}

engine::Routine TutorialManager::StepThrowPrompt(int panel, double beforeThrow, std::string opponentCard,
                                                 double beforePanel, bool caption, double beforePrompt,
                                                 std::string prompted) {
  HidePanel(panel - 1);
  if (beforeThrow > 0) co_await Wait{beforeThrow};
  OpponentThrow(opponentCard);
  if (beforePanel > 0) co_await Wait{beforePanel};
  ShowPanel(panel);
  if (caption) CaptionEntry(panel, StateName(panel));
  if (beforePrompt > 0) co_await Wait{beforePrompt};
  CardPrompt(panel, prompted);
}

engine::Routine TutorialManager::StepCaptionTouch(int panel, double firstWait, bool greyHand) {
  HidePanel(panel - 1);
  co_await Wait{firstWait};
  ShowPanel(panel);
  CaptionEntry(panel, StateName(panel));
  if (greyHand) SetHandCards(false);
  HandPulse(panel);
}

// Free play: the opponent opens the third hand pair and every hand card may go.
engine::Routine TutorialManager::StepFreePlay() {
  HidePanel(17);
  co_await Wait{0.4};
  OpponentThrow("H07");
  SetHandCards(true);
}

// The end-of-deck rules, shown when the player holds the last card.
engine::Routine TutorialManager::StepDeckEndRules() {
  ShowPanel(18);
  EnableButton(18, false);
  Collapse(18, {"Txt", "TxtB", "Hand", "Icon", "ScorePoint", "Card01", "Card02", "Card03"});
  co_await Wait{0.3};
  Grow(18, {"Txt", "TxtB", "Icon", "ScorePoint"});
  for (const char* card : {"Card01", "Card02", "Card03"}) {
    if (engine::Node* node = Part(18, card)) Tw().Scale(*node, kDeckEndCardScale, kDeckEndCardSeconds);
  }
  SetStepText(Part(18, "Txt"), "state19");
  SetStepText(Part(18, "TxtB"), "state19B");
  co_await Wait{0.2};
  EnableButton(18, true);
  if (engine::Node* hand = Part(18, "Hand")) hand->localScale = {1, 1};
  HandPulse(18);
}

void TutorialManager::StepLastCard() {
  HidePanel(18);
  SetHandCards(true);
}

void TutorialManager::ButtonState01() {
  if (TakeTouch(1)) StartRoutine(StateAnimations("state02"));
}
void TutorialManager::ButtonState02() {
  if (TakeTouch(2)) StartRoutine(StateAnimations("state03"));
}
void TutorialManager::ButtonState03() {
  if (TakeTouch(3)) StartRoutine(StateAnimations("state04"));
}
void TutorialManager::ButtonState05() {
  if (TakeTouch(5)) StartRoutine(StateAnimations("state06"));
}
void TutorialManager::ButtonState06() {
  if (TakeTouch(6)) StartRoutine(StateAnimations("state07"));
}
void TutorialManager::ButtonState07() {
  if (TakeTouch(7)) StartRoutine(StateAnimations("state08"));
}
void TutorialManager::ButtonState09() {
  if (TakeTouch(9)) StartRoutine(StateAnimations("state10"));
}
void TutorialManager::ButtonState10() {
  if (TakeTouch(16)) StartRoutine(StateAnimations("state17"));
}
void TutorialManager::ButtonState11() {
  if (TakeTouch(17)) StartRoutine(StateAnimations("state18"));
}
void TutorialManager::ButtonState12() {
  if (TakeTouch(18)) StartRoutine(StateAnimations("state20"));
}

}  // namespace game
