/*
 * Checks the card lists of a deal or a table and returns the first problem as a sentence, or ""
 * when the checks pass. Cheap checks of size run before the searches for duplicates, so a wrong
 * count is reported before a doubled card. Both searches rest on Places, which maps each thing to
 * the name of the list where it first turned up, letting the message name both places. Nothing
 * here changes the lists it reads.
 */
#include "game/match/table_invariants.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/model/card_code.h"

namespace game {

namespace {

constexpr std::size_t kMiddleSize = 4;
constexpr std::size_t kSideSize = 24;  // 4 + 24 + 24 different cards: the whole deck of 52
constexpr std::size_t kHandSize = 4;

// The length test comes first, so the two parts are exactly one and two characters: "D09" splits
// into "D" and "09" and passes, while "S14" fails because "14" is not in kValues.
bool IsCardCode(std::string_view code) {
  if (code.size() != 3) return false;
  const auto known = [](const auto& list, std::string_view part) {
    return std::find(list.begin(), list.end(), part) != list.end();
  };
  return known(kSuits, code.substr(0, 1)) && known(kValues, code.substr(1));
}

// Remembers where each thing was seen first.
template <class Thing>
class Places {
 public:
  // Where the thing was seen before; "" the first time.
  std::string_view Seen(const Thing& thing, std::string_view place) {
    // emplace leaves an existing entry alone, so the first place is kept however often the thing
    // returns. The map stores only a view of the place, whose text must outlive it, and an empty
    // place name would read as "first time".
    const auto [at, fresh] = places_.emplace(thing, place);
    return fresh ? std::string_view{} : at->second;
  }

 private:
  std::map<Thing, std::string_view> places_;
};

std::string TwoPlaces(std::string_view what, std::string_view first, std::string_view second) {
  return std::string(what) + " is in " + std::string(first) + " and in " + std::string(second);
}

std::string Holds(std::string_view place, std::size_t count) {
  return std::string(place) + " holds " + std::to_string(count) + " cards";
}

}  // namespace

std::string DealProblem(const Codes& middle, const Codes& player, const Codes& opponent) {
  const std::pair<const Codes*, std::string_view> shares[] = {
      {&middle, "the middle"}, {&player, "the player's share"}, {&opponent, "the opponent's share"}};
  if (middle.size() != kMiddleSize) return Holds("the middle", middle.size()) + ", not 4";
  // The middle is left out of this loop because its size differs and was tested above.
  for (const auto& [share, place] : {shares[1], shares[2]}) {
    if (share->size() != kSideSize) return Holds(place, share->size()) + ", not 24";
  }
  // With 4 + 24 + 24 codes counted, each a real card and none seen twice, the lists can only be
  // the whole deck, so no search for missing cards is needed.
  Places<std::string> codes;
  for (const auto& [share, place] : shares) {
    for (const std::string& code : *share) {
      if (!IsCardCode(code)) return "\"" + code + "\" in " + std::string(place) + " is no card";
      if (const std::string_view before = codes.Seen(code, place); !before.empty()) {
        return TwoPlaces(code, before, place);
      }
    }
  }
  return "";
}

std::string TableProblem(const TableState& table) {
  const std::pair<const Cards*, std::string_view> objectLists[] = {{&table.playerCards, "playerCards"},
                                                                   {&table.opponentCards, "opponentCards"},
                                                                   {&table.thrownCards, "thrownCards"},
                                                                   {&table.usedCards, "usedCards"}};
  const std::pair<const Codes*, std::string_view> codeLists[] = {
      {&table.playerCardList, "playerCardList"},       {&table.opponentCardList, "opponentCardList"},
      {&table.firstFourList, "firstFourList"},         {&table.playerTurnCards, "playerTurnCards"},
      {&table.opponentTurnCards, "opponentTurnCards"}, {&table.cardsInTheMiddle, "cardsInTheMiddle"}};

  for (const auto& [hand, place] : {objectLists[0], objectLists[1]}) {
    if (hand->size() > kHandSize) return Holds(place, hand->size());
  }
  // Destroyed objects still count here, since an empty reference keeps its slot in the list.
  if (table.playerCards.size() != table.playerTurnCards.size()) return "the player's objects and codes differ in number";
  if (table.opponentCards.size() != table.opponentTurnCards.size()) {
    return "the opponent's objects and codes differ in number";
  }
  // Each living object must name a code in the hand, in whatever order the two lists stand. The
  // opponent's hand is compared by number alone.
  const Codes& hand = table.playerTurnCards;
  for (const engine::NodeRef& card : table.playerCards) {
    if (card && std::find(hand.begin(), hand.end(), card->Name()) == hand.end()) {
      return "the player's object " + card->Name() + " is none of the hand's codes";
    }
  }

  // One map spans all six lists, so a code repeated within one list is caught as well as one
  // shared by two.
  Places<std::string> codes;
  for (const auto& [list, place] : codeLists) {
    for (const std::string& code : *list) {
      if (const std::string_view before = codes.Seen(code, place); !before.empty()) {
        return TwoPlaces(code, before, place);
      }
    }
  }
  // Objects are compared by address, not by name: this finds one node listed twice, whatever it is
  // called.
  Places<const engine::Node*> objects;
  for (const auto& [list, place] : objectLists) {
    for (const engine::NodeRef& card : *list) {
      if (!card) continue;  // destroyed with its deal
      if (const std::string_view before = objects.Seen(card.get(), place); !before.empty()) {
        return TwoPlaces("the object " + card->Name(), before, place);
      }
    }
  }
  return "";
}

bool NamesASide(std::string_view entry) { return entry.starts_with("P-") || entry.starts_with("O-"); }

}  // namespace game
