/*
 * Prepares a match and resets the table between deals, and supplies the hooks through which the
 * shared deck code reaches this table's state, layout and throws. Start runs in a fixed order: the
 * lists are emptied, the match number is taken, the opener is drawn with it, and only then are the
 * scores cleared and the deck dealt. A touch goes into the throw queue, which later calls back
 * here to carry out the throw.
 */
#include "game/match/deck_manager.h"

#include "game/match/deal_manager.h"
#include "game/model/rules.h"
#include "game/opponent/opponent_styles.h"
#include "game/match/score_manager.h"
#include "game/match/throw_card_manager.h"
#include "game/opponent/bot_manager.h"
#include "game/profile/game_stats_manager.h"
#include "game/services/ads_manager.h"
#include "game/table/alignment_manager.h"

namespace game {

void DeckManager::Start() {
  ClearAllLists();
  NewGameClear();
  // ThrowInOrder waits for as long as this is set, so a throw queued while the match is being
  // prepared stays in the queue.
  State().deck.cardProtection = true;
  TakeMatchNumber();
  RandomPlayerTurn();
  Ctx().trace.MatchStart(Now(), State().turn.playerTurn == "1" ? "player" : "opponent",
                         State().matchNumber.current);
  Get<ScoreManager>().ClearAllScores();
  Get<DealManager>().DealDeck();
  State().logic.gameEnd = false;
  // A match left in the middle of a capture must not leave the new table locked.
  State().deck.animProtection = false;
  SetText(deckCountText, std::to_string(State().deck.deckCount));
  // CardOrderCheck starts the queue routine only while this is false; a value left true by an
  // earlier match would let throws pile up unplayed.
  State().deck.orderProtection = false;
  if (AdsManager* ads = Ctx().ads) {
    ads->LoadAd();
    ads->LoadInterstitialAd();
  }
  if (auto* stats = TryGet<GameStatsManager>()) stats->RecordMatchStart();
  else Prefs().SetLastGame("started");
}

// Drops the lists but destroys no card object, so DealCardsButton destroys the piles before
// calling this. Both sides' scores survive, since it also runs between the deals of one match;
// only the points lying in the middle are reset.
void DeckManager::ClearAllLists() {
  TableState& deck = State().deck;
  deck.playerCards.clear();
  deck.opponentCards.clear();
  deck.playerCardList.clear();
  deck.opponentCardList.clear();
  State().deck.playerTurnCards.clear();
  State().deck.opponentTurnCards.clear();
  deck.cardsInTheMiddle.clear();
  deck.cardsInMiddle.clear();
  deck.usedCards.clear();
  deck.firstFourList.clear();
  deck.throwingOrder.clear();
  deck.thrownCards.clear();
  deck.lastTaken.clear();
  State().score.scoreInTheMiddle = 0;
  deck.takenProtection = false;
  deck.firstThree = true;
  deck.firstTurn = true;
  deck.deckCount = 52;
  State().sight = {};
  State().deck.lastProtection = false;
}

void DeckManager::NewGameClear() {
  if (auto* bot = TryGet<BotManager>()) bot->botPistiCount = 0;
  // Stands for neither side until RandomPlayerTurn writes "1" or "2".
  State().turn.playerTurn = "0";
  State().logic.endTurnCount = 0;
}

void DeckManager::TakeMatchNumber() {
  MatchNumberState& numbers = State().matchNumber;
  // A requested number or replay setting serves one match: it is reset once read, so the following
  // match falls back to a fresh number and the stored preferences.
  numbers.current = numbers.next ? *numbers.next : Ctx().chance.FreshMatchNumber();
  numbers.next.reset();
  numbers.played = numbers.replay ? *numbers.replay : PlayedSettings{Prefs().GetGameDif(), MatchTarget(Prefs().GetGameLenght())};
  numbers.replay.reset();
  numbers.startedAt = Now();
  // Must come before RandomPlayerTurn, whose draw of the opener already uses the deal stream.
  Ctx().chance.StartMatch(numbers.current);
}

void DeckManager::RandomPlayerTurn() {
  // The match model draws the opener and keeps the match from here on.
  const PlayedSettings& played = State().matchNumber.played;
  const MatchSetup setup{.target = played.target, .fairDeals = PlayedStyle(played.difficulty).fairDeals};
  State().match = NewMatch(setup, DealRng());
  State().turn.playerTurn = State().match.opener == kPlayerSeat ? "1" : "2";
}

void DeckManager::ClearAllCards() {
  Cards& used = State().deck.usedCards;
  // The count is fixed before the loop and emptiness is checked again on each pass, so the loop
  // ends even if the pile changes while cards are destroyed.
  const std::size_t count = used.size();
  for (std::size_t i = 0; i < count && !used.empty(); ++i) {
    Scene().Destroy(used.front().get());
    used.erase(used.begin());
  }
}

TableLayout& DeckManager::Layout() const { return Get<AlignmentManager>(); }

void DeckManager::CardTouched(engine::Node& card) {
  // Whether this card may really go is decided by the throw itself.
  if (TableTakesTouch(Table(), State().turn.playerTurn)) CardOrderCheck("P-" + card.Name());
}

void DeckManager::ThrowFromPlayer(engine::Node* card) { Get<ThrowCardManager>().ThrowCard(card); }

void DeckManager::ThrowFromOpponent(const std::string& code) {
  StartRoutine(Get<ThrowCardManager>().ThrowForOpponent(code));
}

}  // namespace game
