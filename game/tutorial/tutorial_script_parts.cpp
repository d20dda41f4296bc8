// The building blocks of the guided steps (panels shown and hidden, texts, captions, the pointing
// hand, the arrows, card prompts) and the waves of sample cards on the first panels.

#include <cstdio>

#include "game/core/durations.h"
#include "game/tutorial/card_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_texts.h"

namespace game {

namespace {
// Moves the guided steps along: panels are found by number, their children by name, and both
// lookups give null for what isn't there, so the helpers skip it without an error. Endless tweens
// are stored in `loops_` under their panel's number, and hiding the panel ends them. The card
// waves are coroutines that start one tween after another and look their nodes up anew after each
// wait, so no node pointer is held across a suspension.
constexpr float kGrowSeconds = kDurations.tutorial.grow;
constexpr float kCaptionSeconds = kDurations.tutorial.caption;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = kDurations.tutorial.pulse;
constexpr float kArrowBob = 0.15f;
constexpr float kArrowBobSeconds = kDurations.tutorial.arrowBob;
constexpr float kHandMoveSeconds = kDurations.tutorial.handMove;
// The sample cards of the first panel spread out quickly, those of the next two more calmly.
constexpr double kDeckWaveWait = kDurations.tutorial.deckWaveWait;
// Twelve gaps lie between the thirteen cards, so the last one starts 0.6 s after the first.
constexpr double kDeckWaveGap = 0.05;
constexpr double kHandWaveWait = kDurations.tutorial.handWaveWait;
constexpr double kHandWaveGap = 0.1;
constexpr float kWaveMoveSeconds = kDurations.tutorial.waveMove;
constexpr float kWaveTurnSeconds = kDurations.tutorial.waveTurn;
// One angle per card of CardWaves, "01" to "04"; its loop count of 4 has to match this array.
constexpr float kWaveAngles[] = {10, 5, 0, -6};
// Bounds the indexing of both `states` and `loops_`, so each must hold at least 18 entries.
constexpr int kPanelCount = 18;
}  // namespace

engine::Node* TutorialManager::Panel(int number) const {
  return number >= 1 && number <= kPanelCount ? states[static_cast<std::size_t>(number - 1)] : nullptr;
}

// `child` may be a path such as "Cards/02" as well as a plain name.
engine::Node* TutorialManager::Part(int panel, std::string_view child) const {
  engine::Node* node = Panel(panel);
  return node ? node->Child(child) : nullptr;
}

void TutorialManager::ShowPanel(int number) {
  if (engine::Node* panel = Panel(number)) panel->SetActive(true);
}

// Returning on a null panel also guards `loops_`, since a number outside 1 to 18 ends here.
// One-time tweens, such as those of Grow, aren't stored there and aren't stopped.
void TutorialManager::HidePanel(int number) {
  engine::Node* panel = Panel(number);
  if (!panel) return;
  panel->SetActive(false);
  // Nothing of a hidden panel needs to move any more.
  for (const engine::TweenRef& loop : loops_[static_cast<std::size_t>(number - 1)]) loop.Kill();
  loops_[static_cast<std::size_t>(number - 1)].clear();
}

void TutorialManager::KeepLoop(int panel, engine::Tween& loop) {
  if (panel >= 1 && panel <= kPanelCount) loops_[static_cast<std::size_t>(panel - 1)].push_back(loop);
}

void TutorialManager::EnableButton(int number, bool enabled) {
  engine::Node* panel = Panel(number);
  if (panel && panel->button) panel->button->interactable = enabled;
}

// Gives true once per enabling: after that the panel takes no touch until EnableButton switches
// its button on again.
bool TutorialManager::TakeTouch(int number) {
  engine::Node* panel = Panel(number);
  if (!panel || !panel->ActiveInHierarchy() || !panel->button || !panel->button->interactable) return false;
  // One touch moves on one step, however quickly a second one follows.
  panel->button->interactable = false;
  return true;
}

// Shrinks the children to nothing at once but leaves them active, so that Grow can later bring
// them up to full size.
void TutorialManager::Collapse(int panel, std::initializer_list<std::string_view> children) {
  for (std::string_view child : children) {
    if (engine::Node* node = Part(panel, child)) node->SetLocalScale({0, 0});
  }
}

void TutorialManager::Grow(int panel, std::initializer_list<std::string_view> children) {
  for (std::string_view child : children) {
    if (engine::Node* node = Part(panel, child)) Tw().Scale(*node, 1.f, kGrowSeconds);
  }
}

// Any language but "TR" gets the English text. With `onlyKnownLanguages`, a language such as "DE"
// leaves the label as it was.
void TutorialManager::SetStepText(engine::Node* label, std::string_view key, bool onlyKnownLanguages) {
  const TutorialText* text = FindTutorialText(key);
  if (!label || !text) return;
  const std::string language = Prefs().GetGameLanguage();
  if (onlyKnownLanguages && language != "TR" && language != "ENG") return;
  SetText(label, FitLabel(*label, language == "TR" ? text->turkish : text->english));
}

void TutorialManager::CaptionEntry(int panel, std::string_view key) {
  engine::Node* caption = Part(panel, "Caption");
  if (!caption) return;
  // Without a "CapPos" node the caption stays where it is but still gets its text.
  if (engine::Node* rest = Scene().Find("CapPos")) Tw().Move(*caption, rest->WorldPosition(), kCaptionSeconds);
  SetStepText(caption->Child("Txt"), key);
}

void TutorialManager::HandPulse(int panel) {
  engine::Node* hand = Part(panel, "Hand");
  if (!hand) return;
  KeepLoop(panel, Tw().Scale(*hand, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Restart));
}

void TutorialManager::ArrowBob(int panel, bool both) {
  const auto bob = [&](const char* arrowName, const char* restName, float by) {
    engine::Node* arrow = Part(panel, arrowName);
    engine::Node* rest = Part(panel, restName);
    if (!arrow || !rest) return;
    // The target is measured from the rest node, not from the arrow: with "Pos1" at height 2 the
    // first arrow heads for 2.15, and with "Pos2" there the second heads for 1.85.
    KeepLoop(panel, Tw().MoveY(*arrow, rest->WorldPosition().y + by, kArrowBobSeconds)
                        .SetLoops(-1, engine::LoopType::Restart));
  };
  bob("Arrow1", "Pos1", kArrowBob);
  if (both) bob("Arrow2", "Pos2", -kArrowBob);
}

// Leaves a single hand card playable, the one whose node name equals `code`; if none matches, the
// whole hand is refused.
void TutorialManager::CardPrompt(int panel, const std::string& code) {
  for (const engine::NodeRef& card : State().tutorial.table.playerCards) {
    if (!card) continue;
    const bool prompted = card->Name() == code;
    if (card->image) card->image->color = prompted ? CardTutorial::kAllowed : CardTutorial::kRefused;
    CardTutorial::SetTouchable(*card.get(), prompted);
  }
  engine::Node* hand = Part(panel, "Hand");
  engine::Node* card = Scene().Find(code);
  // Only x changes, so the hand keeps its height while it slides to the card.
  if (hand && card) Tw().MoveX(*hand, card->WorldPosition().x, kHandMoveSeconds);
  HandPulse(panel);
}

void TutorialManager::OpponentThrow(const std::string& code) { CardOrderCheck("O-" + code); }

// Treats the whole hand alike, which also undoes the single choice made by CardPrompt.
void TutorialManager::SetHandCards(bool touchable) {
  for (const engine::NodeRef& card : State().tutorial.table.playerCards) {
    if (!card) continue;
    if (card->image) card->image->color = touchable ? CardTutorial::kAllowed : CardTutorial::kRefused;
    CardTutorial::SetTouchable(*card.get(), touchable);
  }
}

engine::Routine TutorialManager::DeckCardWaves() {
  co_await engine::Wait{kDeckWaveWait};
  // The cards leave the deck from "02" to "13"; "01" goes last.
  for (int i = 2; i <= 14; ++i) {
    if (i > 2) co_await engine::Wait{kDeckWaveGap};
    char name[12];
    // Node names have two digits, so 2 becomes "02", while 14 stands for the last card and becomes
    // "01".
    std::snprintf(name, sizeof name, "%02d", i == 14 ? 1 : i);
    engine::Node* card = Part(1, std::string("Cards/") + name);
    engine::Node* place = Part(1, std::string("Pos/") + name);
    if (card && place) Tw().Move(*card, place->WorldPosition(), kWaveMoveSeconds);
  }
}

// Plays on panel 2, and the next one on panel 3; the ordinals in the names aren't panel numbers.
engine::Routine TutorialManager::ThirdCardWaves() { return CardWaves(2); }

engine::Routine TutorialManager::FourthCardWaves() { return CardWaves(3); }

engine::Routine TutorialManager::CardWaves(int panel) {
  co_await engine::Wait{kHandWaveWait};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await engine::Wait{kHandWaveGap};
    char name[12];
    std::snprintf(name, sizeof name, "%02d", i + 1);
    engine::Node* card = Part(panel, std::string("Cards/") + name);
    engine::Node* place = Part(panel, std::string("Pos/") + name);
    // A missing node skips its card, but the gap before it has already been waited out.
    if (!card || !place) continue;
    Tw().Move(*card, place->WorldPosition(), kWaveMoveSeconds);
    Tw().Rotate(*card, kWaveAngles[i], kWaveTurnSeconds);
  }
}

}  // namespace game
