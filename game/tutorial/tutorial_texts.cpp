#include "game/tutorial/tutorial_texts.h"

#include <array>

#include "engine/resources.h"

namespace game {

namespace {
// Lines are measured at reference pixels but drawn at the window's: a little room keeps the
// rounding of a smaller size from pushing a line past its box.
constexpr double kRoomShare = 0.97;
// How close the evened-out box comes to the narrowest one that keeps the lines, in reference pixels.
constexpr double kBalancingPixels = 2;

constexpr std::array<TutorialText, 16> kTexts = {{
    {"state01", "Deste 52'lik İskambil Destesidir", "Classic Play Deck with 52 Cards"},
    {"state02", "Oyunculara Her Tur 4'er Kağıt Dağıtılır", "Each Player Gets 4 Cards Every Turn"},
    {"state03", "Her Yeni Destede Biri Açık Ortaya 4 Kağıt Dağıtılır",
     "Every New Deck Dealing There is 4 Cards in the Middle"},
    {"state04", "Aynı Kartı Atarak Yerdeki Kartları Alabilirsiniz!", "You Can Get Cards with Throwing Same Card Type!"},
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

std::string BreakLines(std::string_view text, engine::TextFont font, double width) {
  if (!(width > 0)) return std::string(text);
  const engine::TextLayout filled(text, font, engine::TextAlign::Left, width);
  const std::size_t lines = filled.Lines().size();
  if (lines <= 1) return std::string(text);
  // The narrowest box that still takes the text in as many lines evens them out: the lines a full
  // box would leave with a short last one share the words instead. No box narrower than an even
  // share of the text's whole width can do it.
  double fits = width;
  double tooNarrow = engine::TextLayout(text, font).Advance() / static_cast<double>(lines) - 1;
  while (fits - tooNarrow > kBalancingPixels) {
    const double middle = (fits + tooNarrow) / 2;
    if (engine::TextLayout(text, font, engine::TextAlign::Left, middle).Lines().size() <= lines) {
      fits = middle;
    } else {
      tooNarrow = middle;
    }
  }
  std::string out;
  for (const std::string& line : engine::TextLayout(text, font, engine::TextAlign::Left, fits).Lines()) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

std::string FitLabel(const engine::Node& label, std::string_view text) {
  const engine::TextFont font{label.text ? label.text->size : 48.0, label.text ? label.text->bold : true};
  return BreakLines(text, font, label.size.x * engine::kPixelsPerUnit * kRoomShare);
}

}  // namespace game
