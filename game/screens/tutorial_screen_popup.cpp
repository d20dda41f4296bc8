// The tutorial's win popup: the match's winning look (bursts, fireworks, crowns and trumpets) with
// both sides' results, "Tutorial" under the names and one button that ends the tutorial.

#include "engine/build.h"
#include "game/screens/game_screen_parts.h"
#include "game/screens/tutorial_screen_parts.h"
#include "game/tutorial/end_game_manager_tutorial.h"

namespace game::tutorial_screen {

namespace build = engine::build;

using game_screen::kDarkShadow;
using game_screen::kInk;
using game_screen::kLightShadow;
using game_screen::kWhite;
using game_screen::ShadowText;
using game_screen::SizedPicture;

namespace {
constexpr float kPopupY = -0.25f;
// Picture pixels, 833 by 1326 after scaling, whereas the offsets around them are scene units; Px
// converts between the two.
constexpr float kPanelW = 980 * 0.85f, kPanelH = 1560 * 0.85f;
constexpr float kColumnX = 1.05f;
// Rows inside the panel, from its centre.
constexpr float kAvatarY = 1.95f;
constexpr float kNameY = 1.05f;
// A name's box stops short of the panel's inner line and of the other name, as on the match's popups.
constexpr float kNameX = 1.0f, kNameW = 1.7f;
constexpr float kSubY = 0.55f;
constexpr float kScoreY = -0.4f;
constexpr float kPistiY = -1.3f;
constexpr float kButtonY = -2.45f;
constexpr float kRibbonDrop = 0.3f;
constexpr float kCrownDrop = kRibbonDrop - 0.1f;
const engine::Color kSubColor{0.55f, 0.36f, 0.08f, 1};

// These pictures, the panel, the crowns and the ribbon are siblings with no order of their own set
// here, so creation order is the only thing in this builder that ranks them: bursts first, then
// panel, crowns, ribbon.
void Celebration(engine::Engine& engine, engine::Node& popup, WinCelebration& c, float top) {
  c.burstA = &SizedPicture(engine, popup, "burstA", "UI/BurstA", 1300, 1300, 0, top);
  c.burstB = &SizedPicture(engine, popup, "burstB", "UI/BurstB", 1300, 1300, 0, top);
  // Empty groups that only mark places around the panel's top edge: left, right, and above it
  // slightly right of centre.
  c.pos1 = &build::Group(popup, "pos1", -1.95f, top - 0.2f);
  c.pos2 = &build::Group(popup, "pos2", 1.95f, top - 0.9f);
  c.pos3 = &build::Group(popup, "pos3", 0.25f, top + 1.5f);
  c.firework = &SizedPicture(engine, popup, "firework", "UI/Firework", 420, 420, 0, top);
  c.firework->SetActive(false);
}

void Title(engine::Engine& engine, engine::Node& popup, WinCelebration& c, float top) {
  const float base = top - kCrownDrop;
  c.oliveCrown = &SizedPicture(engine, popup, "oliveCrown", "UI/CrownOlive", 460, 260, 0, base + 0.55f);
  c.goldCrown = &SizedPicture(engine, popup, "goldCrown", "UI/CrownGold", 300, 230, 0, base + 0.75f);
  c.trumpetLeft = &SizedPicture(engine, popup, "trumpetLeft", "UI/TrumpetLeft", 300, 200, -1.6f, base + 0.5f);
  c.trumpetRight = &SizedPicture(engine, popup, "trumpetRight", "UI/TrumpetRight", 300, 200, 1.6f, base + 0.5f);
}

void Columns(engine::Engine& engine, engine::Node& popup, TutorialWinPopup& n) {
  // Each table holds the addresses of the result's pointer fields, so writing through an entry in
  // the loop fills the field itself. Index 0 is the player on the left, index 1 the opponent on
  // the right; every table must keep that order.
  engine::Node** names[] = {&n.playerWinName, &n.opponentWinName};
  engine::Node** subs[] = {&n.playerSubTxt, &n.opponentSubTxt};
  engine::Node** pictures[] = {&n.playerWinPicture, &n.opponentWinPicture};
  engine::Node** scores[] = {&n.playerWinScore, &n.opponentWinScore};
  engine::Node** pistis[] = {&n.playerWinPistiScore, &n.opponentWinPistiScore};
  const char* sides[] = {"player", "opponent"};
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -kColumnX : kColumnX;
    const std::string side = sides[i];
    SizedPicture(engine, popup, side + "WinFrame", "UI/AvatarFrame", 250, 250, x, kAvatarY);
    *pictures[i] = &SizedPicture(engine, popup, side + "WinPicture", "Images/Avatars/1", 214, 214, x, kAvatarY);
    // Names use their own offset, not the column's: centres 2.0 apart with boxes 1.7 wide leave
    // 0.3 between the two names.
    const float nameX = i == 0 ? -kNameX : kNameX;
    *names[i] = &ShadowText(popup, side + "WinName", "", 42, kInk, kLightShadow, nameX, kNameY, kNameW, kWinOrder);
    *subs[i] = &ShadowText(popup, side + "SubTxt", "", 34, kSubColor, kLightShadow, nameX, kSubY, kNameW, kWinOrder);
    // The score is a child of its plate, so its 0, 0 is the plate's centre and it moves with the
    // plate. The pişti icon and count are separate children of the popup, 0.52 apart, and must be
    // moved together.
    engine::Node& plate = SizedPicture(engine, popup, side + "WinScorePlate", "UI/MiddlePlate", 260, 150, x, kScoreY);
    *scores[i] = &ShadowText(plate, side + "WinScore", "0", 72, kWhite, kDarkShadow, 0, 0, 1.3f, kWinOrder);
    SizedPicture(engine, popup, side + "WinPistiIcon", "UI/PistiIcon", 90, 90, x - 0.3f, kPistiY);
    *pistis[i] =
        &ShadowText(popup, side + "WinPistiScore", "0", 50, kInk, kLightShadow, x + 0.22f, kPistiY, 0.7f, kWinOrder);
  }
}
}  // namespace

// Only builds nodes and returns pointers to them; the caller copies the result into
// EndGameManagerTutorial, which is added later.
TutorialWinPopup BuildWinPopup(engine::Screen& screen, engine::Node& popups) {
  engine::Engine& engine = screen.GetEngine();
  TutorialWinPopup n;
  // The protector would hold the table still behind the popup; it is done with once the popup opens.
  n.endGameProtector = &build::Solid(popups, "endGameProtector", engine::Color{0, 0, 0, 0}, build::kScreenWidth + 2,
                                     build::kScreenHeight + 2);
  // Its colour has zero alpha, so blocking touches is all it can do while active.
  n.endGameProtector->blocksTouches = true;
  n.endGameProtector->order = kWinOrder;
  n.endGameProtector->SetActive(false);
  n.endGameBg = &build::Dimmer(popups, "endGameBg");
  n.endGameBg->order = kWinOrder;

  // The tutorial's keyboard table finds this popup and its HomeButton by these exact names, so
  // renaming either here alone would cut off Enter and Esc.
  n.endWinPopup = &build::Group(popups, "endWinPopup", 0, kPopupY);
  n.endWinPopup->order = kWinOrder;
  n.endWinPopup->SetActive(false);
  engine::Node& popup = *n.endWinPopup;
  // Half the panel's height in scene units. The panel sits at the popup's origin, so this is its
  // top edge, from which the bursts, crowns and ribbon are measured.
  const float top = build::Px(kPanelH) / 2;
  Celebration(engine, popup, n.celebration, top);
  SizedPicture(engine, popup, "WinPanel", "UI/PanelLarge", kPanelW, kPanelH, 0, 0);
  Title(engine, popup, n.celebration, top);
  SizedPicture(engine, popup, "WinRibbon", "UI/PanelHeader", 720, 150, 0, top - kRibbonDrop);
  n.popupWinTitle =
      &ShadowText(popup, "popupWinTitle", "", 56, kWhite, kDarkShadow, 0, top - kRibbonDrop + 0.02f, 3.4f, kWinOrder);
  Columns(engine, popup, n);

  // The controller is looked up at the press, not now, because it does not exist yet while the
  // popup is being built. The screen is captured by reference and must outlive the button.
  engine::Node& home = game_screen::PictureButton(engine, popup, "HomeButton", "UI/ButtonGreen", 480, 150, 0,
                                                  kButtonY, [&screen] {
                                                    screen.Get<EndGameManagerTutorial>().HomeButtonAction();
                                                  });
  n.buttonWinText = &ShadowText(home, "buttonWinText", "", 46, kWhite, kDarkShadow, 0, 0, 2.4f, kWinOrder);
  return n;
}

}  // namespace game::tutorial_screen
