// Stored appearance values the art does not know: the table shows nothing there, and the log says
// so once for each missing picture, at a readable length.

#include <algorithm>
#include <string>

#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

class UnknownArtTest : public GameScreenFixture {
 protected:
  std::vector<std::string> SpriteLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : log_.Lines())
      if (line.starts_with("Sprite not found: ")) lines.push_back(line);
    return lines;
  }
};

TEST_F(UnknownArtTest, AnUnknownCardBackIsLoggedOnceForAWholeDeal) {
  prefs_.SetString("Card Color", "Purple");
  StartMatch();
  PlayOutDeal();
  EXPECT_EQ(log_.Count("Sprite not found: Images/Cards/BackofCards/PurpleBack"), 1u);
  std::vector<std::string> lines = SpriteLines();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end()) << "no line twice";
}

TEST_F(UnknownArtTest, AHugeStoredValueIsLoggedAtAReadableLength) {
  prefs_.SetString("Card Style", std::string(1 << 20, 'x') + "\xC3");
  StartMatch();
  Run(5);
  const std::vector<std::string> lines = SpriteLines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_LT(line.size(), 300u);
    EXPECT_NE(line.find("(1048594 bytes)"), std::string::npos) << line.substr(0, 300);
  }
  // One line for each card face asked for, however often it is asked for.
  std::vector<std::string> distinct = lines;
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
}

}  // namespace
}  // namespace game::matchtest
