// The guided steps of the tutorial, "state01" to "state20": each a run of StateAnimations started by
// the tutorial's start, a panel's button, one of the player's throws or the bot's reply.

#include "game/core/durations.h"
#include "game/table/three_card_manager.h"
#include "game/tutorial/count_down_manager_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_script.h"

namespace game {

namespace {
constexpr float kButtonGrowSeconds = kDurations.tutorial.buttonGrow;
// The arrows of the first panels are drawn three times their resting size, those of the counters
// twice.
constexpr float kBigArrowScale = 3.f;
constexpr float kSmallArrowScale = 2.f;
// The deck-end panel shows its sample cards at half size.
constexpr float kDeckEndCardScale = 0.5f;
constexpr float kDeckEndCardSeconds = kDurations.tutorial.deckEndCard;
// The scoring cards of the points panel slide in one after the other.
constexpr float kPointCardSeconds = kDurations.tutorial.pointCard;

// A panel comes up in beats: it shows with its parts collapsed, its sample cards start, its text
// grows, its arrows grow and start bobbing, the pointing hand grows, and the button takes touches.
constexpr double kWavesStart = 0.3;   // after the panel shows
constexpr double kTextAppears = 0.3;  // after the sample cards start, or the panel shows
constexpr double kArrowsGrow = 0.2;   // after the text
constexpr double kArrowsGrown = 0.2;  // then they bob
constexpr double kHandGrows = 0.4;    // after the arrows, or the last sample card
constexpr double kHandGrown = 0.2;    // then the button takes touches
// The first panel comes up at its own pace, with its thirteen sample cards.
constexpr double kFirstPanelShows = 0.2;
constexpr double kDeckWavesStart = 0.2;
constexpr double kDeckHandShows = 0.4;
// The points panel lets its text sink in before the scoring cards slide in one by one.
constexpr double kPointsTextAppears = 0.6;
constexpr double kPointCardsStart = 0.2;
constexpr double kPointCardGap = 0.3;
// The score counter's panel takes touches once its caption is in.
constexpr double kCaptionIn = 0.4;
// The deck-end rules take touches once their parts have grown a little.
constexpr double kRulesButton = 0.2;

using engine::Wait;
}  // namespace

const TutorialStep* FindTutorialStep(std::string_view name) {
  for (const TutorialStep& step : kTutorialSteps) {
    if (step.name == name) return &step;
  }
  return nullptr;
}

namespace {
// The step that prompts the player's throw number `stage`; null beyond the prompts.
const TutorialStep* PromptingStep(int stage) {
  int prompts = 0;
  for (const TutorialStep& step : kTutorialSteps) {
    if (step.play == StepPlay::ThrowPrompt && ++prompts == stage) return &step;
  }
  return nullptr;
}
}  // namespace

std::string_view PromptedCard(int stage) {
  const TutorialStep* step = PromptingStep(stage);
  return step ? step->prompted : std::string_view{};
}

std::string_view StepAfterThrow(int stage) {
  const TutorialStep* step = PromptingStep(stage);
  return step ? (step + 1)->name : std::string_view{};
}

const PanelButton* FindPanelButton(int panel) {
  for (const PanelButton& button : kPanelButtons) {
    if (button.panel == panel) return &button;
  }
  return nullptr;
}

void TutorialManager::GrowHand(int panel) {
  if (engine::Node* hand = Part(panel, "Hand")) Tw().Scale(*hand, 1.f, kButtonGrowSeconds);
}

void TutorialManager::OfferButton(int panel) {
  EnableButton(panel, true);
  HandPulse(panel);
}

engine::Routine TutorialManager::StateAnimations(std::string state) {
  co_await Wait{0};
  const TutorialStep* found = FindTutorialStep(state);
  if (!found) co_return;
  const TutorialStep& step = *found;
  HidePanel(step.hides);
  switch (step.play) {
    case StepPlay::Deck: StartRoutine(StepDeck(step)); break;
    case StepPlay::Deal: StartRoutine(StepDeal(step)); break;
    case StepPlay::Middle: StartRoutine(StepMiddle(step)); break;
    case StepPlay::ThrowPrompt: StartRoutine(StepThrowPrompt(step)); break;
    case StepPlay::ThreeCards: StepThreeCards(step); break;
    case StepPlay::Points: StartRoutine(StepPoints(step)); break;
    case StepPlay::MiddleScore: StartRoutine(StepMiddleScore(step)); break;
    case StepPlay::Counters: StartRoutine(StepCounters(step)); break;
    case StepPlay::CaptionTouch: StartRoutine(StepCaptionTouch(step)); break;
    case StepPlay::FreePlay: StartRoutine(StepFreePlay(step)); break;
    case StepPlay::DeckEndRules: StartRoutine(StepDeckEndRules(step)); break;
    case StepPlay::LastCard: SetHandCards(true); break;
  }
}

// "The deck has 52 cards": the panel, its text and the thirteen sample cards spreading out.
engine::Routine TutorialManager::StepDeck(const TutorialStep& step) {
  const int panel = step.shows;
  co_await Wait{kFirstPanelShows};
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Hand", "Txt", "Icon"});
  Grow(panel, {"Txt", "Icon"});
  // Only a known language replaces the panel's own text.
  SetStepText(Part(panel, "Txt"), step.name, true);
  co_await Wait{kDeckWavesStart};
  StartRoutine(DeckCardWaves());
  co_await Wait{kDeckHandShows};
  if (engine::Node* hand = Part(panel, "Hand")) hand->SetLocalScale({1, 1});
  HandPulse(panel);
  EnableButton(panel, true);
}

// "Each player gets four cards": the first hands and the middle are dealt under the panel.
engine::Routine TutorialManager::StepDeal(const TutorialStep& step) {
  const int panel = step.shows;
  GenerateCards();
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Txt", "Arrow1", "Arrow2", "Hand", "Icon"});
  co_await Wait{kWavesStart};
  StartRoutine(ThirdCardWaves());
  co_await Wait{kTextAppears};
  Grow(panel, {"Txt", "Icon"});
  SetStepText(Part(panel, "Txt"), step.name);
  co_await Wait{kArrowsGrow};
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    if (engine::Node* node = Part(panel, arrow)) Tw().Scale(*node, kBigArrowScale, kButtonGrowSeconds);
  }
  co_await Wait{kArrowsGrown};
  ArrowBob(panel, true);
  co_await Wait{kHandGrows};
  GrowHand(panel);
  co_await Wait{kHandGrown};
  OfferButton(panel);
  Get<CountDownManagerTutorial>().IndicatorActions();
}

// "Four cards go to the middle": the arrow points at the real middle pile.
engine::Routine TutorialManager::StepMiddle(const TutorialStep& step) {
  const int panel = step.shows;
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Txt", "Arrow1", "Hand", "Icon"});
  co_await Wait{kWavesStart};
  StartRoutine(FourthCardWaves());
  co_await Wait{kTextAppears};
  Grow(panel, {"Txt", "Icon"});
  SetStepText(Part(panel, "Txt"), step.name);
  co_await Wait{kArrowsGrow};
  if (engine::Node* arrow = Part(panel, "Arrow1")) Tw().Scale(*arrow, kBigArrowScale, kButtonGrowSeconds);
  co_await Wait{kArrowsGrown};
  ArrowBob(panel, false);
  co_await Wait{kHandGrows};
  GrowHand(panel);
  co_await Wait{kHandGrown};
  OfferButton(panel);
}

// "Only the taker sees the three closed cards", over the viewer the capture just opened.
void TutorialManager::StepThreeCards(const TutorialStep& step) {
  ShowPanel(step.shows);
  CaptionEntry(step.shows, step.name);
  HandPulse(step.shows);
}

// "Only these cards are worth points": the viewer closes and the scoring cards slide in.
engine::Routine TutorialManager::StepPoints(const TutorialStep& step) {
  const int panel = step.shows;
  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->HideThreeCards();
  State().tutorial.table.firstThree = false;
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Txt", "Hand", "Icon"});
  co_await Wait{kPointsTextAppears};
  Grow(panel, {"Txt", "Icon"});
  SetStepText(Part(panel, "Txt"), step.name);
  co_await Wait{kPointCardsStart};
  const char* cardsAndPlaces[][2] = {{"Cards/G01", "Cards/Pos1"}, {"Cards/G02", "Cards/Pos2"},
                                     {"Cards/G03", "Cards/Pos3"}, {"Cards/G04", "Cards/Pos4"}};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await Wait{kPointCardGap};
    engine::Node* card = Part(panel, cardsAndPlaces[i][0]);
    engine::Node* place = Part(panel, cardsAndPlaces[i][1]);
    if (card && place) Tw().MoveX(*card, place->WorldPosition().x, kPointCardSeconds);
  }
  co_await Wait{kHandGrows};
  GrowHand(panel);
  co_await Wait{kHandGrown};
  OfferButton(panel);
}

// "The middle's points show on the counter": the arrow points at it.
engine::Routine TutorialManager::StepMiddleScore(const TutorialStep& step) {
  const int panel = step.shows;
  ShowPanel(panel);
  EnableButton(panel, false);
  CaptionEntry(panel, step.name);
  ArrowBob(panel, false);
  co_await Wait{kCaptionIn};
  OfferButton(panel);
}

// "Taken cards show on the counters": one arrow for each side's counter.
engine::Routine TutorialManager::StepCounters(const TutorialStep& step) {
  const int panel = step.shows;
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Arrow1", "Hand"});
  co_await Wait{kTextAppears};
  CaptionEntry(panel, step.name);
  co_await Wait{kArrowsGrow};
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    if (engine::Node* node = Part(panel, arrow)) Tw().Scale(*node, kSmallArrowScale, kButtonGrowSeconds);
  }
  co_await Wait{kArrowsGrown};
  ArrowBob(panel, true);
  co_await Wait{kHandGrows};
  GrowHand(panel);
  co_await Wait{kHandGrown};
  OfferButton(panel);
}

engine::Routine TutorialManager::StepThrowPrompt(const TutorialStep& step) {
  if (step.beforeThrow > 0) co_await Wait{step.beforeThrow};
  OpponentThrow(std::string(step.opponentCard));
  if (step.beforePanel > 0) co_await Wait{step.beforePanel};
  ShowPanel(step.shows);
  if (step.caption) CaptionEntry(step.shows, step.name);
  if (step.beforePrompt > 0) co_await Wait{step.beforePrompt};
  CardPrompt(step.shows, std::string(step.prompted));
}

engine::Routine TutorialManager::StepCaptionTouch(const TutorialStep& step) {
  co_await Wait{step.beforePanel};
  ShowPanel(step.shows);
  CaptionEntry(step.shows, step.name);
  if (step.greyHand) SetHandCards(false);
  HandPulse(step.shows);
}

// Free play: the opponent opens the third hand pair and every hand card may go.
engine::Routine TutorialManager::StepFreePlay(const TutorialStep& step) {
  co_await Wait{step.beforeThrow};
  OpponentThrow(std::string(step.opponentCard));
  SetHandCards(true);
}

// The end-of-deck rules, shown when the player holds the last card.
engine::Routine TutorialManager::StepDeckEndRules(const TutorialStep& step) {
  const int panel = step.shows;
  ShowPanel(panel);
  EnableButton(panel, false);
  Collapse(panel, {"Txt", "TxtB", "Hand", "Icon", "ScorePoint", "Card01", "Card02", "Card03"});
  co_await Wait{kTextAppears};
  Grow(panel, {"Txt", "TxtB", "Icon", "ScorePoint"});
  for (const char* card : {"Card01", "Card02", "Card03"}) {
    if (engine::Node* node = Part(panel, card)) Tw().Scale(*node, kDeckEndCardScale, kDeckEndCardSeconds);
  }
  SetStepText(Part(panel, "Txt"), step.name);
  SetStepText(Part(panel, "TxtB"), std::string(step.name) + "B");
  co_await Wait{kRulesButton};
  EnableButton(panel, true);
  if (engine::Node* hand = Part(panel, "Hand")) hand->SetLocalScale({1, 1});
  HandPulse(panel);
}

void TutorialManager::PressButton(void (TutorialManager::*operation)()) {
  for (const PanelButton& button : kPanelButtons) {
    if (button.operation != operation) continue;
    if (TakeTouch(button.panel)) StartRoutine(StateAnimations(std::string(button.starts)));
    return;
  }
}

void TutorialManager::ButtonState01() { PressButton(&TutorialManager::ButtonState01); }
void TutorialManager::ButtonState02() { PressButton(&TutorialManager::ButtonState02); }
void TutorialManager::ButtonState03() { PressButton(&TutorialManager::ButtonState03); }
void TutorialManager::ButtonState05() { PressButton(&TutorialManager::ButtonState05); }
void TutorialManager::ButtonState06() { PressButton(&TutorialManager::ButtonState06); }
void TutorialManager::ButtonState07() { PressButton(&TutorialManager::ButtonState07); }
void TutorialManager::ButtonState09() { PressButton(&TutorialManager::ButtonState09); }
void TutorialManager::ButtonState10() { PressButton(&TutorialManager::ButtonState10); }
void TutorialManager::ButtonState11() { PressButton(&TutorialManager::ButtonState11); }
void TutorialManager::ButtonState12() { PressButton(&TutorialManager::ButtonState12); }

}  // namespace game
