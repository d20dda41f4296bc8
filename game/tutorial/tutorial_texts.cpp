/*
 * Looks up the tutorial's texts by key and breaks them to the width of their labels.
 * FindTutorialText hands out a pointer into a constant table, so it stays valid for the whole run.
 * FitLabel turns a label's box width and text size into a number of characters and leaves the
 * breaking to BreakLines, which counts characters rather than bytes because Turkish letters can
 * take two bytes in UTF-8. No state is kept between calls.
 */
#include "game/tutorial/tutorial_texts.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/resources.h"
#include "engine/utf8.h"

namespace game {

namespace {
// A bold character is about this share of the text size wide.
constexpr float kCharWidthShare = 0.6f;

// Steps 11, 14, 15, 18 and 20 have no entry, so a lookup for them gives null. The array's size has
// to follow the number of entries, or the spare ones would have empty labels.
constexpr std::array<TutorialText, 16> kTexts = {{
    {"state01", "Deste 52'lik İskambil Destesidir", "Classic Play Deck with 52 Cards"},
    {"state02", "Oyunculara Her Tur 4'er Kağıt Dağıtılır", "Each Player Gets 4 Cards Every Turn"},
    {"state03", "Her Yeni Destede Biri Açık Ortaya 4 Kağıt Dağıtılır",
     "Every New Deck Dealing There is 4 Cards in the Middle"},
    {"state04", "Aynı Kartı Atarak Yerdeki Kartları Alabilrisiniz!", "You Can Get Cards with Throwing Same Card Type!"},
    {"state05", "Kapalı 3 Kartı Sadece Kartları Alan Görebilir.", "3 Closed Cards Can Be Seen Only by Who Takes Them."},
    {"state06", "Ayrıca Sadece Aşağıdaki Özel Kartların Puanları Vardır.",
     "Only Special Cards That Listed Below Ensure Score."},
    {"state07", "Yerdeki Toplam Puanı Skor Sayacından Görebilirsiniz.",
     "Score in the Middle Can Be Seen from Score Counter."},
    {"state08", "Vale ile de Yerdeki Kartları Toplayabilirsiniz!", "You Can Get the Cards in the Middle With Jack!"},
    {"state09", "Toplanan Kartları Sayaçlardan Görebilirsiniz.", "You Can See Collected Cards From Indicators."},
    {"state10", "Bu Kartı Atarak Devam Edelim.", "Lets Play With This Card."},
    {"state12", "Yerde Sadece Tek Bir Kart Varken Atılan Aynı Tür Kartlar Pişti Yapar (+10 Puan)",
     "Throwing Same Card While There is Only One Card On the Middle Make Pisti (+10 Point)"},
    {"state13", "Eğer Vale ile Pişti Yaparsan +25 Puan Kazanırsın!", "If You Do Pisti With Jack You Will Earn +25 Points!"},
    {"state16", "51 Puana Gelindiğinde ve Deste Bittiğinde En Yüksek Puana Sahip Oyuncu Oyunu Kazanır!",
     "After Reaching 51 Point Who Has Higher Score in the End of Deck Will Win the Game!"},
    {"state17", "Şimdi Öğrendiklerimizi Uygulayıp Oyunu Kazanma Zamanı!",
     "Now It is Time To Show What We Learnt and Win the Game!"},
    {"state19", "Destenin Sonunda En Çok Kart Alan Oyuncu +3 Puan Alır",
     "Who Has More Taken Cards Get +3 Point In the End Of Deck"},
    {"state19B", "Destenin Sonunda Yerde Kalan Kartları En Son Kartları Toplayan Kullanıcı Alır",
     "Cards That are not Taken In the Middle End of Game Will be Taken By Last Taker"},
}};
}  // namespace

const TutorialText* FindTutorialText(std::string_view label) {
  for (const TutorialText& text : kTexts) {
    if (text.label == label) return &text;
  }
  return nullptr;
}

// "Lets Play With This Card." has 25 characters; at 15 a line it needs 2 lines, the target is 12,
// and of the spaces at 4, 9 and 14 the last is nearest, giving lines of 14 and 10.
std::string BreakLines(std::string_view text, int maxChars) {
  const std::vector<std::string> chars = engine::SplitCharacters(text);
  const int length = static_cast<int>(chars.size());
  // Returning here for a limit of zero or less also keeps the division below from dividing by
  // zero.
  if (maxChars <= 0 || length <= maxChars) return std::string(text);
  const int lines = (length + maxChars - 1) / maxChars;
  std::vector<bool> breakAt(chars.size(), false);
  int from = 0;
  for (int line = 1; line < lines; ++line) {
    // The space nearest to an even share of the text, after the previous break.
    const int target = length * line / lines;
    int best = -1;
    for (int i = from; i < length; ++i) {
      if (chars[static_cast<std::size_t>(i)] != " ") continue;
      if (best < 0 || std::abs(i - target) < std::abs(best - target)) best = i;
      // Spaces further on only get farther from the target, so the first one past it ends the
      // search.
      if (i > target) break;
    }
    // With no space left after the previous break, later lines would find none either; a long word
    // stays whole even if it exceeds the limit.
    if (best < 0) break;
    breakAt[static_cast<std::size_t>(best)] = true;
    from = best + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) out += breakAt[i] ? std::string("\n") : chars[i];
  return out;
}

std::string FitLabel(const engine::Node& label, std::string_view text) {
  const float size = label.text ? label.text->size : 48;
  // A box 600 pixels wide at size 48 gives 600 / 28.8, cut down to 20 characters.
  return BreakLines(text, static_cast<int>(label.size.x * engine::kPixelsPerUnit / (size * kCharWidthShare)));
}

}  // namespace game
