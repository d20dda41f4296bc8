/*
 * Fills the result popup from the shared state's scores, names and avatars, and plays its
 * celebration over the screen. The deck's end in GameLogicTutorial opens it, and the home button
 * then clears the tutorial's lists through TutorialManager before it loads the lobby.
 */
#include "game/tutorial/end_game_manager_tutorial.h"

#include <string>

#include "game/core/popup.h"
#include "game/core/sound_manager.h"
#include "game/profile/player_profile_manager.h"
#include "game/table/three_card_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void EndGameManagerTutorial::GameWonPopup() {
  if (auto* threeCards = TryGet<ThreeCardManager>()) threeCards->CloseForPopup();
  if (endGameProtector) endGameProtector->SetActive(false);
  StartRoutine(WinTitleAnim(GetScreen(), celebration, kTitleWaitSeconds));
  StartRoutine(ConfettiAnim(GetScreen(), celebration));
  if (endGameBg) endGameBg->SetActive(true);
  if (endWinPopup) {
    endWinPopup->SetActive(true);
    popup::GrowIn(Tw(), *endWinPopup, popup::kResult);
  }
  BurstAnim(Tw(), celebration);
  // The title names the player as winner even at a tie or a lower score, as DeckEnd opens this
  // popup for every result.
  SetText(popupWinTitle, Tr("Kazandınız!", "You Won!"));

  const ScoreState& score = State().score;
  SetText(playerWinScore, std::to_string(score.playerScore));
  SetText(playerWinPistiScore, std::to_string(score.playerPistiScore));
  SetText(opponentWinScore, std::to_string(score.opponentScore));
  SetText(opponentWinPistiScore, std::to_string(score.opponentPistiScore));

  const TutorialState& tutorial = State().tutorial;
  SetText(playerWinName, Prefs().GetPlayerName());
  SetSprite(playerWinPicture, AvatarPath(Prefs().GetPlayerAvatar()));
  SetText(opponentWinName, tutorial.opponentName);
  SetSprite(opponentWinPicture, AvatarPath(tutorial.opponentAvatar));

  SetText(buttonWinText, Tr("Eğitimi Bitir", "End Tutorial"));
  const std::string_view sub = Tr("Öğretici", "Tutorial");
  SetText(playerSubTxt, sub);
  SetText(opponentSubTxt, sub);

  if (auto* sound = TryGet<SoundManager>()) sound->WinGameSound();
  // Stored as soon as the popup opens, so the tutorial is marked as finished even if the home
  // button is never pressed.
  Prefs().SetTutorial("Finished");
}

void EndGameManagerTutorial::HomeButtonAction() {
  if (auto* tutorial = TryGet<TutorialManager>()) tutorial->ClearAllLists();
  Eng().LoadScreen("Lobby");
}

}  // namespace game
