// The Game screen's overlay of the three first cards and the popup between two deals.

#include "engine/build.h"
#include "game/match/game_logic.h"
#include "game/screens/game_screen_parts.h"
#include "game/table/three_card_manager.h"

namespace game::game_screen {

namespace build = engine::build;

namespace {
constexpr float kCardW = 192, kCardH = 270;
// The overlay shows the three cards a little larger than on the table.
constexpr float kOverlayCardScale = 1.3f;
// Distance between the centres of neighbouring cards, in world units, unlike the card sizes above,
// which are reference pixels.
constexpr float kOverlayCardGap = 1.55f;
constexpr float kOverlayY = 0.35f;
// The caption runs along the frame's top, between the marker and the close control.
constexpr float kCaptionY = 1.45f;
// Centred on 0, the caption spans -1.8 to 1.8 and so stops short of the marker at -2.3 and the
// close button at 2.3.
constexpr float kCaptionWidth = 3.6f;
// A panel's header band sits this far below its top edge.
constexpr float kHeaderDrop = 0.44f;
constexpr float kDeckEndY = 0.3f;
constexpr float kDeckEndColumnX = 1.1f;
}  // namespace

// Two nested nodes split the work: ThreeCardContainer is the full-screen veil that is switched on
// and off, and ThreeCardAnimCont inside it carries the frame, caption, cards and close button, so
// they scale together without the veil changing size.
ThreeCardOverlayNodes BuildThreeCardOverlay(engine::Screen& screen, engine::Node& popups) {
  engine::Engine& engine = screen.GetEngine();
  ThreeCardOverlayNodes n;
  // The dark veil fades in to 75 %; it holds the part that grows in and out.
  n.ThreeCardContainer = &build::Solid(popups, "ThreeCardContainer", engine::Color{0, 0, 0, 0}, build::kScreenWidth + 2,
                              build::kScreenHeight + 2);
  // While the veil is active it keeps taps from reaching the table beneath it, even where it is
  // still transparent.
  n.ThreeCardContainer->blocksTouches = true;
  n.ThreeCardContainer->order = kThreeCardOrder;
  n.ThreeCardContainer->SetActive(false);
  n.ThreeCardAnimCont = &build::Group(*n.ThreeCardContainer, "ThreeCardAnimCont", 0, kOverlayY);
  // The group starts at zero scale, so activating the container alone shows no cards; the scale
  // has to be raised as well.
  n.ThreeCardAnimCont->SetLocalScale({0, 0});

  SizedPicture(engine, *n.ThreeCardAnimCont, "ThreeCardFrame", "UI/OverlayFrame", 960, 620, 0, 0);
  n.threeCardMark =
      &SizedPicture(engine, *n.ThreeCardAnimCont, "ThreeCardMark", "UI/ThreeCardIconBlue", 130, 130, -2.3f, 1.45f);
  n.threeCardCaption = &ShadowText(*n.ThreeCardAnimCont, "ThreeCardCaption", "", 46, kWhite, kDarkShadow, 0, kCaptionY,
                                   kCaptionWidth, kThreeCardOrder);
  // Pointers to the struct's fields let one loop fill all three. The entries must stay in the same
  // order as the names below.
  engine::Node** slots[] = {&n.firstCardPos, &n.secondCardPos, &n.thirdCardPos};
  const char* names[] = {"firstCardPos", "secondCardPos", "thirdCardPos"};
  // Taking 1 from the index centres the row: the cards land at x = -1.55, 0 and 1.55, each 249.6
  // by 351 pixels after the 1.3 scale.
  for (int i = 0; i < 3; ++i) {
    *slots[i] = &SizedPicture(engine, *n.ThreeCardAnimCont, names[i], "Images/Cards/BackofCards/BlueBack",
                              kCardW * kOverlayCardScale, kCardH * kOverlayCardScale,
                              kOverlayCardGap * static_cast<float>(i - 1), 0);
  }
  PictureButton(engine, *n.ThreeCardAnimCont, "ThreeCardCloseButton", "UI/ButtonRound", 130, 130, 2.3f, 1.45f,
                [&screen] { screen.Get<ThreeCardManager>().HideThreeCards(); }, "UI/IconClose", 80);
  return n;
}

// Pictures, scores and labels get placeholder values here, an avatar, "0" or empty text, and the
// popup starts hidden. The returned struct holds the nodes whose content changes; frames, plates
// and icons are left out of it.
DeckEndPopupNodes BuildDeckEndPopup(engine::Screen& screen, engine::Node& popups) {
  engine::Engine& engine = screen.GetEngine();
  DeckEndPopupNodes n;
  n.endTurnBlack = &build::Dimmer(popups, "endTurnBlack");
  n.endTurnBlack->order = kDeckEndOrder;
  n.endTurnPopup = &SizedPicture(engine, popups, "endTurnPopup", "UI/PanelMedium", 900, 1000, 0, kDeckEndY);
  n.endTurnPopup->order = kDeckEndOrder;
  n.endTurnPopup->SetActive(false);
  engine::Node& popup = *n.endTurnPopup;
  const float top = popup.size.y / 2;

  n.titleTxt = &ShadowText(popup, "titleTxt", "", 56, kWhite, kDarkShadow, 0, top - kHeaderDrop, 4.f, kDeckEndOrder);
  // These arrays run in parallel with sides: index 0 is the player and 1 the opponent, so swapping
  // entries in just one of them would show a value in the wrong column.
  engine::Node** pictures[] = {&n.playerPicture, &n.opponentPicture};
  engine::Node** scores[] = {&n.playerScoreTxt, &n.opponentScoreTxt};
  engine::Node** pistis[] = {&n.playerPistiTxt, &n.opponentPistiTxt};
  const char* sides[] = {"player", "opponent"};
  for (int i = 0; i < 2; ++i) {
    // The player's column is on the left at -1.1 and the opponent's on the right at 1.1.
    const float x = i == 0 ? -kDeckEndColumnX : kDeckEndColumnX;
    // A std::string is needed so that the node names below can be joined with +, giving
    // "playerFrame" or "opponentFrame".
    const std::string side = sides[i];
    SizedPicture(engine, popup, side + "Frame", "UI/AvatarFrame", 240, 240, x, 1.05f);
    *pictures[i] = &SizedPicture(engine, popup, side + "Picture", "Images/Avatars/1", 206, 206, x, 1.05f);
    // The score is a child of its plate, so its 0, 0 is the plate's centre and the two move
    // together.
    engine::Node& plate = SizedPicture(engine, popup, side + "ScorePlate", "UI/ScorePlate", 260, 110, x, -0.1f);
    *scores[i] = &ShadowText(plate, side + "ScoreTxt", "0", 60, kWhite, kDarkShadow, 0, 0, 1.3f, kDeckEndOrder);
    // Icon and count sit on either side of the column's centre: for the player at -1.4 and -0.88.
    SizedPicture(engine, popup, side + "PistiIcon", "UI/PistiIcon", 90, 90, x - 0.3f, -0.85f);
    *pistis[i] = &ShadowText(popup, side + "PistiTxt", "0", 50, kInk, kLightShadow, x + 0.22f, -0.85f, 0.7f,
                             kDeckEndOrder);
  }
  // GameLogic is looked up at the tap, since it is added only after this popup has been built.
  engine::Node& newDeck = PictureButton(engine, popup, "NewDeckButton", "UI/ButtonGreen", 420, 150, 0, -1.75f,
                                        [&screen] { screen.Get<GameLogic>().DealCardsButton(); });
  n.dealCardsTxt = &ShadowText(newDeck, "dealCardsTxt", "", 50, kWhite, kDarkShadow, 0, 0, 2.1f, kDeckEndOrder);
  return n;
}

}  // namespace game::game_screen
