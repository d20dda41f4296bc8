// The tutorial's fixed deal and script table, the line breaking of its texts, and its texts in both
// languages on the real screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/text_layout.h"
#include "game/tutorial/tutorial_deal.h"
#include "game/tutorial/tutorial_script.h"
#include "game/tutorial/tutorial_texts.h"
#include "tests/game/tutorial_fixture.h"

namespace game::tutorialtest {
namespace {

// The set drops repeats, so a card dealt twice in a 52-card deal would leave 51 codes and fail the
// size check.
TEST(TutorialDealTest, TheFixedDealHoldsEachCardOnceAndEveryPromptedCardIsThePlayers) {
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
  // Eight different prompts, all found among the player's first eight cards, mean that no card is
  // asked for twice and none of those two hands is left over.
  EXPECT_EQ(prompted.size(), 8u);
  EXPECT_EQ(PromptedCard(9), "");
}

TEST(TutorialScriptTableTest, EachStepHidesThePanelTheStepBeforeShowedAndEachButtonStartsAStep) {
  // Carries the panel shown by one step into the check of the next, with 0 for nothing on screen.
  // A step put in or moved without mending its neighbour's hides value fails here, before a panel
  // could stay up under the next one.
  int leftShowing = 0;
  for (std::size_t i = 0; i < kTutorialSteps.size(); ++i) {
    const TutorialStep& step = kTutorialSteps[i];
    // Names count from 1 and are padded to two digits: index 8 gives state09 and index 9 gives
    // state10.
    EXPECT_EQ(step.name, (i < 9 ? "state0" : "state") + std::to_string(i + 1));
    // Comparing addresses shows that the lookup returns the table's own entry, and it would also
    // catch two steps sharing a name, since one of them could not be found.
    EXPECT_EQ(FindTutorialStep(step.name), &step);
    EXPECT_EQ(step.hides, leftShowing) << step.name;
    leftShowing = step.shows;
    // An opponent card belongs to exactly the two kinds of step that lead to a throw by the
    // player, while a prompted card belongs to ThrowPrompt alone, because free play leaves the
    // choice open.
    const bool throws = step.play == StepPlay::ThrowPrompt || step.play == StepPlay::FreePlay;
    EXPECT_EQ(!step.opponentCard.empty(), throws) << step.name;
    EXPECT_EQ(!step.prompted.empty(), step.play == StepPlay::ThrowPrompt) << step.name;
  }
  EXPECT_EQ(FindTutorialStep("state21"), nullptr);
  for (const PanelButton& button : kPanelButtons) {
    EXPECT_EQ(FindPanelButton(button.panel), &button);
    EXPECT_NE(FindTutorialStep(button.starts), nullptr) << button.starts;
  }
}

using TutorialPanelsTest = TutorialFixture;

// The equality works both ways: it fails for a button the table doesn't list, which would start no
// step, and for a listed panel that has no button to touch.
TEST_F(TutorialPanelsTest, ThePanelsWithAButtonAreTheOnesTheButtonTableNames) {
  StartTutorial();
  for (int panel = 1; panel <= 18; ++panel) {
    ASSERT_NE(Panel(panel), nullptr) << panel;
    EXPECT_EQ(Panel(panel)->button.has_value(), FindPanelButton(panel) != nullptr) << PanelName(panel);
  }
}

// The step names jump where touches come between throws: panels 5, 6 and 7 are touched after the
// first throw, so the second starts state09, and panel 9 is touched before the third, which starts
// state11. Stages outside 1 to 8 start nothing and give an empty name.
TEST(TutorialDealTest, EachOfTheFirstEightThrowsStartsItsStep) {
  const struct {
    int stage;
    std::string_view step;
  } cases[] = {{0, ""},         {1, "state05"}, {2, "state09"}, {3, "state11"}, {4, "state12"}, {5, "state13"},
               {6, "state14"}, {7, "state15"}, {8, "state16"}, {9, ""},        {23, ""},        {24, ""}};
  for (const auto& c : cases) EXPECT_EQ(StepAfterThrow(c.stage), c.step) << "throw " << c.stage;
}

// Undoes the line breaking. Comparing the result with the source text proves that each break took
// the place of one space and that no word was lost or changed.
std::string Joined(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test is <= so that an empty text still gives one empty line, and a final newline gives an
  // empty last line. For "ab\nc", start goes 0, 3, 5 and the loop ends, as 5 is past the size of
  // 4.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

double Width(std::string_view line, engine::TextFont font) { return engine::TextLayout(line, font).Advance(); }

TEST(TutorialTextsTest, LongTextsBreakIntoEvenLinesThatKeepEveryWordAndFitTheirWidth) {
  const engine::TextFont bold{48, true};
  const struct {
    std::string_view text;
    double share;  // of the text's width on one line that the box is wide
    std::size_t lines;
  } cases[] = {
      {"Lets Play With This Card.", 1.1, 1},
      // A full first line would leave "Cards" alone on the second.
      {"Classic Play Deck with 52 Cards", 0.9, 2},
      {"Throwing Same Card While There is Only One Card On the Middle Make Pisti (+10 Point)", 0.4, 3},
      {"Destenin Sonunda Yerde Kalan Kartları En Son Kartları Toplayan Kullanıcı Alır", 0.42, 3},
      {"Kapalı 3 Kartı Sadece Kartları Alan Görebilir.", 0.7, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const double whole = Width(c.text, bold);
    // Taking the box from the measured width ties the expected line counts to proportions, not to
    // pixels: a share of 0.4 needs at least three lines, and 0.7 at least two.
    const double box = whole * c.share;
    const std::string broken = BreakLines(c.text, bold, box);
    EXPECT_EQ(Joined(broken), c.text);
    const std::vector<std::string> lines = LinesOf(broken);
    EXPECT_EQ(lines.size(), c.lines) << broken;
    double widest = 0, narrowest = whole;
    for (const std::string& line : lines) {
      EXPECT_LE(Width(line, bold), box) << line;
      widest = std::max(widest, Width(line, bold));
      narrowest = std::min(narrowest, Width(line, bold));
    }
    // Even lines: none much wider than an equal share, none left nearly empty.
    EXPECT_LE(widest, whole / static_cast<double>(lines.size()) * 1.3) << broken;
    // Two lines have an even share of half the width, so the widest may reach 0.65 of the whole,
    // even when the box would allow 0.9. For three lines that limit is about 0.43, and the box at
    // 0.4 or 0.42 is the tighter one.
    EXPECT_GE(narrowest, widest * 0.6) << broken;
  }
}

// A width of 0 means there is no limit to break against, so the text must not be split at every
// word.
TEST(TutorialTextsTest, ABoxWithNoWidthOrAFittingTextLeavesTheTextAsItIs) {
  const engine::TextFont regular{40, false};
  EXPECT_EQ(BreakLines("Vale ile de Yerdeki Kartları Toplayabilirsiniz!", regular, 0),
            "Vale ile de Yerdeki Kartları Toplayabilirsiniz!");
  EXPECT_EQ(BreakLines("Kısa", regular, 2000), "Kısa");
}

TEST(TutorialTextsTest, EveryTextOfTheScriptIsThereInBothLanguages) {
  for (const char* label : {"state01", "state02", "state03", "state04", "state05", "state06", "state07", "state08",
                            "state09", "state10", "state12", "state13", "state16", "state17", "state19", "state19B"}) {
    const TutorialText* text = FindTutorialText(label);
    ASSERT_NE(text, nullptr) << label;
    EXPECT_FALSE(text->turkish.empty());
    EXPECT_FALSE(text->english.empty());
  }
  // These steps have no text of their own, so the lookup returns null and its callers must allow
  // for that.
  for (const char* silent : {"state11", "state14", "state15", "state18"}) EXPECT_EQ(FindTutorialText(silent), nullptr);
}

class TutorialLanguageTest : public TutorialFixture {
 protected:
  // Plays on until the first card prompt, where the first four panels have had their texts.
  void PlayToFirstPrompt() {
    StartTutorial();
    // Read one frame after loading and before any touch, because the DE case compares the panel
    // with this text once the steps have moved on.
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
       "Aynı Kartı Atarak Yerdeki Kartları Alabilirsiniz!", "Öğretici"},
      {"ENG", "Classic Play Deck with 52 Cards", "Each Player Gets 4 Cards Every Turn",
       "You Can Get Cards with Throwing Same Card Type!", "Tutorial"},
      // Any other language: the first panel keeps the scene's text, every later one is English.
      {"DE", nullptr, "Each Player Gets 4 Cards Every Turn", "You Can Get Cards with Throwing Same Card Type!",
       "Tutorial"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Stored before the screen is loaded, which happens anew in each round, so one fixture can go
    // through all the languages.
    prefs_.SetString("Game Language", c.language);
    PlayToFirstPrompt();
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
  // The panels are read after the play has ended. Panel() also finds hidden nodes, so texts of
  // panels that have since been closed can still be checked.
  EXPECT_EQ(PanelText(18, "Txt"), "Destenin Sonunda En Çok Kart Alan Oyuncu +3 Puan Alır");
  EXPECT_EQ(PanelText(18, "TxtB"), "Destenin Sonunda Yerde Kalan Kartları En Son Kartları Toplayan Kullanıcı Alır");
  EXPECT_EQ(PanelText(16, "Caption/Txt"),
            "51 Puana Gelindiğinde ve Deste Bittiğinde En Yüksek Puana Sahip Oyuncu Oyunu Kazanır!");
  EXPECT_EQ(TextOf(Find("popupWinTitle")), "Kazandınız!");
  EXPECT_EQ(TextOf(Find("buttonWinText")), "Eğitimi Bitir");
  // The Sub child holds a second copy of the button's text, and the two have to change language
  // together.
  EXPECT_EQ(TextOf(Find("buttonWinText")->Child("Sub")), "Eğitimi Bitir");
  EXPECT_EQ(TextOf(Find("playerSubTxt")), "Öğretici");
  EXPECT_EQ(TextOf(Find("opponentSubTxt")), "Öğretici");
}

// Every text the tutorial shows, in both languages, in lines that fit their label at the window's
// own pixel sizes (so none is drawn shrunk) and a block that stays on its panel's board.
TEST_F(TutorialLanguageTest, EveryTextFitsItsPanelInBothLanguages) {
  for (const char* language : {"TR", "ENG"}) {
    SCOPED_TRACE(language);
    prefs_.SetString("Game Language", language);
    StartTutorial();
    // Playing to the end first lets the steps set their texts, so the loop below doesn't measure
    // panels that were never reached.
    PlayWholeTutorial();
    int checked = 0;
    for (int n = 1; n <= 18; ++n) {
      for (const char* child : {"Txt", "TxtB", "Caption/Txt"}) {
        const engine::Node* label = Panel(n)->Child(child);
        if (!label || !label->text || label->text->text.empty()) continue;
        SCOPED_TRACE(PanelName(n) + "/" + child + ": " + label->text->text);
        ++checked;
        const std::vector<std::string> lines = LinesOf(label->text->text);
        for (const float density : {1.f, 0.5f}) {
          // The font size is rounded to whole pixels but the box is not. A label of size 45 at
          // density 0.5 is measured at 23, not 22.5, in a box exactly half as wide, so a line that
          // just fits at full size can fail here.
          const engine::TextFont font{std::round(label->text->size * density), label->text->bold};
          for (const std::string& line : lines) {
            EXPECT_LE(Width(line, font), label->size.x * engine::kPixelsPerUnit * density) << line << " at " << density;
          }
        }
        const engine::Node* board = Panel(n)->Child("Board");
        if (!board || std::string_view(child) == "Caption/Txt") continue;
        const engine::TextLayout block(label->text->text, {label->text->size, label->text->bold});
        // Converts the height of all the lines together from pixels to world units. Half of it is
        // taken because the checks below measure up and down from the centres of the label and the
        // board.
        const float halfBlock = static_cast<float>(block.Logical().height) / engine::kPixelsPerUnit / 2;
        const float labelY = label->WorldPosition().y, boardY = board->WorldPosition().y;
        EXPECT_LE(labelY + halfBlock, boardY + board->size.y / 2);
        EXPECT_GE(labelY - halfBlock, boardY - board->size.y / 2);
      }
    }
    // Labels that are missing or empty are skipped above, so without this count a renamed child
    // node would let the test pass with nothing measured.
    EXPECT_GE(checked, 16) << "every text of the script was looked at";
  }
}

}  // namespace
}  // namespace game::tutorialtest
