#pragma once
// The tutorial's script as tables: the twenty guided steps in order with the panels each hides and
// shows, the card the opponent throws and the one the player is then prompted for, and the waits
// between (in seconds); the panels' buttons with the steps they start. The steps' own animations
// are in tutorial_script.cpp.

#include <array>
#include <string_view>

#include "game/tutorial/tutorial_manager.h"

namespace game {

// Waits of the steps that make the opponent throw.
namespace tutorial_wait {
// The opponent's card has landed before the panel explaining it comes up.
inline constexpr double kOpponentCardLanded = 0.4;
// The jack lesson gives the opponent's card a moment longer.
inline constexpr double kJackLessonCardLanded = 0.5;
// The opponent answers the player's throw once that card has settled.
inline constexpr double kOpponentAnswers = 0.6;
// After the last throw of a hand pair the next pair is dealt before the opponent throws.
inline constexpr double kSecondHandsDealt = 2.2;
// The pişti effect has played before the opponent throws the lone jack.
inline constexpr double kPistiShown = 1.0;
// The pointing hand moves to the prompted card a moment after its panel.
inline constexpr double kPromptAfterPanel = 0.4;
// The third hand pair is dealt before the winning rule comes up.
inline constexpr double kThirdHandsDealt = 1.4;
// A caption follows the one before it.
inline constexpr double kNextCaption = 0.4;
// Free play opens a moment after the last caption.
inline constexpr double kFreePlayOpens = 0.4;
}  // namespace tutorial_wait

// How a step plays: the first panels, the lessons of the first hands and the end of the deck each
// have their own routine; the throw prompts and the touch captions share one each.
enum class StepPlay {
  Deck,          // the deck of 52 and its sample cards
  Deal,          // the first hands and the middle are dealt
  Middle,        // four cards in the middle
  ThrowPrompt,   // the opponent throws, the player is prompted for one card
  ThreeCards,    // only the taker sees the three closed cards
  Points,        // the cards that score
  MiddleScore,   // the middle's score counter
  Counters,      // the taken-card counters
  CaptionTouch,  // a caption that waits for a touch on its panel
  FreePlay,      // the opponent opens the third hand pair and every card may go
  DeckEndRules,  // the rules of the deck's end
  LastCard,      // the player's last card is free
};

struct TutorialStep {
  std::string_view name;  // "state01" … "state20"; also the key of its panel's text
  StepPlay play;
  int hides = 0;  // the panel hidden first (0: none)
  int shows = 0;  // the panel shown (0: none)
  // The throw prompts: wait `beforeThrow`, the opponent throws `opponentCard`, wait `beforePanel`,
  // the panel comes up (with its caption and text when `caption`), wait `beforePrompt`, and
  // `prompted` is the one card the player may throw; that throw starts the next step. The touch
  // captions wait `beforePanel` too, and with `greyHand` refuse every card of the hand.
  double beforeThrow = 0;
  std::string_view opponentCard = {};
  double beforePanel = 0;
  bool caption = true;
  double beforePrompt = 0;
  std::string_view prompted = {};
  bool greyHand = false;
};

namespace tutorial_steps {
using namespace tutorial_wait;
using enum StepPlay;
inline constexpr std::array<TutorialStep, 20> kAll = {{
    {.name = "state01", .play = Deck, .shows = 1},
    {.name = "state02", .play = Deal, .hides = 1, .shows = 2},
    {.name = "state03", .play = Middle, .hides = 2, .shows = 3},
    {.name = "state04", .play = ThrowPrompt, .hides = 3, .shows = 4,
     .opponentCard = "S11", .beforePanel = kOpponentCardLanded, .prompted = "C11"},
    {.name = "state05", .play = ThreeCards, .hides = 4, .shows = 5},
    {.name = "state06", .play = Points, .hides = 5, .shows = 6},
    {.name = "state07", .play = MiddleScore, .hides = 6, .shows = 7},
    {.name = "state08", .play = ThrowPrompt, .hides = 7, .shows = 8,
     .opponentCard = "H08", .beforePanel = kJackLessonCardLanded, .prompted = "D10"},
    {.name = "state09", .play = Counters, .hides = 8, .shows = 9},
    {.name = "state10", .play = ThrowPrompt, .hides = 9, .shows = 10,
     .opponentCard = "S13", .beforePanel = kOpponentCardLanded, .beforePrompt = kPromptAfterPanel, .prompted = "H04"},
    {.name = "state11", .play = ThrowPrompt, .hides = 10, .shows = 11, .beforeThrow = kOpponentAnswers,
     .opponentCard = "C12", .beforePanel = kOpponentCardLanded, .caption = false, .beforePrompt = kPromptAfterPanel,
     .prompted = "S12"},
    {.name = "state12", .play = ThrowPrompt, .hides = 11, .shows = 12, .beforeThrow = kSecondHandsDealt,
     .opponentCard = "D02", .beforePrompt = kPromptAfterPanel, .prompted = "C02"},
    {.name = "state13", .play = ThrowPrompt, .hides = 12, .shows = 13, .beforeThrow = kPistiShown,
     .opponentCard = "S10", .beforePrompt = kPromptAfterPanel, .prompted = "H10"},
    {.name = "state14", .play = ThrowPrompt, .hides = 13, .shows = 14, .beforeThrow = kOpponentAnswers,
     .opponentCard = "C06", .beforePanel = kOpponentCardLanded, .caption = false, .beforePrompt = kPromptAfterPanel,
     .prompted = "S06"},
    {.name = "state15", .play = ThrowPrompt, .hides = 14, .shows = 15, .beforeThrow = kOpponentAnswers,
     .opponentCard = "H09", .beforePanel = kOpponentCardLanded, .caption = false, .beforePrompt = kPromptAfterPanel,
     .prompted = "D09"},
    {.name = "state16", .play = CaptionTouch, .hides = 15, .shows = 16, .beforePanel = kThirdHandsDealt,
     .greyHand = true},
    {.name = "state17", .play = CaptionTouch, .hides = 16, .shows = 17, .beforePanel = kNextCaption},
    {.name = "state18", .play = FreePlay, .hides = 17, .beforeThrow = kFreePlayOpens, .opponentCard = "H07"},
    {.name = "state19", .play = DeckEndRules, .shows = 18},
    {.name = "state20", .play = LastCard, .hides = 18},
}};
}  // namespace tutorial_steps

inline constexpr const std::array<TutorialStep, 20>& kTutorialSteps = tutorial_steps::kAll;

// The step of that name; null for any other name.
const TutorialStep* FindTutorialStep(std::string_view name);

// The card that the player's throw number `stage` answers (the prompts in the order of the steps),
// and the step that throw starts: the one after the prompting step. Empty from the ninth throw on,
// which the bot answers instead.
std::string_view PromptedCard(int stage);
std::string_view StepAfterThrow(int stage);

// The panels' buttons: the panel that carries each, the operation the scene binds to it, and the
// step it starts. The operations keep their names, which from panel 16 on no longer match the
// panels' numbers.
struct PanelButton {
  int panel;
  void (TutorialManager::*operation)();
  std::string_view starts;
};
inline constexpr std::array<PanelButton, 10> kPanelButtons = {{
    {1, &TutorialManager::ButtonState01, "state02"},
    {2, &TutorialManager::ButtonState02, "state03"},
    {3, &TutorialManager::ButtonState03, "state04"},
    {5, &TutorialManager::ButtonState05, "state06"},
    {6, &TutorialManager::ButtonState06, "state07"},
    {7, &TutorialManager::ButtonState07, "state08"},
    {9, &TutorialManager::ButtonState09, "state10"},
    {16, &TutorialManager::ButtonState10, "state17"},
    {17, &TutorialManager::ButtonState11, "state18"},
    {18, &TutorialManager::ButtonState12, "state20"},
}};

// The button a panel carries; null for a panel without one.
const PanelButton* FindPanelButton(int panel);

}  // namespace game
