#pragma once
// The pieces of the Tutorial screen's builder: the eighteen instruction panels and the win popup.
// The table itself is the Game screen's.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/screen.h"
#include "game/table/end_game_manager.h"
#include "game/tutorial/end_game_manager_tutorial.h"

namespace game::tutorial_screen {

// Drawing orders in the "Popup" layer: the panels lie above the three-card viewer (so that the
// panel about the three cards can be read and touched over it) and below the win popup.
inline constexpr int kPanelOrder = 25;
inline constexpr int kWinOrder = 50;

// Where captions come to rest: over the opponent's hand, the one part of the table no step needs,
// low enough to leave the table's menu button in the corner above them free.
inline constexpr float kCaptionRestY = 2.66f;

// The panels "state01" … "state18", built inactive. `onTouch(n)` is what the button of panel n
// does, for the panels that wait for a touch.
std::array<engine::Node*, 18> BuildPanels(engine::Screen& screen, engine::Node& popups,
                                          const std::function<void(int)>& onTouch);

// Builders of the two kinds of panel: the big picture panels (1, 2, 3, 6, 18) and the captions.
using Panels = std::array<engine::Node*, 18>;
void BuildPicturePanels(engine::Screen& screen, engine::Node& group, const std::function<void(int)>& onTouch,
                        Panels& panels);
void BuildCaptionPanels(engine::Screen& screen, engine::Node& group, const std::function<void(int)>& onTouch,
                        Panels& panels);

// Helpers the panel builders share.
// A panel object: an inactive node at the screen's centre as large as the screen, so that where the
// panel waits for a touch, a touch anywhere reaches its button.
engine::Node& NewPanel(engine::Node& group, int number, bool takesTouch, const std::function<void(int)>& onTouch);
// The pointing hand (pointing up) at its resting place.
engine::Node& PointingHand(engine::Engine& engine, engine::Node& panel, float x, float y);
// An arrow and its resting point "Pos1" or "Pos2"; the first arrow points up, the second down. The
// arrow's picture is a third of its full size, so that the script's scale of 3 shows it whole.
engine::Node& Arrow(engine::Engine& engine, engine::Node& panel, int number, float x, float y, float restScale);
// A sample card face (or the back for an empty code), `widthPx` wide.
engine::Node& SampleCard(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view code,
                         float widthPx, float x, float y);

TutorialWinPopup BuildWinPopup(engine::Screen& screen, engine::Node& popups);

}  // namespace game::tutorial_screen
