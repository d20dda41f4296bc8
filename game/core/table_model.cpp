/*
 * Reads the text and lists that describe a table into a match model with typed cards and seats.
 * Card codes go through one row builder and side names through SeatOfSide; text that names no card
 * or seat is dropped or becomes nobody, so it never stops the conversion. The given state is only
 * read.
 */
#include "game/core/table_model.h"

namespace game {

namespace {

template <class Row>
Row RowOfCodes(const Codes& codes) {
  // Order is kept, but a skipped code closes the gap, so the row may be shorter than the list.
  Row row;
  for (const std::string& code : codes) {
    if (const auto card = CardOfCode(code)) row.push_back(*card);
  }
  return row;
}

}  // namespace

Seat SeatOfSide(std::string_view side) {
  if (side == "player") return kPlayerSeat;
  if (side == "opponent") return kOpponentSeat;
  return kNoSeat;
}

MatchState TableAsModel(const AppState& state, int target) {
  const TableState& table = state.deck;
  const ScoreState& score = state.score;
  MatchState match;
  match.target = target;
  // Turn "1" is the player, "2" the opponent; any other text gives no seat, which also marks the
  // deal as over.
  match.turn = state.turn.playerTurn == "1" ? kPlayerSeat : state.turn.playerTurn == "2" ? kOpponentSeat : kNoSeat;
  match.dealOver = match.turn == kNoSeat;
  match.score[kPlayerSeat] = score.playerScore;
  match.score[kOpponentSeat] = score.opponentScore;
  match.pisti[kPlayerSeat] = score.playerPistiScore;
  match.pisti[kOpponentSeat] = score.opponentPistiScore;

  match.hands[kPlayerSeat] = RowOfCodes<Hand>(table.playerTurnCards);
  match.hands[kOpponentSeat] = RowOfCodes<Hand>(table.opponentTurnCards);
  match.toDeal[kPlayerSeat] = RowOfCodes<SideShare>(table.playerCardList);
  match.toDeal[kOpponentSeat] = RowOfCodes<SideShare>(table.opponentCardList);
  match.middle = RowOfCodes<Pile>(table.cardsInTheMiddle);
  for (const Card card : match.middle) match.middlePoints += card.Points();

  for (const std::string* code : {&state.threeCard.firstCard, &state.threeCard.secondCard, &state.threeCard.thirdCard}) {
    if (const auto card = CardOfCode(*code)) match.faceDown.push_back(*card);
  }
  if (const auto faceUp = CardOfCode(state.sight.faceUpMiddle)) match.faceUp = *faceUp;
  match.faceDownTaker = SeatOfSide(state.sight.faceDownTakenBy);
  // Narrowed to eight bits, so the count must lie within 0 to 255.
  match.takenCount[kPlayerSeat] = static_cast<std::uint8_t>(score.playerCardCount);
  match.takenCount[kOpponentSeat] = static_cast<std::uint8_t>(score.opponentCardCount);
  match.lastTaker = SeatOfSide(table.lastTaken);
  for (const SeenThrow& seen : state.sight.throws) {
    if (const auto card = CardOfCode(seen.card)) match.thrown.push_back(*card);
  }
  // The first throw tells who opened the deal; before it, the seat to move is the opener.
  match.dealOpener = state.sight.throws.empty() ? match.turn : SeatOfSide(state.sight.throws.front().side);
  return match;
}

}  // namespace game
