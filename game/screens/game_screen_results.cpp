// The win and loss popups that end a match, with the win's crowns, trumpets, bursts and fireworks.

#include "engine/build.h"
#include "game/screens/game_screen_parts.h"
#include "game/table/end_game_manager.h"

namespace game::game_screen {

namespace build = engine::build;

namespace {
constexpr float kPopupY = -0.25f;
// The panel is drawn a little smaller than its painting.
constexpr float kPanelShare = 0.85f;
constexpr float kPanelW = 980 * kPanelShare, kPanelH = 1560 * kPanelShare;
constexpr float kColumnX = 1.05f;
// Rows inside the panel, from its centre.
constexpr float kAvatarY = 1.95f;
constexpr float kNameY = 1.1f;
// A name's box stops short of the panel's inner line and of the other side's name, however wide its
// letters: the longest name is set smaller instead.
constexpr float kNameX = 1.0f, kNameW = 1.7f;
constexpr float kLevelY = 0.5f;
constexpr float kScoreY = -0.3f;
constexpr float kPistiY = -1.1f;
constexpr float kReplayY = -1.72f;
constexpr float kButtonY = -2.45f;
constexpr float kDealNumberY = -3.0f;
constexpr int kOrder = kEndGameOrder;
// The title ribbon lies across the panel's header band; the crowns stand on it.
constexpr float kRibbonDrop = 0.3f;
constexpr float kCrownDrop = kRibbonDrop - 0.1f;

// The two sides' columns of a result popup.
void BuildColumns(engine::Engine& engine, engine::Node& popup, ResultPopupNodes& n, const std::string& kind) {
  engine::Node** names[] = {&n.playerName, &n.opponentName};
  engine::Node** pictures[] = {&n.playerPicture, &n.opponentPicture};
  engine::Node** levels[] = {&n.playerLevel, &n.opponentLevel};
  engine::Node** scores[] = {&n.playerScore, &n.opponentScore};
  engine::Node** pistis[] = {&n.playerPisti, &n.opponentPisti};
  const char* sides[] = {"player", "opponent"};
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -kColumnX : kColumnX;
    const std::string prefix = std::string(sides[i]) + kind;
    SizedPicture(engine, popup, prefix + "Frame", "UI/AvatarFrame", 250, 250, x, kAvatarY);
    *pictures[i] = &SizedPicture(engine, popup, prefix + "Picture", "Images/Avatars/1", 214, 214, x, kAvatarY);
    *names[i] = &ShadowText(popup, prefix + "Name", "", 42, kInk, kLightShadow, i == 0 ? -kNameX : kNameX, kNameY, kNameW,
                            kOrder);
    engine::Node& level = SizedPicture(engine, popup, prefix + "Normal", "UI/ScorePlate", 200, 80, x, kLevelY);
    ShadowText(level, "Txt", "", 36, kWhite, kDarkShadow, 0, 0, 1.f, kOrder);
    level.SetActive(false);  // shown as the popup opens
    *levels[i] = &level;
    engine::Node& plate = SizedPicture(engine, popup, prefix + "ScorePlate", "UI/MiddlePlate", 260, 150, x, kScoreY);
    *scores[i] = &ShadowText(plate, prefix + "Score", "0", 72, kWhite, kDarkShadow, 0, 0, 1.3f, kOrder);
    SizedPicture(engine, popup, prefix + "PistiIcon", "UI/PistiIcon", 90, 90, x - 0.3f, kPistiY);
    *pistis[i] = &ShadowText(popup, prefix + "PistiScore", "0", 50, kInk, kLightShadow, x + 0.22f, kPistiY, 0.7f,
                             kOrder);
  }
}

// A result popup: panel, title ribbon, the two columns, and the home and play-again buttons.
ResultPopupNodes BuildResult(engine::Screen& screen, engine::Node& popups, const std::string& name, const std::string& kind,
                        WinCelebration* celebration) {
  engine::Engine& engine = screen.GetEngine();
  ResultPopupNodes n;
  n.popup = &build::Group(popups, name, 0, kPopupY);
  n.popup->order = kOrder;
  n.popup->SetActive(false);
  engine::Node& popup = *n.popup;
  const float top = build::Px(kPanelH) / 2;

  if (celebration) {
    // The bursts turn behind the panel, centred on the title.
    celebration->burstA = &SizedPicture(engine, popup, "burstA", "UI/BurstA", 1300, 1300, 0, top);
    celebration->burstB = &SizedPicture(engine, popup, "burstB", "UI/BurstB", 1300, 1300, 0, top);
    // Fireworks go off behind the panel's upper corners and above the title; the template waits hidden.
    celebration->pos1 = &build::Group(popup, "pos1", -1.95f, top - 0.2f);
    celebration->pos2 = &build::Group(popup, "pos2", 1.95f, top - 0.9f);
    celebration->pos3 = &build::Group(popup, "pos3", 0.25f, top + 1.5f);
    celebration->firework = &SizedPicture(engine, popup, "firework", "UI/Firework", 420, 420, 0, top);
    celebration->firework->SetActive(false);
  }
  SizedPicture(engine, popup, kind + "Panel", "UI/PanelLarge", kPanelW, kPanelH, 0, 0);
  if (celebration) {
    const float base = top - kCrownDrop;
    celebration->oliveCrown = &SizedPicture(engine, popup, "oliveCrown", "UI/CrownOlive", 460, 260, 0, base + 0.55f);
    celebration->goldCrown = &SizedPicture(engine, popup, "goldCrown", "UI/CrownGold", 300, 230, 0, base + 0.75f);
    celebration->trumpetLeft =
        &SizedPicture(engine, popup, "trumpetLeft", "UI/TrumpetLeft", 300, 200, -1.6f, base + 0.5f);
    celebration->trumpetRight =
        &SizedPicture(engine, popup, "trumpetRight", "UI/TrumpetRight", 300, 200, 1.6f, base + 0.5f);
  }
  SizedPicture(engine, popup, kind + "Ribbon", "UI/PanelHeader", 720, 150, 0, top - kRibbonDrop);
  n.title = &ShadowText(popup, "popup" + kind + "Title", "", 56, kWhite, kDarkShadow, 0, top - kRibbonDrop + 0.02f,
                        3.4f, kOrder);

  BuildColumns(engine, popup, n, kind);

  PictureButton(engine, popup, "HomeButton", "UI/ButtonRound", 150, 150, -1.35f, kButtonY,
                [&screen] { screen.Get<EndGameManager>().HomeButtonAction(); }, "UI/IconHome", 90);
  n.playAgain = &PictureButton(engine, popup, "PlayAgainButton", "UI/ButtonGreen", 420, 150, 0.45f, kButtonY,
                               [&screen] { screen.Get<EndGameManager>().PlayAgainButton(); });
  n.playAgainLabel = &ShadowText(*n.playAgain, celebration ? "Txt" : "buttonLoseText", "", 48, kWhite, kDarkShadow,
                                 0, 0, 2.1f, kOrder);
  // The same deals again, and the number that names them.
  engine::Node& replay = PictureButton(engine, popup, "ReplayButton", "UI/ButtonBlue", 600, 96, 0, kReplayY,
                                       [&screen] { screen.Get<EndGameManager>().ReplayButton(); });
  n.replayLabel = &ShadowText(replay, "Txt", "", 36, kWhite, kDarkShadow, 0, 0.01f, 2.9f, kOrder);
  n.dealNumber = &ShadowText(popup, "dealNumber", "", 30, kInk, kLightShadow, 0, kDealNumberY, 3.f, kOrder);

  return n;
}
}  // namespace

EndGamePopupNodes BuildEndGamePopups(engine::Screen& screen, engine::Node& popups) {
  EndGamePopupNodes n;
  n.endGameBg = &build::Dimmer(popups, "endGameBg");
  n.endGameBg->order = kOrder;
  n.win = BuildResult(screen, popups, "endWinPopup", "Win", &n.celebration);
  n.lose = BuildResult(screen, popups, "endLosePopup", "Lose", nullptr);
  return n;
}

}  // namespace game::game_screen
