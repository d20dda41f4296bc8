/*
 * Fills the avatar grid and keeps the chosen cell marked. At start each cell loads the picture
 * that its node's name points to and compares that name with the stored avatar. A touch goes
 * through the manager to clear the marks, then marks its own cell and stores the name at once.
 */
#include "game/profile/avatars.h"

#include <utility>

#include "engine/utf8.h"
#include "game/core/popup.h"
#include "game/profile/player_profile_manager.h"

namespace game {

Avatars::Avatars(GameContext& context, AvatarManager& manager, engine::Node& cell)
    : ctx_(context), manager_(manager), cell_(cell) {
  selectedIcon = cell.Child("selectedIcon");
  avatarImg = cell.Child("Mask/Avatar");
}

void Avatars::Start() {
  DemonsAvatars();
  SelectedAvatarDemonsFirst();
}

void Avatars::DemonsAvatars() {
  if (!avatarImg) return;
  if (!avatarImg->image) avatarImg->image.emplace();
  avatarImg->image->sprite = ctx_.engine.GetResources().Load(AvatarPath(cell_.Name()));
}

void Avatars::SelectedAvatarDemonsFirst() {
  avatarNo = cell_.Name();
  const std::string stored = ctx_.prefs.GetPlayerAvatar();
  // An overlong stored value falls back to "0", which matches none of the cells named "1" to "20",
  // so no mark appears.
  const std::string chosen = engine::CountCharacters(stored) <= kLongestAvatarNumber ? stored : "0";
  SetSelected(avatarNo == chosen);
}

void Avatars::SetSelected(bool on) {
  if (selectedIcon) selectedIcon->SetActive(on);
}

void Avatars::PickAvatar() {
  // The loop clears this cell too, so its own mark has to be set afterwards.
  for (const auto& cell : manager_.Cells()) cell->SetSelected(false);
  SetSelected(true);
  ctx_.prefs.SetPlayerAvatar(cell_.Name());
}

void AvatarManager::Start() {
  for (const auto& cell : cells_) cell->Start();
}

Avatars& AvatarManager::AddCell(engine::Node& cell) {
  // Cells are held by pointer, so the returned reference stays valid when the vector grows.
  cells_.push_back(std::make_unique<Avatars>(Ctx(), *this, cell));
  return *cells_.back();
}

void AvatarManager::AvatarPopupToggle() { StartRoutine(AvatarPopupToggleIE()); }

engine::Routine AvatarManager::AvatarPopupToggleIE() {
  if (!avatarPopup || !avatarBlack) return {};
  popup::Steps steps;
  steps.opening = [this] {
    if (engine::Node* shown = Scene().Find("AvatarPopup")) {
      SetText(shown->Child("Header/Title"), Tr("Avatarlar", "Avatars"));
      SetText(shown->Child("ApplyButton/Txt"), Tr("Uygula", "Apply"));
    }
  };
  steps.closing = [this] { closing(); };
  return popup::Toggle(Tw(), avatarBlack, avatarPopup, popup::kLobby, std::move(steps));
}

}  // namespace game
