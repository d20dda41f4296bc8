// Where the lobby's popups put things: every row of the settings popup keeps within the panel's
// cream body in both languages, and every label keeps to its row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/build.h"
#include "game/screens/lobby_screen_parts.h"
#include "tests/game/lobby_fixture.h"
#include "tests/game/scene_boxes.h"

namespace game {
namespace {

using testing::Box;
using testing::BoxOf;

class LobbyLayoutTest : public testing::LobbyFixture {
 protected:
  void SetUp() override {
    SeedFirstLaunch();
    prefs_.SetString("Tutorial", "Finished");
    prefs_.SetInt("Last Level", 100000);
  }
};

TEST_F(LobbyLayoutTest, EverySettingsRowLiesInsideThePanelBodyInBothLanguages) {
  // The widest words each option can show, with the longest name a player may type.
  const struct {
    const char* language;
    const char* bg;
    const char* board;
  } cases[] = {{"TR", "Green", "Brown"}, {"ENG", "Green", "Brown"}, {"TR", "Black", "Gold"}, {"ENG", "Black", "Red"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.bg + " " + c.board);
    prefs_.SetString("Game Language", c.language);
    prefs_.SetString("Game Bg", c.bg);
    prefs_.SetString("Board Theme", c.board);
    prefs_.SetString("Player Name", "Abcdülkadir Uzun");
    prefs_.SetInt("Game Dif", 1);
    StartRun();
    Run(0.2);
    Tap("SettingsButton", 1.5);
    const engine::Node* panel = Find("settingPopup");
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 centre = panel->WorldPosition();
    const auto px = [](float v) { return engine::build::Px(v); };
    const lobby_ui::PanelBody& b = lobby_ui::kSettingsBody;
    const Box body{centre.x + px(b.left), centre.x + px(b.right), centre.y + px(b.bottom), centre.y + px(b.top)};
    const float margin = px(lobby_ui::kSettingsMargin) - 1e-3f;

    for (const char* row : {"AvatarButton", "NameInput", "languageButton", "soundButton", "cardStyle", "cardColor",
                            "backgroundColor", "boardColor", "gameLenght", "gameDif", "tutorial", "cancel", "apply"}) {
      const engine::Node* node = Find(row);
      ASSERT_NE(node, nullptr) << row;
      EXPECT_TRUE(testing::Inside(BoxOf(*node), body, margin)) << row << " " << BoxOf(*node) << " in " << body;
      // Its labels keep to the row.
      for (const char* label : {"Txt", "SubTxt", "Area/Txt", "Area/Placeholder"}) {
        const engine::Node* text = node->Child(label);
        if (!text) continue;
        EXPECT_TRUE(testing::Inside(BoxOf(*text), BoxOf(*node))) << row << "/" << label << " " << BoxOf(*text);
      }
    }
    // No two rows overlap.
    const char* options[] = {"cardStyle", "cardColor", "backgroundColor", "boardColor", "gameLenght", "gameDif"};
    for (const char* a : options) {
      for (const char* other : options) {
        const bool apart = std::string(a) >= other || !testing::Overlap(BoxOf(*Find(a)), BoxOf(*Find(other)));
        EXPECT_TRUE(apart) << a << " overlaps " << other;
      }
    }
  }
}

}  // namespace
}  // namespace game
