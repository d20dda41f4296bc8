/*
 * Runs a two-step rating prompt on whichever screen is current. The request step issues a numbered
 * ticket and delivers it through a routine on that screen; the launch step draws the dialog and
 * returns, leaving the reply to its two buttons. Without a screen, either step reports an error
 * before it returns, so callers must cope with both immediate and later answers.
 */
#include "game/services/house_review.h"

#include <memory>
#include <utility>

#include "engine/build.h"
#include "engine/routine.h"
#include "game/core/player_prefs.h"

namespace game {

namespace build = engine::build;

namespace {

constexpr int kDialogOrder = 1000;
constexpr int kStars = 5;
constexpr float kStarSize = build::Px(96);
constexpr float kStarGap = build::Px(120);
constexpr float kButtonScale = 0.8f;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kNavy = engine::Color::Rgb255(19, 31, 62);
const engine::Color kGold = engine::Color::Rgb255(255, 196, 40);

// Runs `then` in the next frame of the screen it was started on (never, if that screen ends first).
engine::Routine NextFrameThen(std::function<void()> then) {
  co_await engine::NextFrame{};
  then();
}

// The size is set in full pixels and then scaled, so 420 by 150 shows as 336 by 120. The caption
// is a child and shrinks with it.
engine::Node& DialogButton(engine::Engine& engine, engine::Node& panel, std::string name, std::string_view sprite,
                           std::string caption, float x, float y, std::function<void()> onClick) {
  engine::Node& button = build::Picture(engine, panel, std::move(name), sprite, x, y);
  button.size = {build::Px(420), build::Px(150)};
  button.SetLocalScale({kButtonScale, kButtonScale});
  build::Label(button, "Txt", std::move(caption), 56, kWhite, 0, 0, button.size.x);
  build::MakeButton(button, std::move(onClick));
  return button;
}

}  // namespace

void HouseReviewService::RequestReviewFlow(std::function<void(std::optional<ReviewTicket>, std::string error)> done) {
  engine::Screen* screen = engine_.Current();
  if (!screen) {
    if (done) done(std::nullopt, "no screen to ask on");
    return;
  }
  // Counted up before use, so the first id ends in 1; a request refused for lack of a screen uses
  // no number.
  ReviewTicket ticket{"house-review-" + std::to_string(++ticketsIssued_)};
  screen->StartRoutine(NextFrameThen([done = std::move(done), ticket] {
    if (done) done(ticket, "");
  }));
}

void HouseReviewService::LaunchReviewFlow(const ReviewTicket& /*ticket*/, std::function<void(std::string error)> done) {
  engine::Screen* screen = engine_.Current();
  if (!screen) {
    if (done) done("no screen to ask on");
    return;
  }
  const bool turkish = PlayerPrefs(engine_.Prefs()).Turkish();

  engine::Node& dimmer = build::Dimmer(screen->GetScene().Root(), "ReviewDialog", 0.6f);
  dimmer.SetActive(true);
  dimmer.layer = "Ads";
  dimmer.order = kDialogOrder;

  engine::Node& panel = build::Picture(engine_, dimmer, "ReviewPanel", "UI/PanelSmall", 0, 0);
  panel.size = {build::Px(880), build::Px(620)};
  build::Label(panel, "ReviewTitle", turkish ? "Pişti'yi beğendin mi?" : "Enjoying Pişti?", 58, kWhite, 0,
               build::Px(221), build::Px(760));

  engine::Node& stars = build::Group(panel, "ReviewStars", 0, build::Px(50));
  for (int i = 0; i < kStars; ++i) {
    // Integer division makes the middle index 2, so the stars stand at -240, -120, 0, 120 and 240
    // pixels. This centres the row only for an odd count.
    engine::Node& star = build::Picture(engine_, stars, "Star", "UI/LevelStar", (i - kStars / 2) * kStarGap, 0);
    star.size = {build::Px(140), build::Px(140)};
    // Scales the 140 pixel star down to 96, which leaves 24 pixels between neighbours at a spacing
    // of 120.
    star.SetLocalScale({kStarSize / star.size.x, kStarSize / star.size.y});
    if (star.image) star.image->color = kGold;
  }
  build::Label(panel, "ReviewHint", turkish ? "Mağazada puan verir misin?" : "Would you rate it in the store?", 38,
               kNavy, 0, build::Px(-40), build::Px(760), false);

  // Whichever button is touched first answers; the dialog then goes away.
  auto answer = std::make_shared<std::function<void(std::string)>>(std::move(done));
  engine::NodeRef dialog = &dimmer;
  // Each button gets its own copy of this closure, but the copies share one `answer`, so emptying
  // it through one button silences the other too.
  auto respond = [answer, dialog](std::string error) {
    if (!*answer) return;
    // The callback is taken out before anything else happens, and the dialog is gone before the
    // reply runs, so the reply may open something new on the screen.
    auto reply = std::exchange(*answer, nullptr);
    if (engine::Node* node = dialog.get()) node->GetScene().Destroy(node);
    reply(std::move(error));
  };
  DialogButton(engine_, panel, "ReviewLaterButton", "UI/ButtonBlue", turkish ? "Sonra" : "Later", build::Px(-180),
               build::Px(-150), [respond] { respond("cancelled"); });
  DialogButton(engine_, panel, "ReviewRateButton", "UI/ButtonGreen", turkish ? "Puan Ver" : "Rate", build::Px(180),
               build::Px(-150), [respond] { respond(""); });
}

}  // namespace game
