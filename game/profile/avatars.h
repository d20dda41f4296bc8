#pragma once
// The avatar grid of the settings: one cell per selectable picture (named by its avatar number,
// "1" … "20") and the popup that holds them. Picking a cell stores the choice at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "game/core/context.h"
#include "game/core/game_controller.h"
#include "game/core/signal.h"

namespace game {

class AvatarManager;

// One picture cell. The cell's object takes the touch itself; its picture is the child
// "Mask" → "Avatar" and its mark the child "selectedIcon".
class Avatars {
 public:
  Avatars(GameContext& context, AvatarManager& manager, engine::Node& cell);

  // Shows the cell's picture, then marks the cell when it is the stored avatar.
  void Start();
  void DemonsAvatars();
  void SelectedAvatarDemonsFirst();
  // The cell's touch: this cell alone is marked and its number is stored as the player's avatar.
  void PickAvatar();
  void SetSelected(bool on);

  std::string avatarNo;
  engine::Node* selectedIcon = nullptr;
  engine::Node* avatarImg = nullptr;

  // A stored value longer than this comes from an older format and names no cell.
  static constexpr std::size_t kLongestAvatarNumber = 2;

 private:
  GameContext& ctx_;
  AvatarManager& manager_;
  engine::Node& cell_;
};

// AvatarManager: the avatar popup and its cells.
class AvatarManager : public GameController {
 public:
  using GameController::GameController;
  // The cells start with the screen.
  void Start() override;
  Avatars& AddCell(engine::Node& cell);
  const std::vector<std::unique_ptr<Avatars>>& Cells() const { return cells_; }

  // Opens the popup, or closes it when it is open.
  void AvatarPopupToggle();
  engine::Routine AvatarPopupToggleIE();
  // The popup begins to close; the settings popup beneath shows the chosen avatar again.
  Signal<> closing;

  engine::Node* avatarPopup = nullptr;
  engine::Node* avatarBlack = nullptr;

 private:
  std::vector<std::unique_ptr<Avatars>> cells_;
};

}  // namespace game
