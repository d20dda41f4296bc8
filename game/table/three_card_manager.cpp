#include "game/table/three_card_manager.h"

#include "game/core/durations.h"
#include "game/table/table_looks.h"

namespace game {

namespace {
// The overlay fades to this opacity and its frame grows to full size.
constexpr float kOverlayOpacity = 0.75f;
constexpr float kOverlaySeconds = kDurations.threeCards.overlay;
// The reveal waits for the captured pile to start on its way.
constexpr double kRevealDelaySeconds = kDurations.threeCards.revealDelay;
}  // namespace

std::string ThreeCardIconPath(const PlayerPrefs& prefs) { return "UI/ThreeCardIcon" + prefs.GetCardColor(); }

void ThreeCardManager::ShowThreeCards() {
  // No later capture of this deal reveals anything.
  (firstThreeFlag ? *firstThreeFlag : State().deck.firstThree) = false;
  State().threeCard.threeCardProtection = true;
  StartRoutine(ShowThreeCardsIE());
}

engine::Routine ThreeCardManager::ShowThreeCardsIE() {
  revealPending_ = true;
  co_await engine::Wait{kRevealDelaySeconds};
  while (covered_ && revealPending_) co_await engine::NextFrame{};
  if (!revealPending_) co_return;
  revealPending_ = false;
  if (ThreeCardContainer) {
    ThreeCardContainer->SetActive(true);
    if (ThreeCardContainer->image) Tw().FadeImage(*ThreeCardContainer, kOverlayOpacity, kOverlaySeconds);
  }
  if (ThreeCardAnimCont) Tw().Scale(*ThreeCardAnimCont, 1.f, kOverlaySeconds);
  SetText(threeCardCaption, Prefs().Turkish() ? "Aldığın kapalı kartlar" : "The face-down cards you took");
  SetSprite(threeCardMark, ThreeCardIconPath(Prefs()));
  const ThreeCardState& cards = State().threeCard;
  SetSprite(firstCardPos, CardFacePath(Prefs().GetCardStyle(), cards.firstCard));
  SetSprite(secondCardPos, CardFacePath(Prefs().GetCardStyle(), cards.secondCard));
  SetSprite(thirdCardPos, CardFacePath(Prefs().GetCardStyle(), cards.thirdCard));
}

void ThreeCardManager::HideThreeCards() {
  // Only an opened overlay closes, and only once until its closing has finished.
  if (!State().threeCard.threeCardProtection) return;
  StartRoutine(HideThreeCardsIE());
  State().threeCard.threeCardProtection = false;
}

engine::Routine ThreeCardManager::HideThreeCardsIE() {
  if (ThreeCardContainer && ThreeCardContainer->image) Tw().FadeImage(*ThreeCardContainer, 0.f, kOverlaySeconds);
  if (ThreeCardAnimCont) Tw().Scale(*ThreeCardAnimCont, 0.f, kOverlaySeconds);
  co_await engine::Wait{kOverlaySeconds};
  if (ThreeCardContainer) ThreeCardContainer->SetActive(false);
  State().threeCard.threeCardProtection = true;
}

void ThreeCardManager::CloseForPopup() {
  revealPending_ = false;
  if (ThreeCardContainer && ThreeCardContainer->Active()) HideThreeCards();
}

void ThreeCardManager::ThreeCardIconToggle(bool state) {
  if (threeCardIcon) threeCardIcon->SetActive(state);
}

}  // namespace game
