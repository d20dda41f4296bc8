// The avatar popup: twenty picture cells in a grid of four by five, each taking its own touch, and
// the apply button that closes the popup.

#include <string>

#include "game/profile/avatars.h"
#include "game/screens/lobby_screen_parts.h"

namespace game::lobby_ui {

namespace build = engine::build;

namespace {
constexpr int kAvatarCount = 20;
constexpr int kColumns = 4;
constexpr float kCellStep = 212;
constexpr float kTopRowY = 470;
}  // namespace

void BuildAvatarPopup(engine::Engine& engine, engine::Node& root, AvatarManager& avatars) {
  engine::Node& dimmer = build::Dimmer(root, "avatarBlack");
  dimmer.layer = "Popup";
  // The dimmer and the panel are siblings with the same order, so the panel is created second to
  // draw over the dimmer.
  dimmer.order = kAvatarsOrder;
  avatars.avatarBlack = &dimmer;

  engine::Node& panel = PictureAt(engine, root, "AvatarPopup", "UI/PanelLarge", 0, -20);
  panel.layer = "Popup";
  panel.order = kAvatarsOrder;
  panel.SetActive(false);
  avatars.avatarPopup = &panel;

  engine::Node& header = PictureAt(engine, panel, "Header", "UI/PanelHeader", 0, 770);
  ShadowText(header, "Title", "", 64, kWhite, 0, build::Px(12), build::Px(600));

  engine::Node& grid = build::Group(panel, "Grid", 0, 0);
  // The number names the cell's node and also picks its picture under Images/Avatars, so it counts
  // from 1.
  for (int number = 1; number <= kAvatarCount; ++number) {
    const int column = (number - 1) % kColumns;
    const int row = (number - 1) / kColumns;
    // Subtracting 1.5 centres the four columns, which stand at -318, -106, 106 and 318. Number 14
    // falls in column 1 of row 3, so it lands at x -106 and y 470 - 636 = -166.
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.f) * kCellStep;
    const float y = kTopRowY - static_cast<float>(row) * kCellStep;
    engine::Node& cell = PictureAt(engine, grid, std::to_string(number), "UI/AvatarCell", x, y);
    engine::Node& mask = build::Group(cell, "Mask", 0, 0);
    PictureAt(engine, mask, "Avatar", "Images/Avatars/" + std::to_string(number), 0, 0, 0.72f);
    PictureAt(engine, cell, "selectedIcon", "UI/Check", 66, -66, 0.85f).SetActive(false);
    // The button keeps this reference, so the object behind it must stay at its address while
    // later cells are added.
    Avatars& avatar = avatars.AddCell(cell);
    build::MakeButton(cell, [&avatar] { avatar.PickAvatar(); });
  }

  TextButton(engine, panel, "ApplyButton", "UI/ButtonGreen", 0, -620, 52, [&avatars] { avatars.AvatarPopupToggle(); });
}

}  // namespace game::lobby_ui
