/*
 * Opens the popup between two deals and fills it from the current score and profile state. The
 * routine passes the nodes, a delay and a content callback to the shared popup toggle, which does
 * the showing. GameLogic starts this same routine when a deal ends undecided and again when "New
 * Deck" is pressed.
 */
#include "game/match/deck_end_manager.h"

#include "game/table/three_card_manager.h"

#include <string>
#include <utility>

#include "game/core/durations.h"
#include "game/core/popup.h"
#include "game/profile/player_profile_manager.h"

namespace game {

namespace {
// The popup opens a moment after the deal's last pile has been handed over.
constexpr double kPopupOpenDelaySeconds = kDurations.deckEnd.popupOpenDelay;

// Creates the text component if the node has none, so a colour can be set before any text has been
// written.
void Colour(engine::Node* label, engine::Color colour) {
  if (!label) return;
  if (!label->text) label->text.emplace();
  label->text->color = colour;
}
}  // namespace

engine::Routine DeckEndManager::DeckEndPopup() {
  popup::Steps steps;
  steps.openDelaySeconds = kPopupOpenDelaySeconds;
  steps.opening = [this] { DeckEndPopupContent(); };
  return popup::Toggle(Tw(), endTurnBlack, endTurnPopup, popup::kLobby, std::move(steps));
}

void DeckEndManager::DeckEndPopupContent() {
  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->CloseForPopup();
  SetText(titleTxt, Tr("Deste Sonu", "Turn End"));
  SetText(dealCardsTxt, Tr("Yeni Deste", "New Deck"));
  const ScoreState& score = State().score;
  // Both comparisons are strict, so a tie such as 40 to 40 leaves both scores green, while 52 to
  // 47 turns only the 47 red.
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
