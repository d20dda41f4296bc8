/*
 * Shows the result of a decided match and leads the player on from it. Decided starts the win or
 * the loss routine, which waits out the opening delay, closes the three-card view if there is one,
 * then opens and fills its popup and plays the sound. The three button actions raise leaving
 * before they load a screen; whatever the next match needs from shared state is also written
 * before that load.
 */
#include "game/table/end_game_manager.h"

#include <string>
#include <utility>

#include "game/core/durations.h"
#include "game/core/popup.h"
#include "game/core/sound_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/services/ad_rules.h"
#include "game/services/ads_manager.h"
#include "game/table/three_card_manager.h"

namespace game {

namespace {
// The win title waits for the popup to settle before its pieces pop up.
constexpr float kWinTitleWaitSeconds = kDurations.result.winTitleWait;
// A review is asked for after a win with this many pişti or more.
constexpr int kReviewPistiCount = 4;

void ShowNode(engine::Node* node) {
  if (node) node->SetActive(true);
}
}  // namespace

void EndGameManager::Decided(const MatchDecided& r) {
  // The scores travel as plain ints, so the routines do not need r once their waits begin.
  StartRoutine(r.playerWon ? GameWonPopup(r.playerScore, r.playerPisti, r.opponentScore, r.opponentPisti)
                           : GameLostPopup(r.playerScore, r.playerPisti, r.opponentScore, r.opponentPisti));
}

engine::Routine EndGameManager::GameWonPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti) {
  // Started ahead of the wait below, so the title's own delay runs alongside the popup's opening
  // delay instead of being added to it.
  StartRoutine(WinTitleAnim(GetScreen(), celebration, kWinTitleWaitSeconds));
  co_await engine::Wait{kOpenDelaySeconds};

  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->CloseForPopup();
  StartRoutine(ConfettiAnim(GetScreen(), celebration));
  SetText(win.playAgainLabel, Tr("Tekrar Oyna", "Play Again"));
  ShowNode(win.playerLevel);
  ShowNode(win.opponentLevel);
  ShowNode(endGameBg);
  OpenPopup(win.popup);
  BurstAnim(Tw(), celebration);
  SetText(win.title, Tr("Kazandınız!", "You Won!"));
  FillIn(win, playerScore, playerPisti, opponentScore, opponentPisti);

  if (auto* sound = TryGet<SoundManager>()) sound->WinGameSound();
  // Raised last, when the popup is already open and filled in: 3 pişti leave it silent, 4 raise
  // it.
  if (playerPisti >= kReviewPistiCount) strongWin();
}

engine::Routine EndGameManager::GameLostPopup(int playerScore, int playerPisti, int opponentScore, int opponentPisti) {
  // Asked before the wait, so the ad comes ahead of the popup. ShowAd does not report whether an
  // ad appeared; when none is ready it logs that and the popup still follows.
  if (InterstitialDue(State().logic.endTurnCount) && Ctx().ads) Ctx().ads->ShowAd();
  co_await engine::Wait{kOpenDelaySeconds};

  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->CloseForPopup();
  ShowNode(lose.playerLevel);
  ShowNode(lose.opponentLevel);
  SetText(lose.playAgainLabel, Tr("Tekrar Oyna", "Play Again"));
  ShowNode(endGameBg);
  OpenPopup(lose.popup);
  SetText(lose.title, Tr("Kaybettiniz :(", "You Lost :("));
  FillIn(lose, playerScore, playerPisti, opponentScore, opponentPisti);

  if (auto* sound = TryGet<SoundManager>()) sound->YouLoseSound();
}


void EndGameManager::HomeButtonAction() {
  leaving();
  Eng().LoadScreen("Lobby");
}

void EndGameManager::PlayAgainButton() {
  leaving();
  // The opponent is picked before the load, so the new match starts with the choice already made.
  if (auto* profile = TryGet<PlayerProfileManager>()) profile->PickBot();
  Eng().LoadScreen("Game");
}

void EndGameManager::ReplayButton() {
  MatchNumberState& numbers = State().matchNumber;
  // The current deal number becomes the next one: after deal 12, next is 12 again. This has to be
  // in place before the Game screen loads.
  numbers.next = numbers.current;
  numbers.replay = numbers.played;
  // The opponent stays who they were: no new one is picked.
  leaving();
  Eng().LoadScreen("Game");
}

void EndGameManager::OpenPopup(engine::Node* popup) {
  if (!popup) return;
  popup->SetActive(true);
  // The parameter does not hide the namespace here, because a name before :: is looked up among
  // namespaces and types, not variables.
  popup::GrowIn(Tw(), *popup, popup::kResult);
}

// Serves both popups: names, avatars and ranks are read from the shared profile when the popup
// opens, while scores and pişti counts come from the decided match.
void EndGameManager::FillIn(const ResultPopupNodes& labels, int playerScore, int playerPisti, int opponentScore,
                            int opponentPisti) {
  const ProfileState& profile = State().profile;
  SetText(labels.playerName, profile.playerName);
  SetText(labels.opponentName, profile.opponentName);
  SetSprite(labels.playerPicture, AvatarPath(profile.playerAvatar));
  SetSprite(labels.opponentPicture, AvatarPath(profile.opponentAvatar));
  // The level nodes are checked here because Child is called on them directly; the other labels go
  // to the helpers as they are.
  if (labels.playerLevel) SetText(labels.playerLevel->Child("Txt"), "Lvl " + profile.playerRank);
  if (labels.opponentLevel) SetText(labels.opponentLevel->Child("Txt"), "Lvl " + profile.opponentRank);
  SetText(labels.playerScore, std::to_string(playerScore));
  SetText(labels.opponentScore, std::to_string(opponentScore));
  SetText(labels.playerPisti, std::to_string(playerPisti));
  SetText(labels.opponentPisti, std::to_string(opponentPisti));
  SetText(labels.replayLabel, Tr("Bu eli tekrar oyna", "Replay this deal"));
  SetText(labels.dealNumber, DealCaption(State().matchNumber.current, Prefs().Turkish()));
}

}  // namespace game
