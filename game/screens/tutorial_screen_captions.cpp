// The tutorial's caption panels: a dark caption box that slides in to rest over the opponent's hand,
// the pointing hand (under the player's hand where a card is prompted) and the arrows of the steps
// about the counters. Also the helpers every panel uses.

#include <cstdio>
#include <string>

#include "engine/build.h"
#include "game/screens/game_screen_parts.h"
#include "game/screens/tutorial_screen_parts.h"

namespace game::tutorial_screen {

namespace build = engine::build;

using build::Px;
using build::SizedPicture;

namespace {
// The caption waits beyond the right edge of the screen until its step brings it in.
constexpr float kCaptionStartX = 5.8f;
constexpr float kCaptionTextPx = 40;
// Under the player's hand, pointing up at the prompted card.
constexpr float kPromptHandY = -3.5f;
// Under the caption's left end, pointing up at it: "touch to go on".
constexpr float kTouchHandX = -1.65f;
constexpr float kTouchHandY = kCaptionRestY - 1.05f;

// Table places the arrows and hands point at.
constexpr float kMiddleScoreX = 1.45f, kMiddleScoreY = 0.35f;
constexpr float kTakenX = 2.2f;
constexpr float kOpponentCounterY = 0.9f;
constexpr float kPlayerCounterY = -1.5f;
constexpr float kPlayerScoreX = 1.95f, kPlayerScoreY = -3.66f;
constexpr float kRevealedCardsY = 0.35f;

void Caption(engine::Engine& engine, engine::Node& panel) {
  engine::Node& caption = SizedPicture(engine, panel, "Caption", "UI/CaptionBox", 940, 220, kCaptionStartX,
                                       kCaptionRestY);
  game_screen::ShadowText(caption, "Txt", "", kCaptionTextPx, game_screen::kWhite, game_screen::kDarkShadow, 0,
                          Px(4), Px(820), kPanelOrder);
}

struct CaptionPanel {
  int number;
  bool caption;
  bool takesTouch;
  float handX, handY;
};

// Panels without a caption only point at the prompted card.
constexpr CaptionPanel kCaptionPanels[] = {
    {4, true, false, 0, kPromptHandY},
    {5, true, true, 0, kRevealedCardsY - 1.5f},
    {7, true, true, kTouchHandX, kTouchHandY},
    {8, true, false, 0, kPromptHandY},
    {9, true, true, kTouchHandX, kTouchHandY},
    {10, true, false, 0, kPromptHandY},
    {11, false, false, 0, kPromptHandY},
    {12, true, false, 0, kPromptHandY},
    {13, true, false, 0, kPromptHandY},
    {14, false, false, 0, kPromptHandY},
    {15, false, false, 0, kPromptHandY},
    {16, true, true, kPlayerScoreX, kPlayerScoreY - 0.6f},  // its pulse stays on the screen
    {17, true, true, kTouchHandX, kTouchHandY},
};
}  // namespace

engine::Node& NewPanel(engine::Node& group, int number, bool takesTouch, const std::function<void(int)>& onTouch) {
  char name[16];
  std::snprintf(name, sizeof name, "state%02d", number);
  engine::Node& panel = build::Group(group, name);
  panel.size = {build::kScreenWidth, build::kScreenHeight};
  if (takesTouch) build::MakeButton(panel, [onTouch, number] { onTouch(number); });
  panel.SetActive(false);
  return panel;
}

engine::Node& PointingHand(engine::Engine& engine, engine::Node& panel, float x, float y) {
  return SizedPicture(engine, panel, "Hand", "UI/Hand", 180, 220, x, y);
}

engine::Node& Arrow(engine::Engine& engine, engine::Node& panel, int number, float x, float y, float restScale) {
  const std::string suffix = std::to_string(number);
  build::Group(panel, "Pos" + suffix, x, y);
  engine::Node& arrow = SizedPicture(engine, panel, "Arrow" + suffix, "UI/Arrow", 110 / 3.f, 170 / 3.f, x, y);
  if (number == 1) arrow.SetLocalRotation(180);  // the picture points down
  arrow.SetLocalScale({restScale, restScale});
  return arrow;
}

engine::Node& SampleCard(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view code,
                         float widthPx, float x, float y) {
  const std::string sprite =
      code.empty() ? std::string("Images/Cards/BackofCards/BlueBack") : "Images/Cards/Classic/" + std::string(code);
  return SizedPicture(engine, parent, std::move(name), sprite, widthPx, widthPx * 270 / 192, x, y);
}

void BuildCaptionPanels(engine::Screen& screen, engine::Node& group, const std::function<void(int)>& onTouch,
                        Panels& panels) {
  engine::Engine& engine = screen.GetEngine();
  for (const CaptionPanel& kind : kCaptionPanels) {
    engine::Node& panel = NewPanel(group, kind.number, kind.takesTouch, onTouch);
    if (kind.caption) Caption(engine, panel);
    PointingHand(engine, panel, kind.handX, kind.handY);
    panels[static_cast<std::size_t>(kind.number - 1)] = &panel;
  }
  // The middle's points, and each side's count of taken cards.
  const float arrowHalf = Px(170) / 3;
  Arrow(engine, *panels[6], 1, kMiddleScoreX, kMiddleScoreY - 0.3f - arrowHalf, 2);
  Arrow(engine, *panels[8], 1, kTakenX, kOpponentCounterY - 0.3f - arrowHalf, 0);
  Arrow(engine, *panels[8], 2, kTakenX, kPlayerCounterY + 0.3f + arrowHalf, 0);
}

std::array<engine::Node*, 18> BuildPanels(engine::Screen& screen, engine::Node& popups,
                                          const std::function<void(int)>& onTouch) {
  engine::Node& group = build::Group(popups, "TutorialPanels");
  group.order = kPanelOrder;
  Panels panels{};
  BuildPicturePanels(screen, group, onTouch, panels);
  BuildCaptionPanels(screen, group, onTouch, panels);
  return panels;
}

}  // namespace game::tutorial_screen
