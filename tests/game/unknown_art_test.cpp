// Stored appearance values the art does not know, or none at all: the table draws each look's
// first-launch picture instead, the log says so once at a readable length, and the stored value
// stays as it was.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/game_screen_fixture.h"

namespace game::matchtest {
namespace {

// Reads back two results of a run: the log lines about sprites that were not found, and the
// picture paths held by the scene's nodes. Both describe the latest StartMatch and Run, so the
// tests call these helpers after those two.
class UnknownArtTest : public GameScreenFixture {
 protected:
  std::vector<std::string> SpriteLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : log_.Lines())
      if (line.starts_with("Sprite not found: ")) lines.push_back(line);
    return lines;
  }
  // A missing node or one without a picture gives a marker holding the name, so a failed
  // comparison says which node it was and no null pointer is followed.
  std::string SpriteOf(const std::string& name) {
    engine::Node* node = Find(name);
    return node && node->image ? node->image->sprite.path : "<no picture " + name + ">";
  }
  // The picture of every drawn node, by its name.
  std::vector<std::pair<std::string, std::string>> Sprites() {
    std::vector<std::pair<std::string, std::string>> sprites;
    for (const engine::Node* node : Screen().GetScene().DrawOrder())
      if (node->image) sprites.emplace_back(node->Name(), node->image->sprite.path);
    return sprites;
  }
};

TEST_F(UnknownArtTest, ALookTheGameCannotDrawIsDrawnAsItsFirstLaunchValue) {
  struct Case {
    const char* key;
    const char* stored;  // nullptr: the key is missing
    const char* node;
    std::string drawn;
  };
  // The card style rows name no node because a style shows on many faces; their last field is a
  // path prefix checked against each face, not a full path.
  const Case cases[] = {
      {"Card Color", "Purple", "OpponentTakenCards", "Images/Cards/BackofCards/BlueBack"},
      {"Card Color", nullptr, "OpponentTakenCards", "Images/Cards/BackofCards/BlueBack"},
      {"Board Theme", "X", "playerCardContainer", "Images/GameThemes/CardContainerBrown"},
      {"Board Theme", nullptr, "opponentInfoBar", "Images/GameThemes/PlayerBarBrown"},
      {"Card Style", "Bogus", nullptr, "Images/Cards/Classic/"},
      {"Card Style", nullptr, nullptr, "Images/Cards/Classic/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored : "(missing)"));
    prefs_ = engine::MemoryPreferences();
    SeedFirstLaunch();
    prefs_.SetString("Player Name", "Ayşe");
    if (c.stored) {
      prefs_.SetString(c.key, c.stored);
    } else {
      // Rebuilds the store without the key under test. The lambda runs before the assignment
      // replaces prefs_, so it still reads the seeded values; a key outside this list is dropped.
      prefs_ = engine::MemoryPreferences([&] {
        engine::PreferenceStore::Values kept;
        for (const char* key : {"Game Language", "Player Name", "Player Avatar", "Card Style", "Game Bg", "Board Theme",
                                "Card Color", "Game Lenght", "Master Volume", "Game Dif", "App Session"})
          if (std::string(key) != c.key && prefs_.Has(key)) kept[key] = std::string(prefs_.GetString(key));
        // The loop copies values as strings, so this entry is set again as an integer.
        kept["App Session"] = 1LL;
        return kept;
      }());
    }
    // Cleared before the match starts, so the counts below cover this case alone.
    log_.Clear();
    StartMatch();
    Run(4);
    EXPECT_TRUE(SpriteLines().empty()) << testing::PrintToString(SpriteLines());
    if (c.node) {
      EXPECT_EQ(SpriteOf(c.node), c.drawn);
    } else {
      // Every face on the table is of the first-launch style.
      std::size_t faces = 0;
      for (const auto& [name, sprite] : Sprites()) {
        // rfind with position 0 is a starts-with test. Card backs share the Images/Cards/ folder,
        // so "Images/Cards/BackofCards/BlueBack" passes the first check and has to be skipped by
        // the second.
        if (sprite.rfind("Images/Cards/", 0) != 0 || sprite.rfind("Images/Cards/BackofCards/", 0) == 0) continue;
        EXPECT_EQ(sprite.rfind(c.drawn, 0), 0u) << name << " " << sprite;
        ++faces;
      }
      // Without this, a table showing no faces would pass the loop unchecked.
      EXPECT_GT(faces, 0u);
    }
    // The whole message must match, including the fallback name. With a missing key the quoted
    // value is empty and the expected count is 0.
    const std::size_t said = log_.Count("preferences: \"" + std::string(c.key) + "\" holds \"" +
                                        (c.stored ? c.stored : "") + "\", which the game cannot draw; it shows \"" +
                                        (std::string(c.key) == "Card Style" ? "Classic"
                                         : std::string(c.key) == "Card Color" ? "Blue"
                                                                               : "Brown") +
                                        "\" and leaves the stored value as it is");
    EXPECT_EQ(said, c.stored ? 1u : 0u) << "said once a run, and only of a value that is there";
    if (c.stored) {
      EXPECT_EQ(prefs_.GetString(c.key), c.stored) << "the stored value is left alone";
    } else {
      EXPECT_FALSE(prefs_.Has(c.key)) << "nothing is written for it";
    }
  }
}

TEST_F(UnknownArtTest, AHugeStoredValueIsLoggedAtAReadableLength) {
  // 1 << 20 is 1048576 letters, and the extra byte makes the 1048577 expected in the log. \xC3
  // opens a two-byte UTF-8 sequence that never finishes, so the value also ends in malformed text.
  prefs_.SetString("Card Style", std::string(1 << 20, 'x') + "\xC3");
  StartMatch();
  Run(5);
  EXPECT_TRUE(SpriteLines().empty());
  std::size_t said = 0;
  for (const std::string& line : log_.Lines()) {
    // Matches on the quoted key alone, so a second line about it in other words would also raise
    // the count.
    if (line.find("\"Card Style\"") == std::string::npos) continue;
    ++said;
    EXPECT_LT(line.size(), 300u);
    EXPECT_NE(line.find("(1048577 bytes)"), std::string::npos) << line.substr(0, 300);
  }
  EXPECT_EQ(said, 1u) << "once, however often the faces are asked for";
}

}  // namespace
}  // namespace game::matchtest
