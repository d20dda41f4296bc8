#include "game/opponent/expert_view.h"

#include <algorithm>

#include "game/model/card_code.h"

namespace game {

namespace {
constexpr std::size_t kFaceDownCards = 3;
constexpr int kHandSize = 4;

// Reads the other side's throws since its hand was dealt: which piles it did not take by rank.
void ReadOtherThrows(const SightState& sight, const std::string& other, int otherHandSize, ExpertView& view) {
  int left = kHandSize - otherHandSize;
  for (auto it = sight.throws.rbegin(); it != sight.throws.rend() && left > 0; ++it) {
    if (it->side != other) continue;
    --left;
    if (it->topBefore.empty()) continue;
    if (!SameRank(it->card, it->topBefore) && !IsJack(it->card)) {
      view.otherLeftUntaken.push_back(it->topBefore);
    } else if (!SameRank(it->card, it->topBefore)) {
      view.otherTookWithJack.push_back(it->topBefore);
    }
  }
}
}  // namespace

ExpertView ExpertViewOf(const AppState& state, const std::string& side, int target) {
  const bool player = side == "player";
  const TableState& deck = state.deck;
  const ScoreState& score = state.score;
  ExpertView view;
  view.side = player ? "player" : "opponent";
  view.hand = player ? state.deck.playerTurnCards : state.deck.opponentTurnCards;
  view.otherHandSize =
      static_cast<int>(player ? state.deck.opponentTurnCards.size() : state.deck.playerTurnCards.size());

  // Until the deal's first capture the three face-down cards lie at the bottom of the pile.
  const std::size_t hidden =
      state.sight.faceDownTakenBy.empty() && !deck.firstTurn ? std::min(kFaceDownCards, deck.cardsInTheMiddle.size())
                                                             : 0;
  view.hiddenInMiddle = static_cast<int>(hidden);
  view.middle.assign(deck.cardsInTheMiddle.begin() + static_cast<std::ptrdiff_t>(hidden), deck.cardsInTheMiddle.end());

  if (!state.sight.faceUpMiddle.empty()) view.seen.push_back(state.sight.faceUpMiddle);
  for (const SeenThrow& seenThrow : state.sight.throws) view.seen.push_back(seenThrow.card);
  if (state.sight.faceDownTakenBy == view.side) {
    for (const std::string* code : {&state.threeCard.firstCard, &state.threeCard.secondCard, &state.threeCard.thirdCard}) {
      if (!code->empty()) view.seen.push_back(*code);
    }
  }

  view.cardsLeftToDeal = static_cast<int>(deck.playerCardList.size() + deck.opponentCardList.size());
  view.ownScore = player ? score.playerScore : score.opponentScore;
  view.otherScore = player ? score.opponentScore : score.playerScore;
  view.target = target;
  view.ownTaken = player ? score.playerCardCount : score.opponentCardCount;
  view.otherTaken = player ? score.opponentCardCount : score.playerCardCount;
  view.lastTaken = deck.lastTaken;
  ReadOtherThrows(state.sight, player ? "opponent" : "player", view.otherHandSize, view);
  return view;
}

}  // namespace game
