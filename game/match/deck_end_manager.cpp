#include "game/match/deck_end_manager.h"

#include <string>

#include "game/profile/player_profile_manager.h"

namespace game {

namespace {
// The popup pops past full size, dips below it and settles; closing pops and shrinks away.
constexpr float kPopupStepSeconds = 0.2f;
constexpr float kPopupOvershootScale = 1.2f;
constexpr float kPopupUndershootScale = 0.9f;
constexpr double kPopupHideSeconds = 0.4;
constexpr double kPopupOpenDelaySeconds = 0.4;

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

void Colour(engine::Node* label, engine::Color colour) {
  if (!label) return;
  if (!label->text) label->text.emplace();
  label->text->color = colour;
}
}  // namespace

engine::Routine DeckEndManager::DeckEndPopup() {
  const engine::NodeRef popup(endTurnPopup);
  const engine::NodeRef black(endTurnBlack);
  if (popup && popup->Active()) {
    engine::Sequence& close = Tw().MakeSequence();
    close.Append(Tw().Scale(*popup.get(), kPopupOvershootScale, kPopupStepSeconds));
    close.Append(Tw().Scale(*popup.get(), 0.f, kPopupStepSeconds));
    co_await engine::Wait{kPopupHideSeconds};
    SetActive(black.get(), false);
    SetActive(popup.get(), false);
    co_return;
  }
  co_await engine::Wait{kPopupOpenDelaySeconds};
  SetActive(black.get(), true);
  SetActive(popup.get(), true);
  if (popup) popup->localScale = {0, 0};
  DeckEndPopupContent();
  if (popup) {
    engine::Sequence& open = Tw().MakeSequence();
    open.Append(Tw().Scale(*popup.get(), kPopupOvershootScale, kPopupStepSeconds));
    open.Append(Tw().Scale(*popup.get(), kPopupUndershootScale, kPopupStepSeconds));
    open.Append(Tw().Scale(*popup.get(), 1.f, kPopupStepSeconds));
  }
}

void DeckEndManager::DeckEndPopupContent() {
  SetText(titleTxt, Tr("Deste Sonu", "Turn End"));
  SetText(dealCardsTxt, Tr("Yeni Deste", "New Deck"));
  const ScoreState& score = State().score;
  const bool playerLeads = score.playerScore > score.opponentScore;
  const bool opponentLeads = score.opponentScore > score.playerScore;
  Colour(playerScoreTxt, opponentLeads ? kRed : kGreen);
  Colour(opponentScoreTxt, playerLeads ? kRed : kGreen);
  SetText(playerScoreTxt, std::to_string(score.playerScore));
  SetText(playerPistiTxt, std::to_string(score.playerPistiScore));
  SetText(opponentScoreTxt, std::to_string(score.opponentScore));
  SetText(opponentPistiTxt, std::to_string(score.opponentPistiScore));
  SetSprite(playerPicture, AvatarPath(State().profile.playerAvatar));
  SetSprite(opponentPicture, AvatarPath(State().profile.opponentAvatar));
}

}  // namespace game
