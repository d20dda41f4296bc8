// The tutorial's fixed deal and script table, the line breaking of its texts, and its texts in both
// languages on the real screen.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/utf8.h"
#include "game/tutorial/tutorial_deal.h"
#include "game/tutorial/tutorial_script.h"
#include "game/tutorial/tutorial_texts.h"
#include "tests/game/tutorial_fixture.h"

namespace game::tutorialtest {
namespace {

TEST(TutorialDealTest, TheFixedDealHoldsEachCardOnceAndEveryPromptedCardIsThePlayers) {
  // A set drops repeated codes, so 24 + 24 + 4 entries reach 52 only when no card appears twice.
  // One duplicate would give 51.
  std::set<std::string_view> codes(kTutorialPlayerCards.begin(), kTutorialPlayerCards.end());
  codes.insert(kTutorialOpponentCards.begin(), kTutorialOpponentCards.end());
  codes.insert(kTutorialMiddleCards.begin(), kTutorialMiddleCards.end());
  EXPECT_EQ(codes.size(), 52u);
  // The first eight throws are the player's first two hands, in the order the steps prompt them.
  const std::set<std::string_view> firstHands(kTutorialPlayerCards.begin(), kTutorialPlayerCards.begin() + 8);
  std::set<std::string_view> prompted;
  for (int stage = 1; stage <= 8; ++stage) {
    EXPECT_EQ(firstHands.count(PromptedCard(stage)), 1u) << "throw " << stage << ": " << PromptedCard(stage);
    prompted.insert(PromptedCard(stage));
  }
  // Eight different prompts, each found among the first eight cards, mean that every card of the
  // first two hands is prompted exactly once.
  EXPECT_EQ(prompted.size(), 8u);
  // The ninth throw belongs to free play, where no card is prompted.
  EXPECT_EQ(PromptedCard(9), "");
}

TEST(TutorialScriptTableTest, EachStepHidesThePanelTheStepBeforeShowedAndEachButtonStartsAStep) {
  // The number of the panel left visible by the step before. 0 stands for none, which the first
  // step has to match.
  int leftShowing = 0;
  for (std::size_t i = 0; i < kTutorialSteps.size(); ++i) {
    const TutorialStep& step = kTutorialSteps[i];
    // Names are padded to two digits: index 0 gives "state01", index 9 gives "state10".
    EXPECT_EQ(step.name, (i < 9 ? "state0" : "state") + std::to_string(i + 1));
    // Compares addresses: the lookup must return the table's own row, which also fails if an
    // earlier row has the same name.
    EXPECT_EQ(FindTutorialStep(step.name), &step);
    // If a step hid another panel than the one showing, two panels would stay on screen together
    // or the wrong one would vanish.
    EXPECT_EQ(step.hides, leftShowing) << step.name;
    leftShowing = step.shows;
    // Both kinds of step begin with an opponent's card, but only ThrowPrompt names the card the
    // player has to answer with.
    const bool throws = step.play == StepPlay::ThrowPrompt || step.play == StepPlay::FreePlay;
    EXPECT_EQ(!step.opponentCard.empty(), throws) << step.name;
    EXPECT_EQ(!step.prompted.empty(), step.play == StepPlay::ThrowPrompt) << step.name;
  }
  EXPECT_EQ(FindTutorialStep("state21"), nullptr);
  for (const PanelButton& button : kPanelButtons) {
    EXPECT_EQ(FindPanelButton(button.panel), &button);
    // A button that starts an unknown step would leave the tutorial stuck on its panel.
    EXPECT_NE(FindTutorialStep(button.starts), nullptr) << button.starts;
  }
}

using TutorialPanelsTest = TutorialFixture;

TEST_F(TutorialPanelsTest, ThePanelsWithAButtonAreTheOnesTheButtonTableNames) {
  StartTutorial();
  for (int panel = 1; panel <= 18; ++panel) {
    ASSERT_NE(Panel(panel), nullptr) << panel;
    // Compared in both directions: a panel button without a table row fails, and so does a row
    // whose panel has no button.
    EXPECT_EQ(Panel(panel)->button.has_value(), FindPanelButton(panel) != nullptr) << PanelName(panel);
  }
}

TEST(TutorialDealTest, EachOfTheFirstEightThrowsStartsItsStep) {
  // Stage 0 is the time before any throw. From 9 on the throws are free play and start no step, up
  // to the last one, 24. Step numbers skip because some steps are started by panel buttons.
  const struct {
    int stage;
    std::string_view step;
  } cases[] = {{0, ""},         {1, "state05"}, {2, "state09"}, {3, "state11"}, {4, "state12"}, {5, "state13"},
               {6, "state14"}, {7, "state15"}, {8, "state16"}, {9, ""},        {23, ""},        {24, ""}};
  for (const auto& c : cases) EXPECT_EQ(StepAfterThrow(c.stage), c.step) << "throw " << c.stage;
}

// Undoes the line breaking, which works only as long as each break takes the place of exactly one
// space.
std::string Joined(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Counts characters and not bytes, since Turkish letters such as "ı" take two bytes in UTF-8 and
// would make a line seem too long.
int LongestLine(const std::string& text) {
  std::size_t longest = 0;
  std::size_t start = 0;
  // The last line has no break after it, so its end is the text's size, and start then moves past
  // that and ends the loop. For "ab\ncde" the lines measure 2 and 3, and the result is 3.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    longest = std::max(longest, engine::CountCharacters(text.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<int>(longest);
}

TEST(TutorialTextsTest, LongTextsBreakIntoEvenLinesThatKeepEveryWord) {
  // The first text has 25 characters and fits its limit of 33, so it stays whole. The second has
  // 31 against 28 and needs two lines.
  const struct {
    std::string_view text;
    int maxChars;
    int lines;
  } cases[] = {
      {"Lets Play With This Card.", 33, 1},
      {"Classic Play Deck with 52 Cards", 28, 2},
      {"Throwing Same Card While There is Only One Card On the Middle Make Pisti (+10 Point)", 33, 3},
      {"Destenin Sonunda Yerde Kalan Kartları En Son Kartları Toplayan Kullanıcı Alır", 35, 3},
      {"Kapalı 3 Kartı Sadece Kartları Alan Görebilir.", 30, 2},
  };
  for (const auto& c : cases) {
    const std::string broken = BreakLines(c.text, c.maxChars);
    EXPECT_EQ(Joined(broken), c.text);
    // One more line than there are breaks.
    EXPECT_EQ(std::count(broken.begin(), broken.end(), '\n') + 1, c.lines) << broken;
    // Lines come out about even, so none runs far past the box.
    EXPECT_LE(LongestLine(broken), c.maxChars + 4) << broken;
  }
}

TEST(TutorialTextsTest, EveryTextOfTheScriptIsThereInBothLanguages) {
  for (const char* label : {"state01", "state02", "state03", "state04", "state05", "state06", "state07", "state08",
                            "state09", "state10", "state12", "state13", "state16", "state17", "state19", "state19B"}) {
    const TutorialText* text = FindTutorialText(label);
    ASSERT_NE(text, nullptr) << label;
    EXPECT_FALSE(text->turkish.empty());
    EXPECT_FALSE(text->english.empty());
  }
  // These steps have no text of their own, and the lookup has to say so with a null pointer.
  for (const char* silent : {"state11", "state14", "state15", "state18"}) EXPECT_EQ(FindTutorialText(silent), nullptr);
}

class TutorialLanguageTest : public TutorialFixture {
 protected:
  // Plays on until the first card prompt, where the first four panels have had their texts.
  void PlayToFirstPrompt() {
    StartTutorial();
    // Read one frame after loading, before any touch. In a language without its own first text
    // this is what the scene holds, and the test later checks that it has stayed.
    sceneText_ = PanelText(1, "Txt");
    for (int n : {1, 2, 3}) TouchPanel(n);
    ASSERT_TRUE(RunUntil([&] { return Shown(4); }, 3));
    Run(0.5);
  }
  std::string sceneText_;
};

TEST_F(TutorialLanguageTest, TheFirstStepsSpeakTheStoredLanguage) {
  const struct {
    const char* language;
    const char* deck;
    const char* deal;
    const char* caption;
    const char* sub;
  } cases[] = {
      {"TR", "Deste 52'lik İskambil Destesidir", "Oyunculara Her Tur 4'er Kağıt Dağıtılır",
       "Aynı Kartı Atarak Yerdeki Kartları Alabilrisiniz!", "Öğretici"},
      {"ENG", "Classic Play Deck with 52 Cards", "Each Player Gets 4 Cards Every Turn",
       "You Can Get Cards with Throwing Same Card Type!", "Tutorial"},
      // Any other language: the first panel keeps the scene's text, every later one is English.
      {"DE", nullptr, "Each Player Gets 4 Cards Every Turn", "You Can Get Cards with Throwing Same Card Type!",
       "Tutorial"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Stored before PlayToFirstPrompt loads the screen again, so each round starts in its own
    // language.
    prefs_.SetString("Game Language", c.language);
    PlayToFirstPrompt();
    // A null deck text marks the language that has none, and then the text remembered from the
    // scene is expected.
    EXPECT_EQ(PanelText(1, "Txt"), c.deck ? c.deck : sceneText_);
    EXPECT_EQ(PanelText(2, "Txt"), c.deal);
    EXPECT_EQ(PanelText(4, "Caption/Txt"), c.caption);
    EXPECT_EQ(TextOf(Find("playerRank")), c.sub);
  }
}

TEST_F(TutorialLanguageTest, TheEndOfDeckRulesAndTheWinPopupInTurkish) {
  prefs_.SetString("Game Language", "TR");
  StartTutorial();
  PlayWholeTutorial();
  // Panels 18 and 16 are read after the tutorial has ended, since PanelText looks a panel up
  // whether or not it is still showing.
  EXPECT_EQ(PanelText(18, "Txt"), "Destenin Sonunda En Çok Kart Alan Oyuncu +3 Puan Alır");
  EXPECT_EQ(PanelText(18, "TxtB"), "Destenin Sonunda Yerde Kalan Kartları En Son Kartları Toplayan Kullanıcı Alır");
  EXPECT_EQ(PanelText(16, "Caption/Txt"),
            "51 Puana Gelindiğinde ve Deste Bittiğinde En Yüksek Puana Sahip Oyuncu Oyunu Kazanır!");
  EXPECT_EQ(TextOf(Find("popupWinTitle")), "Kazandınız!");
  EXPECT_EQ(TextOf(Find("buttonWinText")), "Eğitimi Bitir");
  EXPECT_EQ(TextOf(Find("buttonWinText")->Child("Sub")), "Eğitimi Bitir");
  EXPECT_EQ(TextOf(Find("playerSubTxt")), "Öğretici");
  EXPECT_EQ(TextOf(Find("opponentSubTxt")), "Öğretici");
}

}  // namespace
}  // namespace game::tutorialtest
