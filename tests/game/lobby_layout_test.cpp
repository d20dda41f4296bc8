// Where the lobby's popups put things: every row of the settings popup keeps within the panel's
// cream body in both languages, and every label keeps to its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/build.h"
#include "game/screens/lobby_screen_parts.h"
#include "tests/game/lobby_fixture.h"
#include "tests/game/scene_boxes.h"
#include "tests/game/text_fit.h"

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
    // The rule for names stands under the field, clear of it and of the buttons below.
    const engine::Node* rule = Find("NameRule");
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(testing::Inside(BoxOf(*rule), body, margin)) << BoxOf(*rule);
    for (const char* neighbour : {"NameInput", "languageButton", "soundButton", "AvatarButton"}) {
      EXPECT_FALSE(testing::Overlap(BoxOf(*rule), BoxOf(*Find(neighbour)))) << "the name rule touches " << neighbour;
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

TEST_F(LobbyLayoutTest, TheLevelUpPopupHidesTheLobbyAndItsHintStaysOffThePlayButton) {
  prefs_.SetInt("Pisti Count", 25);
  prefs_.SetInt("Last Level", 2);
  prefs_.SetInt("Win Streak", 12);
  prefs_.SetInt("Win Streak Pre", 12);
  prefs_.SetString("Last Game", "done");
  StartRun();
  bool opened = false;
  // Every frame of the opening and a while after.
  for (int frame = 0; frame < 150; ++frame) {
    Run(1.0 / 60);
    const engine::Node* dimmer = Find("levelBlack");
    if (!dimmer) continue;
    opened = true;
    EXPECT_GE(dimmer->image->color.a, 0.9f) << "the lobby shows through";
    // Nothing of the lobby draws over the dimmer.
    const auto order = Eng().Current()->GetScene().DrawOrder();
    for (auto it = std::find(order.begin(), order.end(), dimmer) + 1; it != order.end(); ++it) {
      std::string path = (*it)->Path();
      const bool popup = path.rfind("levelPopup", 0) == 0 || path.rfind("levelBlack", 0) == 0;
      EXPECT_TRUE(popup || !testing::Visible(**it)) << path << " draws over the level-up popup";
    }
    if (const engine::Node* hint = Find("tapToClose"); hint && testing::Visible(*hint)) {
      EXPECT_FALSE(testing::Overlap(BoxOf(*hint), BoxOf(*Find("PlayButton")))) << "frame " << frame;
    }
  }
  EXPECT_TRUE(opened);
}

// The largest values the lobby can show: level 999 (the next star at 999 too), counters near 2^31
// (plain digits), a three-digit streak and a name of sixteen letters.
TEST_F(LobbyLayoutTest, LabelsKeepToTheirBoxesAtReadableSizesAtTheExtremeValues) {
  testing::TextFit fit;
  if (!fit.Ready()) GTEST_SKIP() << "no DejaVu Sans to measure with";
  const struct {
    int pisti, wins, streak;
    const char* name;
  } cases[] = {{2147483000, 2147483600, 100, "Abcdülkadir Uzun"},
               {9979, 0, 7, "WWWWWWWWWWWWWWWW"},  // level 998, the next star at 999
               {4975, 4999, 999, "ĞÜŞİÖÇ Şükrüoğlu"},
               {123456, 999999, 10, "Player"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefs_.SetInt("Pisti Count", c.pisti);
    prefs_.SetInt("Win Count", c.wins);
    prefs_.SetInt("Win Streak", c.streak);
    prefs_.SetInt("Win Streak Pre", c.streak);
    prefs_.SetString("Last Game", "done");
    prefs_.SetString("Player Name", c.name);
    StartRun();
    Run(1.5);
    // Each label, the picture it belongs in and the neighbours it must keep clear of.
    const struct {
      const char* label;
      const char* within;
      std::vector<const char*> clearOf;
    } labels[] = {{"PlayerNameTxt", "TopBar", {"AvatarFrame"}},
                  {"playerPisti", "PistiPlate", {"PistiPlate/Icon"}},
                  {"playerWin", "WinPlate", {"WinPlate/Icon"}},
                  {"levelNow", "LevelStar", {}},
                  {"levelNext", "levelNextContainer", {}},
                  {"winStreakTxt", "winStreakContainer", {}}};
    for (const auto& l : labels) {
      const engine::Node* label = Find(l.label);
      if (!label) continue;  // the next star goes at the top level
      EXPECT_TRUE(testing::Inside(BoxOf(*label), BoxOf(*Find(l.within)))) << l.label << " " << BoxOf(*label);
      for (const char* other : l.clearOf) {
        EXPECT_FALSE(testing::Overlap(BoxOf(*label), BoxOf(*Find(other)))) << l.label << " touches " << other;
      }
      const float shown = fit.ShownSize(*label);
      EXPECT_GE(shown, std::max(26.f, 0.6f * label->text->size))
          << l.label << " \"" << label->text->text << "\" shrinks to " << shown << " px";
    }
    // A level's number keeps to the body of its star: off the arms, and so off the bar beside it.
    for (const auto& [number, star] : {std::pair{"levelNow", "LevelStar"}, std::pair{"levelNext", "levelNextContainer"}}) {
      const engine::Node* label = Find(number);
      if (!label) continue;
      const Box starBox = BoxOf(*Find(star));
      const float halfDrawn = fit.DrawnWidth(*label) / 192 * label->WorldScale().x / 2;
      const float centre = label->WorldPosition().x;
      const float body = 0.3f * starBox.Width();
      EXPECT_LE(halfDrawn, body) << number << " \"" << label->text->text << "\" reaches the star's arms";
      const engine::Node* bar = Find("LevelBarBg");  // the end bar stands for it past level 999
      if (!bar) bar = Find("levelEndBar");
      ASSERT_NE(bar, nullptr);
      EXPECT_TRUE(centre + halfDrawn < BoxOf(*bar).left || centre - halfDrawn > BoxOf(*bar).right)
          << number << " runs onto the bar";
    }
  }
}

}  // namespace
}  // namespace game
