// The tutorial offer and the level-up popup. The level-up popup closes on a touch anywhere: its
// dimmer takes the touch.

#include "game/lobby/landing_page_manager.h"
#include "game/screens/lobby_screen_parts.h"

namespace game::lobby_ui {

namespace build = engine::build;

using build::Px;

namespace {
constexpr float kLevelUpDimmer = 0.94f;
constexpr float kTapToCloseY = -380;
}  // namespace

void BuildTutorialOffer(engine::Engine& engine, engine::Node& root, LandingPageManager& landing) {
  engine::Node& dimmer = build::Dimmer(root, "tutorialBlack");
  dimmer.layer = "Popup";
  dimmer.order = kTutorialOfferOrder;
  landing.tutorialBlack = &dimmer;

  engine::Node& panel = PictureAt(engine, root, "tutorialPopup", "UI/PanelSmall", 0, 0);
  panel.layer = "Popup";
  panel.order = kTutorialOfferOrder;
  panel.size = {Px(960), Px(640)};
  panel.SetActive(false);
  landing.tutorialPopup = &panel;

  // The logo sits on the panel's top edge like a crest.
  PictureAt(engine, panel, "Logo", "UI/Logo", 0, 330, 0.42f);
  build::Label(panel, "Txt", "", 36, kInk, 0, Px(50), Px(880));
  // No on the left and Yes on the right, as every question of the game answers.
  engine::Node& no =
      TextButton(engine, panel, "LogoutNo", "UI/ButtonRed", -205, -165, 56, [&landing] { landing.TutorialNo(); });
  engine::Node& yes =
      TextButton(engine, panel, "LogoutYes", "UI/ButtonGreen", 205, -165, 56, [&landing] { landing.TutorialYes(); });
  no.SetLocalScale({0.88f, 0.88f});
  yes.SetLocalScale({0.88f, 0.88f});
}

void BuildLevelUpPopup(engine::Engine& engine, engine::Node& root, LandingPageManager& landing) {
  // The popup has no panel of its own: its dimmer is dark enough that nothing of the lobby shows.
  engine::Node& dimmer = build::Dimmer(root, "levelBlack", kLevelUpDimmer);
  dimmer.layer = "Popup";
  dimmer.order = kLevelUpOrder;
  build::MakeButton(dimmer, [&landing] { landing.ClaimLevelUpButton(); });
  landing.levelBlack = &dimmer;

  engine::Node& popup = build::Group(root, "levelPopup", 0, Px(120));
  popup.layer = "Popup";
  popup.order = kLevelUpOrder;
  popup.SetActive(false);
  landing.levelPopup = &popup;

  PictureAt(engine, popup, "BurstLevel", "UI/LevelBurst", 0, 40);
  engine::Node& star = PictureAt(engine, popup, "LevelUpStar", "UI/LevelUpStar", 0, 40);
  landing.levelText = &ShadowText(star, "levelText", "", 112, kWhite, 0, Px(-14), Px(400));
  // The words under the star come in the stored language when the popup opens.
  engine::Node& words = build::Group(popup, "LowerText", 0, Px(-300));
  words.size = {Px(760), Px(200)};
  // The hint stays where it is while the popup grows in, between the words and the play button.
  landing.tapToClose = &ShadowText(dimmer, "tapToClose", "", 46, kCream, 0, Px(kTapToCloseY), Px(800));
  landing.tapToClose->SetActive(false);
}

}  // namespace game::lobby_ui
