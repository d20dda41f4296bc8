// The settings popup and the avatar popup on the headless engine: every option through its cycle in
// both languages (and from values written from outside), the language switch, the name rules, reset,
// the avatar grid and the popup's grow and shrink.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/lobby/general_game_settings.h"
#include "tests/game/lobby_fixture.h"

namespace game {
namespace {

// Plays the settings popup as a player would, with taps and typed text on a headless engine, and
// compares two results: what is kept in `prefs_` and what the nodes show. A test writes its
// starting values into `prefs_` first and then calls OpenSettings, which starts a run and taps the
// popup open. Tests that loop over cases do both again for each case, so a value left by one case
// has to be overwritten where the next depends on it. The tables hold expected text in Turkish and
// English, and Stored and Store let them treat integer settings as strings too.
class SettingsTest : public testing::LobbyFixture {
 protected:
  // SeedFirstLaunch comes first so that the two values after it have the last word. A test may
  // still replace them before it opens the popup, as the reset test does with both.
  void SetUp() override {
    SeedFirstLaunch();
    prefs_.SetString("Tutorial", "Finished");
    prefs_.SetInt("Last Level", 100000);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the failures that
  // follow in such a test may all stem from a popup that never opened.
  void OpenSettings() {
    StartRun();
    Run(0.2);
    Tap("SettingsButton");
    ASSERT_TRUE(Shown("settingPopup"));
  }
  // Two settings are kept as integers and the others as strings; reading both kinds as text lets
  // one table describe every option. The pair of keys named here must stay the same as in Store.
  std::string Stored(const std::string& key) const {
    if (key == "Game Dif" || key == "Master Volume") return std::to_string(prefs_.GetInt(key));
    return prefs_.GetString(key);
  }
  // std::stoi throws on text that is not a number, so a case for the two integer keys must start
  // from digits, even for a value outside the cycle such as "7". An empty start is possible for
  // the string keys only.
  void Store(const std::string& key, const std::string& value) {
    if (key == "Game Dif" || key == "Master Volume") {
      prefs_.SetInt(key, std::stoi(value));
    } else {
      prefs_.SetString(key, value);
    }
  }
  // Looks at all twenty cells instead of stopping at the first marked one, so a second mark shows
  // up as a longer list and no mark as an empty one. The result runs in ascending cell number.
  std::vector<std::string> MarkedCells() const {
    std::vector<std::string> marked;
    for (int n = 1; n <= 20; ++n) {
      if (Shown(std::to_string(n) + "/selectedIcon")) marked.push_back(std::to_string(n));
    }
    return marked;
  }
};

// One press of an option button: what is stored after it, what the row shows.
struct Step {
  std::string stored;
  std::optional<std::string> turkish, english;  // the value label; nothing: the label stays as it was
  std::string picture;                          // the row's icon, or the button's own picture
};

// The presses happen in order within one opening of the popup, so each step starts from the value
// the step before it stored. `start` is written as it stands and may lie outside the option's
// cycle.
struct OptionCase {
  std::string control, key, start;
  std::vector<Step> presses;
};

const std::string kIcons = "Images/BigSetting/Icons/";

// A full cycle ends on the value it began with, as in Blue, Red, Gold, Black, Blue. The
// single-step cases start from unknown values: "Retro" goes to "New" as "Classic" would, while an
// empty match length goes to "51", the step after "101". An empty background stays empty: its
// English label becomes empty text, and its Turkish one keeps what it showed. The sound cases
// leave both labels unset because that button is checked by picture alone.
std::vector<OptionCase> OptionCases() {
  return {
      {"cardStyle", "Card Style", "Classic",
       {{"New", "Modern", "Modern", kIcons + "NewCard"}, {"Classic", "Klasik", "Classic", kIcons + "ClassicCard"}}},
      {"cardStyle", "Card Style", "Retro", {{"New", "Modern", "Modern", kIcons + "NewCard"}}},
      {"gameLenght", "Game Lenght", "51",
       {{"101", "Uzun Oyun", "Long Game", kIcons + "End101"}, {"51", "Standart", "Normal Game", kIcons + "End51"}}},
      {"gameLenght", "Game Lenght", "", {{"51", "Standart", "Normal Game", kIcons + "End51"}}},
      {"gameDif", "Game Dif", "0",
       {{"1", "Rekabetçi", "Competitive", kIcons + "Competitive"},
        {"2", "Usta", "Expert", kIcons + "Expert"},
        {"0", "Rahat", "Relaxed", kIcons + "Relax"}}},
      {"gameDif", "Game Dif", "7", {{"0", "Rahat", "Relaxed", kIcons + "Relax"}}},
      {"cardColor", "Card Color", "Blue",
       {{"Red", "Kırmızı", "Red", kIcons + "RedBack"},
        {"Gold", "Altın", "Gold", kIcons + "GoldBack"},
        {"Black", "Siyah", "Black", kIcons + "BlackBack"},
        {"Blue", "Mavi", "Blue", kIcons + "BlueBack"}}},
      // A back the game cannot draw reads as the first one, and the cycle goes on from there.
      {"cardColor", "Card Color", "Green", {{"Red", "Kırmızı", "Red", kIcons + "RedBack"}}},
      {"backgroundColor", "Game Bg", "Green",
       {{"Blue", "Mavi", "Blue", kIcons + "BgBlue"},
        {"Red", "Kırmızı", "Red", kIcons + "BgRed"},
        {"Gold", "Altın", "Gold", kIcons + "BgGold"},
        {"Black", "Siyah", "Black", kIcons + "BgBlack"},
        {"Green", "Yeşil", "Green", kIcons + "BgGreen"}}},
      {"backgroundColor", "Game Bg", "", {{"", std::nullopt, "", kIcons + "Bg"}}},
      {"boardColor", "Board Theme", "Brown",
       {{"Blue", "Mavi", "Blue", kIcons + "BoardBlue"},
        {"Red", "Kırmızı", "Red", kIcons + "BoardRed"},
        {"Gold", "Altın", "Gold", kIcons + "BoardGold"},
        {"Black", "Siyah", "Black", kIcons + "BoardBlack"},
        {"Brown", "Kahverengi", "Brown", kIcons + "BoardBrown"}}},
      {"boardColor", "Board Theme", "Teal", {{"Blue", "Mavi", "Blue", kIcons + "BoardBlue"}}},
      {"soundButton", "Master Volume", "1",
       {{"0", {}, {}, "Images/SmallSetting/SmallSettingSoundOff"},
        {"1", {}, {}, "Images/SmallSetting/SmallSettingSoundOn"}}},
      {"soundButton", "Master Volume", "5", {{"0", {}, {}, "Images/SmallSetting/SmallSettingSoundOff"}}},
  };
}

TEST_F(SettingsTest, EveryOptionStepsThroughItsCycleInBothLanguages) {
  for (const char* language : {"TR", "ENG"}) {
    for (const OptionCase& c : OptionCases()) {
      SCOPED_TRACE(std::string(language) + " " + c.control + " from \"" + c.start + "\"");
      prefs_.SetString("Game Language", language);
      Store(c.key, c.start);
      OpenSettings();
      const bool turkish = std::string(language) == "TR";
      // The sound button is no row: no "/Txt" or "/Icon" is looked up under it, and the button's
      // own picture tells its state.
      const bool row = c.control != "soundButton";
      // Read before the first press, since a step without a label expects exactly this text to
      // remain.
      const std::string shownBefore = row ? TextOf(c.control + "/Txt") : "";
      for (const Step& step : c.presses) {
        // One frame is enough: the stored value, the label and the icon must all have changed by
        // the end of it.
        Tap(c.control, 1.f / 60);
        EXPECT_EQ(Stored(c.key), step.stored);
        if (row) {
          const std::optional<std::string>& label = turkish ? step.turkish : step.english;
          EXPECT_EQ(TextOf(c.control + "/Txt"), label.value_or(shownBefore));
          EXPECT_EQ(SpriteOf(c.control + "/Icon"), step.picture);
        } else {
          EXPECT_EQ(SpriteOf(c.control), step.picture);
        }
      }
    }
  }
}

// The stored length is compared as exact text: "101 " with a trailing space is not the long game.
// Nothing is pressed here, so this covers only how an odd value is shown; the first press on one
// is covered by the option cycles.
TEST_F(SettingsTest, AnyMatchLengthButTheLongOneShowsAsTheNormalGame) {
  for (const char* stored : {"1000000", "7", "", "101 "}) {
    SCOPED_TRACE(std::string("\"") + stored + "\"");
    Store("Game Lenght", stored);
    OpenSettings();
    EXPECT_EQ(TextOf("gameLenght/Txt"), "Normal Game");
    EXPECT_EQ(SpriteOf("gameLenght/Icon"), kIcons + "End51");
  }
}

TEST_F(SettingsTest, LanguageButtonRedrawsThePopupAtOnce) {
  struct Label {
    std::string path, turkish, english;
  };
  // The first ten entries are fixed captions. The last six are current option values, so they hold
  // only while those options stand at the values a fresh start gives them. "Reset" reads the same
  // in both languages.
  const Label labels[] = {
      {"settingTitle", "Ayarlar", "Settings"},
      {"apply/Txt", "Uygula", "Apply"},
      {"cancel/Txt", "Reset", "Reset"},
      {"tutorial/Txt", "Nasıl Oynanır", "Play Tutorial"},
      {"cardStyle/SubTxt", "Kart Stili", "Card Style"},
      {"gameLenght/SubTxt", "Oyun Süresi", "Game Lenght"},
      {"gameDif/SubTxt", "Oyun Zorluğu", "Game Difficulty"},
      {"cardColor/SubTxt", "Kart Rengi", "Card Color"},
      {"boardColor/SubTxt", "Board Rengi", "Board Color"},
      {"backgroundColor/SubTxt", "Arkaplan Rengi", "Background Color"},
      {"cardStyle/Txt", "Klasik", "Classic"},
      {"cardColor/Txt", "Mavi", "Blue"},
      {"backgroundColor/Txt", "Yeşil", "Green"},
      {"boardColor/Txt", "Kahverengi", "Brown"},
      {"gameLenght/Txt", "Standart", "Normal Game"},
      {"gameDif/Txt", "Rahat", "Relaxed"},
  };
  struct Case {
    std::string start, after;
  };
  // Only "TR" counts as Turkish. An empty or unknown language such as "DE" shows English, and the
  // button then goes to "TR", just as it does from "ENG".
  for (const Case& c : {Case{"ENG", "TR"}, Case{"TR", "ENG"}, Case{"", "TR"}, Case{"DE", "TR"}}) {
    SCOPED_TRACE("from \"" + c.start + "\"");
    prefs_.SetString("Game Language", c.start);
    OpenSettings();
    // Checked before the press as well, so the second pass over the same labels proves a change
    // and not just a final state.
    for (const Label& label : labels) EXPECT_EQ(TextOf(label.path), c.start == "TR" ? label.turkish : label.english);
    Tap("languageButton", 1.f / 60);
    EXPECT_EQ(prefs_.GetString("Game Language"), c.after);
    const bool turkish = c.after == "TR";
    EXPECT_EQ(SpriteOf("languageButton"), turkish ? "Images/BigSetting/ButtonTR" : "Images/BigSetting/ButtonENG");
    for (const Label& label : labels) EXPECT_EQ(TextOf(label.path), turkish ? label.turkish : label.english);
  }
}

TEST_F(SettingsTest, ANameIsTakenOnApplyWhenNewAndLongerThanThreeCharacters) {
  struct Case {
    std::string typed, stored;
  };
  // In every case here Apply closes the popup, even when the name is not taken: input that is
  // blank once cleaned counts as no name, not as one too short. Control characters go before the
  // length is judged, so "Ab\tcd" becomes the four characters "Abcd".
  const Case cases[] = {
      {"Alim", "Alim"},                       // four characters
      {"Çağrı", "Çağrı"},                     //
      {"    ", "Player"},                     // only spaces: no name typed
      {" Selin ", "Selin"},                   //
      {"Player", "Player"},                   // the stored name
      {"\t\n\x7f", "Player"},                 // nothing left without control characters
      {"Ab\tcd", "Abcd"},                     //
      {"Abdurrahmangazi Yılmaz", "Abdurrahmangazi"},  // sixteen characters typed, then trimmed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    // Put back for each case, because a name taken in the case before would otherwise be the one
    // compared against and shown as the placeholder.
    prefs_.SetString("Player Name", "Player");
    OpenSettings();
    EXPECT_EQ(TextOf("Placeholder"), "Player");
    Tap("NameInput", 1.f / 60);
    Eng().TypeText(c.typed);
    Tap("apply");
    EXPECT_FALSE(Shown("settingPopup"));
    EXPECT_EQ(prefs_.GetString("Player Name"), c.stored);
    EXPECT_EQ(TextOf("PlayerNameTxt"), c.stored);
    Tap("SettingsButton");
    EXPECT_EQ(TextOf("Placeholder"), c.stored) << "the field shows the stored name again";
    EXPECT_TRUE(Shown("Placeholder"));
  }
}

// A name too short to take keeps the popup open with what was typed, and the line under the field,
// which always gives the rule, turns to the warning colour; the player adds to the name and applies.
TEST_F(SettingsTest, ATooShortNameIsKeptWhileTheRuleUnderTheFieldSaysWhy) {
  struct Case {
    std::string language, typed, added, stored, rule;
  };
  // `added` goes on the end of what the field still holds, untrimmed. "  Can  " plus "er" gives "
  // Can  er", stored as "Can  er": trimming takes the outer spaces and leaves the inner ones.
  const Case cases[] = {
      {"ENG", "Ali", "ye", "Aliye", "A name needs at least 4 characters"},
      {"TR", "Çağ", "rı", "Çağrı", "İsim en az 4 karakter olmalı"},  // three characters in five bytes
      {"ENG", "  Can  ", "er", "Can  er", "A name needs at least 4 characters"},  // three once trimmed
      {"TR", "E", "ce1", "Ece1", "İsim en az 4 karakter olmalı"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    prefs_.SetString("Game Language", c.language);
    prefs_.SetString("Player Name", "Player");
    OpenSettings();
    EXPECT_EQ(TextOf("NameRule"), c.rule);
    // A copy, not a reference: the node's own colour changes on the refused Apply, and this value
    // is needed afterwards to compare with both the warning and the next visit.
    const engine::Color quiet = Find("NameRule")->text->color;
    Tap("NameInput", 1.f / 60);
    Eng().TypeText(c.typed);
    Tap("apply");
    EXPECT_TRUE(Shown("settingPopup")) << "the popup waits for a longer name";
    // The raw text stays in the field, outer spaces included, although the length was judged on
    // the trimmed name.
    EXPECT_EQ(TextOf("NameInput/Area/Txt"), c.typed);
    EXPECT_EQ(prefs_.GetString("Player Name"), "Player");
    const engine::Color warned = Find("NameRule")->text->color;
    EXPECT_GT(warned.r, quiet.r + 0.3f) << "the rule turns red";
    EXPECT_EQ(TextOf("NameRule"), c.rule);

    Tap("NameInput", 1.f / 60);
    Eng().TypeText(c.added);
    Tap("apply");
    EXPECT_FALSE(Shown("settingPopup"));
    EXPECT_EQ(prefs_.GetString("Player Name"), c.stored);
    Tap("SettingsButton");
    EXPECT_EQ(Find("NameRule")->text->color.r, quiet.r) << "a new visit starts quiet";
    EXPECT_EQ(TextOf("NameInput/Area/Txt"), "");
  }
}

// No value from AcceptedDisplayName means there is nothing new to store, either because the
// cleaned name equals the stored one (" Player ") or because it is under four characters
// ("abc\x01" leaves "abc"). Length counts characters, not bytes: "ŞŞŞŞ" is eight bytes and passes.
TEST(DisplayNameTest, CleanedTrimmedAndLimited) {
  struct Case {
    std::string typed, stored;
    std::optional<std::string> accepted;
  };
  // The literal "a\x1b" "bcd" is split on purpose: a hex escape takes every hex digit that
  // follows, so unsplit it would swallow b, c and d as well.
  const Case cases[] = {
      {"Mehmet", "Player", "Mehmet"}, {"Player", "Player", std::nullopt}, {" Player ", "Player", std::nullopt},
      {"ŞŞŞŞ", "Player", "ŞŞŞŞ"},    {"abc\x01", "Player", std::nullopt}, {"a\x1b" "bcd", "x", "abcd"},
      {"12345678901234567890", "x", "1234567890123456"},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptedDisplayName(c.typed, c.stored), c.accepted) << c.typed;
  // Too short to take: one to three characters once cleaned; an empty field holds no name at all.
  const std::pair<std::string, bool> tooShort[] = {{"", false},    {"   ", false}, {"\x01\x02", false},
                                                   {"A", true},    {" Ali ", true}, {"Çağ", true},
                                                   {"a\x1b" "bc", true}, {"Alim", false}};
  for (const auto& [typed, refused] : tooShort) EXPECT_EQ(DisplayNameTooShort(typed), refused) << typed;
}

// Every setting starts away from its reset value, so each later check shows a real change. The
// name, avatar, counts, level and tutorial state get distinctive values too, so that wiping one of
// them would be noticed.
TEST_F(SettingsTest, ResetRestoresTheLookAndMatchSettingsAndKeepsTheRest) {
  prefs_.SetString("Game Language", "TR");  // the device says English
  prefs_.SetString("Card Style", "New");
  prefs_.SetString("Card Color", "Gold");
  prefs_.SetString("Game Bg", "Black");
  prefs_.SetString("Board Theme", "Red");
  prefs_.SetInt("Master Volume", 0);
  prefs_.SetString("Game Lenght", "101");
  prefs_.SetInt("Game Dif", 2);
  prefs_.SetString("Player Name", "Mehmet");
  prefs_.SetString("Player Avatar", "7");
  prefs_.SetInt("Pisti Count", 41);
  prefs_.SetInt("Win Count", 12);
  prefs_.SetInt("Win Streak", 2);
  prefs_.SetInt("Last Level", 6);
  prefs_.SetString("Tutorial", "Know");
  OpenSettings();

  Tap("cancel", 1.f / 60);
  EXPECT_EQ(TextOf("cardStyle/Txt"), "Modern") << "the popup shrinks with the old values";
  // Long enough for the shrinking to finish, so the popup is hidden before the checks and can be
  // opened afresh below.
  Run(1);
  EXPECT_FALSE(Shown("settingPopup"));
  EXPECT_EQ(prefs_.GetString("Game Language"), "ENG");
  EXPECT_EQ(prefs_.GetString("Card Style"), "Classic");
  EXPECT_EQ(prefs_.GetString("Card Color"), "Blue");
  EXPECT_EQ(prefs_.GetString("Game Bg"), "Green");
  EXPECT_EQ(prefs_.GetString("Board Theme"), "Brown");
  EXPECT_EQ(prefs_.GetInt("Master Volume"), 1);
  EXPECT_EQ(prefs_.GetString("Game Lenght"), "51");
  EXPECT_EQ(prefs_.GetInt("Game Dif"), 0);
  EXPECT_EQ(prefs_.GetString("Player Name"), "Mehmet");
  EXPECT_EQ(prefs_.GetString("Player Avatar"), "7");
  EXPECT_EQ(prefs_.GetInt("Pisti Count"), 41);
  EXPECT_EQ(prefs_.GetInt("Win Count"), 12);
  EXPECT_EQ(prefs_.GetInt("Win Streak"), 2);
  EXPECT_EQ(prefs_.GetInt("Last Level"), 6);
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Know");

  // Opening again within the same run shows that the rows are redrawn from the restored values,
  // and in English.
  Tap("SettingsButton");
  EXPECT_EQ(TextOf("cardStyle/Txt"), "Classic");
  EXPECT_EQ(TextOf("settingTitle"), "Settings");
  EXPECT_EQ(SpriteOf("soundButton"), "Images/SmallSetting/SmallSettingSoundOn");
}

TEST_F(SettingsTest, PopupGrowsInAndShrinksAway) {
  StartRun();
  Run(0.2);
  Tap("SettingsButton", 1.f / 60);
  ASSERT_TRUE(Shown("settingPopup"));
  EXPECT_TRUE(Shown("settingBlack"));
  // The same node is followed through opening and closing. The waits below add up: scale 1.2 at
  // 0.2 seconds, 0.9 at 0.4 and 1 at 0.6.
  engine::Node& popup = *Find("settingPopup");
  // The tap's own frame already moved the popup by one frame.
  const std::pair<double, float> opening[] = {{0.2 - 1.0 / 60, 1.2f}, {0.2, 0.9f}, {0.2, 1.f}};
  for (const auto& [seconds, scale] : opening) {
    Run(seconds);
    EXPECT_NEAR(popup.LocalScale().x, scale, 0.02f);
  }
  // Closing swells the popup to 1.2 before it shrinks. It is still shown 0.15 seconds after that
  // peak and gone 0.1 seconds later, together with the dark layer behind it.
  Tap("SettingsCloseButton", 0.2 - 1.0 / 60);
  EXPECT_NEAR(popup.LocalScale().x, 1.2f, 0.02f);
  Run(0.15);
  EXPECT_TRUE(Shown("settingPopup"));
  Run(0.1);
  EXPECT_FALSE(Shown("settingPopup"));
  EXPECT_FALSE(Shown("settingBlack"));
}

TEST_F(SettingsTest, AvatarGridMarksTheStoredAvatarAndStoresAPickAtOnce) {
  prefs_.SetString("Player Avatar", "5");
  OpenSettings();
  EXPECT_EQ(SpriteOf("playerAvatar"), "Images/Avatars/5");
  Tap("AvatarButton");
  ASSERT_TRUE(Shown("AvatarPopup"));
  EXPECT_EQ(TextOf("AvatarPopup/Header/Title"), "Avatars");
  EXPECT_EQ(TextOf("AvatarPopup/ApplyButton/Txt"), "Apply");
  EXPECT_EQ(SpriteOf("17/Mask/Avatar"), "Images/Avatars/17");
  EXPECT_EQ(MarkedCells(), std::vector<std::string>{"5"});

  // The pick is stored and the mark moves within one frame, before any button confirms it.
  Tap("17", 1.f / 60);
  EXPECT_EQ(prefs_.GetString("Player Avatar"), "17");
  EXPECT_EQ(MarkedCells(), std::vector<std::string>{"17"});
  EXPECT_EQ(SpriteOf("playerPicture"), "Images/Avatars/5") << "the lobby shows it after apply";

  // This button closes only the avatar grid and returns to the settings popup, which already shows
  // the new picture. The lobby's picture waits for the settings popup's own Apply.
  Tap("ApplyButton");
  EXPECT_FALSE(Shown("AvatarPopup"));
  EXPECT_TRUE(Shown("settingPopup"));
  EXPECT_EQ(SpriteOf("playerAvatar"), "Images/Avatars/17");
  Tap("apply");
  EXPECT_EQ(SpriteOf("playerPicture"), "Images/Avatars/17");
}

// The stored text must name a cell exactly: "123" marks neither 12 nor 3, and "007" is not read as
// 7. Both fall back to cell 1, as do an empty value and numbers outside 1 to 20.
TEST_F(SettingsTest, AStoredAvatarNamesAtMostOneCell) {
  struct Case {
    std::string stored;
    std::vector<std::string> marked;
  };
  // An avatar the game cannot draw reads as the first one, which the grid marks.
  const Case cases[] = {{"1", {"1"}},   {"20", {"20"}}, {"123", {"1"}}, {"007", {"1"}},
                        {"", {"1"}},    {"21", {"1"}},  {"abc", {"1"}}, {"-1", {"1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.stored + "\"");
    prefs_.SetString("Player Avatar", c.stored);
    prefs_.SetString("Game Language", "TR");
    OpenSettings();
    Tap("AvatarButton");
    EXPECT_EQ(TextOf("AvatarPopup/Header/Title"), "Avatarlar");
    EXPECT_EQ(TextOf("AvatarPopup/ApplyButton/Txt"), "Uygula");
    EXPECT_EQ(MarkedCells(), c.marked);
    EXPECT_EQ(SpriteOf("playerPicture"), "Images/Avatars/" + c.marked.front()) << "the lobby draws the marked one";
    EXPECT_EQ(prefs_.GetString("Player Avatar"), c.stored) << "and leaves the stored value alone";
  }
}

// The scene changes within the tap's single frame, without Apply. "Finished" is the value SetUp
// stored, so opening the tutorial from here must not mark it as unplayed.
TEST_F(SettingsTest, TutorialRowOpensTheTutorialAndLeavesItsStateAlone) {
  OpenSettings();
  Tap("tutorial", 1.f / 60);
  EXPECT_EQ(Eng().CurrentName(), "Tutorial");
  EXPECT_EQ(prefs_.GetString("Tutorial"), "Finished");
}

}  // namespace
}  // namespace game
