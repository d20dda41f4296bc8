// The tutorial's picture panels: a cream board with its text, a little scene and sample cards. They
// cover the middle of the table (the third lies over the player's hand, between the middle pile its
// arrow points at and the player's bar, which it leaves in view), and a touch anywhere moves on once
// the panel is ready.

#include <cstdio>
#include <string>

#include "engine/build.h"
#include "game/screens/game_screen_parts.h"
#include "game/screens/tutorial_screen_parts.h"
#include "game/tutorial/tutorial_texts.h"

namespace game::tutorial_screen {

namespace build = engine::build;

using build::Px;
using game_screen::SizedPicture;

namespace {
constexpr float kBoardW = 960;
constexpr float kCentreY = 0.4f;     // the panels over the middle of the table
constexpr float kLowY = -1.86f;      // the panel over the player's hand
constexpr float kLowBoardPx = 520;   // from below the middle pile to above the player's bar
constexpr float kTextPx = 46;
constexpr float kTextWidthPx = 840;
constexpr float kIconW = 300, kIconH = 250;
constexpr float kSampleCardPx = 100;  // width of a sample card on a panel
// The text sits this far above the centre of a board of 780 px, clear of its frame and corners.
constexpr float kTextRise = 1.2f;

std::string TwoDigits(int n) {
  char name[12];
  std::snprintf(name, sizeof name, "%02d", n);
  return name;
}

// The board, the panel's text and its little scene; positions are the panel's own.
engine::Node& Board(engine::Engine& engine, engine::Node& panel, float y, float heightPx) {
  return SizedPicture(engine, panel, "Board", "UI/TutorialPanel", kBoardW, heightPx, 0, y);
}

engine::Node& PanelText(engine::Node& panel, std::string name, std::string text, float x, float y, float sizePx,
                        float widthPx) {
  return game_screen::ShadowText(panel, std::move(name), std::move(text), sizePx, game_screen::kInk,
                                 game_screen::kLightShadow, x, y, Px(widthPx), kPanelOrder);
}

engine::Node& Icon(engine::Engine& engine, engine::Node& panel, std::string_view sprite, float x, float y,
                   float share = 1) {
  return SizedPicture(engine, panel, "Icon", sprite, kIconW * share, kIconH * share, x, y);
}

// "The deck has 52 cards": thirteen spades leave a pile at the left and spread along the bottom.
void DeckPanel(engine::Engine& engine, engine::Node& panel) {
  Board(engine, panel, kCentreY, 780);
  // The panel's own text, for a stored language the script does not know.
  engine::Node& text = PanelText(panel, "Txt", "", 0, kCentreY + kTextRise, kTextPx, kTextWidthPx);
  if (const TutorialText* english = FindTutorialText("state01")) {
    text.text->text = FitLabel(text, english->english);
    text.Child("Sub")->text->text = text.text->text;
  }
  Icon(engine, panel, "UI/Tutorial/Deck", 0, kCentreY + 0.15f);
  engine::Node& cards = build::Group(panel, "Cards");
  engine::Node& places = build::Group(panel, "Pos");
  for (int i = 1; i <= 13; ++i) {
    const float k = static_cast<float>(i - 7);  // -6 … 6 from the middle card
    const float x = k * 0.32f;
    const float y = kCentreY - 1.15f + 0.12f * (1 - k * k / 36.f);
    const std::string name = TwoDigits(i);
    build::Group(places, name, x, y);
    engine::Node& card = SampleCard(engine, cards, name, "S" + name, kSampleCardPx, -1.95f, kCentreY - 1.15f);
    card.SetLocalRotation(-k * 3.f);
  }
  PointingHand(engine, panel, 2.15f, kCentreY - 1.75f);
}

// The sample hand of panels 2 and 3: four cards rise from a pile `drop` below and fan out beside the
// scene.
void SampleFan(engine::Engine& engine, engine::Node& panel, const std::array<std::string_view, 4>& codes, float y,
               float drop) {
  engine::Node& cards = build::Group(panel, "Cards");
  engine::Node& places = build::Group(panel, "Pos");
  const float xs[] = {0.45f, 0.9f, 1.35f, 1.8f};
  const float lift[] = {0, 0.06f, 0.06f, 0};
  for (int i = 0; i < 4; ++i) {
    const std::string name = TwoDigits(i + 1);
    build::Group(places, name, xs[i], y + lift[i]);
    SampleCard(engine, cards, name, codes[static_cast<std::size_t>(i)], 140, 1.1f, y - drop);
  }
}

// "Each player gets four cards": arrows point up at the opponent's hand and down at the player's.
void DealPanel(engine::Engine& engine, engine::Node& panel) {
  const float top = kCentreY + Px(780) / 2;
  const float bottom = kCentreY - Px(780) / 2;
  Board(engine, panel, kCentreY, 780);
  PanelText(panel, "Txt", "", 0, kCentreY + kTextRise, kTextPx, kTextWidthPx);
  Icon(engine, panel, "UI/Tutorial/Deal", -1.2f, kCentreY - 0.4f, 1.1f);
  SampleFan(engine, panel, {"D10", "H04", "C11", "S12"}, kCentreY - 0.4f, 0.9f);
  Arrow(engine, panel, 1, -1.5f, top - 0.1f, 0);
  Arrow(engine, panel, 2, -1.5f, bottom + 0.1f, 0);
  PointingHand(engine, panel, 2.0f, bottom + 0.05f);
}

// "Four cards go to the middle": over the player's hand, with the arrow up at the middle pile.
void MiddlePanel(engine::Engine& engine, engine::Node& panel) {
  const float top = kLowY + Px(kLowBoardPx) / 2;
  Board(engine, panel, kLowY, kLowBoardPx);
  PanelText(panel, "Txt", "", 0, top - 0.55f, kTextPx, kTextWidthPx);
  // The scene and the cards keep to the board: the cards rise from the board's own floor.
  Icon(engine, panel, "UI/Tutorial/Middle", -1.2f, kLowY - 0.45f, 0.8f);
  SampleFan(engine, panel, {"", "", "", "D03"}, kLowY - 0.45f, 0.25f);
  // The arrow stands on the board's top edge, clear of its text, and points into the middle pile.
  Arrow(engine, panel, 1, 0, top + 0.42f, 0);
  PointingHand(engine, panel, 2.05f, kLowY - 0.62f);
}

// "Only these cards are worth points": the four scoring cards slide in from the left.
void PointsPanel(engine::Engine& engine, engine::Node& panel) {
  Board(engine, panel, kCentreY, 780);
  PanelText(panel, "Txt", "", 0, kCentreY + kTextRise, kTextPx, kTextWidthPx);
  Icon(engine, panel, "UI/Tutorial/Points", 0, kCentreY + 0.15f);
  engine::Node& cards = build::Group(panel, "Cards");
  const char* codes[] = {"C01", "D09", "S13", "H10"};
  for (int i = 0; i < 4; ++i) {
    const float x = -1.5f + static_cast<float>(i);
    build::Group(cards, "Pos" + std::to_string(i + 1), x, kCentreY - 1.15f);
    SampleCard(engine, cards, "G" + TwoDigits(i + 1), codes[i], 120, -3.6f, kCentreY - 1.15f);
  }
  PointingHand(engine, panel, 2.0f, kCentreY - 1.55f);
}

// The end-of-deck rules: the most cards bring 3 points, and the last taker takes what is left.
void DeckEndPanel(engine::Engine& engine, engine::Node& panel) {
  constexpr float y = kCentreY - 0.1f;
  Board(engine, panel, y, 860);
  PanelText(panel, "Txt", "", 0, y + 1.35f, 42, kTextWidthPx);
  Icon(engine, panel, "UI/Tutorial/DeckEnd", -0.9f, y + 0.45f, 0.8f);
  engine::Node& score = SizedPicture(engine, panel, "ScorePoint", "UI/ScorePlate", 260, 110, 1.0f, y + 0.45f);
  game_screen::ShadowText(score, "Txt", "+3", 64, engine::Color{1, 203 / 255.f, 0, 1}, game_screen::kDarkShadow, 0,
                          0, 1.2f, kPanelOrder);
  PanelText(panel, "TxtB", "", 0, y - 0.6f, 42, kTextWidthPx);
  const char* codes[] = {"H05", "C08", "S03"};
  for (int i = 0; i < 3; ++i) {
    // Drawn whole here and shown at half size by the script.
    engine::Node& card = SampleCard(engine, panel, "Card0" + std::to_string(i + 1), codes[i], 192,
                                    -0.55f + 0.55f * static_cast<float>(i), y - 1.5f);
    card.SetLocalRotation(8.f - 8.f * static_cast<float>(i));
  }
  PointingHand(engine, panel, 2.1f, y - 1.95f);
}
}  // namespace

void BuildPicturePanels(engine::Screen& screen, engine::Node& group, const std::function<void(int)>& onTouch,
                        Panels& panels) {
  engine::Engine& engine = screen.GetEngine();
  const struct {
    int number;
    void (*build)(engine::Engine&, engine::Node&);
  } kinds[] = {{1, DeckPanel}, {2, DealPanel}, {3, MiddlePanel}, {6, PointsPanel}, {18, DeckEndPanel}};
  for (const auto& kind : kinds) {
    engine::Node& panel = NewPanel(group, kind.number, true, onTouch);
    kind.build(engine, panel);
    panels[static_cast<std::size_t>(kind.number - 1)] = &panel;
  }
}

}  // namespace game::tutorial_screen
