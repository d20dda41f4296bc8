/*
 * Follows a match event by event, keeping its own copy of the hands, the middle pile, the turn and
 * the scores. Feed passes each event to the handler for its kind, which compares it with that
 * copy, then updates the copy and returns an empty string. Events must arrive in the order they
 * happened: a match start, then for each deal the hands, throws and captures up to its end, and
 * finally the match end. A throw works out which capture it makes, and the capture event is held
 * against that. After a reported error the copy may be half updated, so later answers mean little.
 */
#pragma once
// Replays a trace of the game's events against the rules of Pişti and reports the first event
// that breaks them: cards dealt once, throws from the thrower's hand in turn, the capture kinds
// and their points, the final pile, the most-cards bonus, the scores and the end of the match.

#include <algorithm>
#include <set>
#include <string>

#include "game/model/card_code.h"
#include "game/model/rules.h"
#include "json_lite.h"

namespace e2e {

// One referee can follow several matches in a row, but it judges all of them by the same target
// score, so that must be the one the trace was played with.
class TraceReferee {
 public:
  explicit TraceReferee(int target) : target_(target) {}

  // "" when the event follows the rules, else what is wrong.
  std::string Feed(const JsonObject& e) {
    const std::string& ev = Str(e, "ev");
    if (ev == "matchStart") return MatchStart(e);
    if (ev == "deal") return Deal(e);
    if (ev == "hand") return Hand(e);
    if (ev == "throw") return Throw(e);
    if (ev == "capture") return Capture(e);
    if (ev == "dealEnd") return DealEnd(e);
    if (ev == "matchEnd") return MatchEnd(e);
    return "unknown event " + ev;
  }
  // Both counters rise as the last step of a successful end event, so unfinished or faulty matches
  // and deals are not included.
  int Matches() const { return matches_; }
  int Deals() const { return deals_; }

 private:
  struct Side {
    // `dealt` holds the cards not yet handed out, next one first; `hand` holds those still to be
    // thrown.
    std::vector<std::string> dealt, hand;
    // `score` and `pisti` run through the whole match, while `taken` starts again with each deal
    // because the card bonus is settled per deal.
    int score = 0, taken = 0, pisti = 0;
  };
  Side& Of(const std::string& side) { return side == "player" ? player_ : opponent_; }
  static std::string Other(const std::string& side) { return side == "player" ? "opponent" : "player"; }
  static int Points(const std::vector<std::string>& pile) {
    int sum = 0;
    for (const auto& c : pile) sum += game::CardValue(c);
    return sum;
  }

  std::string MatchStart(const JsonObject& e) {
    if (inMatch_) return "matchStart inside a match";
    const std::string& opener = Str(e, "opener");
    if (opener != "player" && opener != "opponent") return "bad opener " + opener;
    player_ = opponent_ = Side{};
    dealOpener_ = Other(opener);  // flipped back by the first deal
    inMatch_ = true;
    return "";
  }

  std::string Deal(const JsonObject& e) {
    if (!inMatch_ || inDeal_) return "deal out of place";
    middle_ = List(e, "middle");
    player_.dealt = List(e, "player");
    opponent_.dealt = List(e, "opponent");
    if (middle_.size() != 4 || player_.dealt.size() != 24 || opponent_.dealt.size() != 24) return "deal is not 4/24/24";
    // The sizes already add up to 4 + 24 + 24 = 52, so one repeated card would leave only 51
    // different ones in the set.
    std::set<std::string> all(middle_.begin(), middle_.end());
    all.insert(player_.dealt.begin(), player_.dealt.end());
    all.insert(opponent_.dealt.begin(), opponent_.dealt.end());
    if (all.size() != 52) return "a card is dealt twice";
    player_.taken = opponent_.taken = 0;
    // Empty means that nobody has captured in this deal yet; DealEnd relies on it.
    lastTaken_.clear();
    firstHand_ = true;
    inDeal_ = true;
    // The opening alternates. If the match opener is "player", MatchStart stored "opponent", so
    // the first deal turns it into "player" and the second into "opponent".
    dealOpener_ = Other(dealOpener_);
    toThrow_ = dealOpener_;
    return "";
  }

  std::string Hand(const JsonObject& e) {
    if (!inDeal_ || !player_.hand.empty() || !opponent_.hand.empty()) return "new hands while cards are held";
    for (const char* name : {"player", "opponent"}) {
      Side& s = Of(name);
      const auto hand = List(e, name);
      if (s.dealt.size() < 4 || !std::equal(hand.begin(), hand.end(), s.dealt.begin()) || hand.size() != 4) {
        return std::string("the ") + name + " hand is not the next four dealt cards";
      }
      // Taking the four off the front puts the next hand's cards there. Six hands use up the 24.
      s.dealt.erase(s.dealt.begin(), s.dealt.begin() + 4);
      s.hand = hand;
    }
    firstHand_ = false;
    return "";
  }

  std::string Throw(const JsonObject& e) {
    const std::string& side = Str(e, "side");
    const std::string& card = Str(e, "card");
    if (side != toThrow_) return side + " threw out of turn";
    Side& s = Of(side);
    // The event shows the hand and the middle as they were before the throw, so both comparisons
    // must come before the card is moved. The order of the cards counts as well.
    if (List(e, "hand") != s.hand) return "the reported hand is not the thrower's hand";
    if (List(e, "middle") != middle_) return "the reported middle is not the middle";
    auto it = std::find(s.hand.begin(), s.hand.end(), card);
    if (it == s.hand.end()) return side + " threw " + card + " which is not in its hand";
    s.hand.erase(it);
    middle_.push_back(card);
    // The turn needs no reset for new hands: four throws each make eight, which brings it back to
    // the deal's opener.
    toThrow_ = Other(side);
    // The kind is judged with the thrown card already on the pile. An empty name means no capture,
    // and Capture then refuses one.
    pendingCapture_ = game::CaptureName(game::CaptureKind(middle_));
    pendingSide_ = side;
    return "";
  }

  std::string Capture(const JsonObject& e) {
    const std::string& side = Str(e, "side");
    const std::string& kind = Str(e, "kind");
    if (pendingCapture_.empty() || side != pendingSide_) return "a capture that the last throw does not make";
    if (kind != pendingCapture_) return "capture kind " + kind + " should be " + pendingCapture_;
    // The two pişti kinds score a flat 10 or 25 in place of the cards' values. A normal capture is
    // worth the whole pile, including the card just thrown.
    const int expected = kind == "pisti" ? 10 : kind == "pistiJack" ? 25 : Points(middle_);
    if (static_cast<int>(Num(e, "points")) != expected) return "capture points should be " + std::to_string(expected);
    if (static_cast<int>(Num(e, "cards")) != static_cast<int>(middle_.size())) return "capture card count is wrong";
    Side& s = Of(side);
    s.score += expected;
    s.taken += static_cast<int>(middle_.size());
    // Both pişti kinds count as one here, whatever they score.
    if (kind != "normal") ++s.pisti;
    middle_.clear();
    lastTaken_ = side;
    // Clearing this makes a second capture event for the same throw fail.
    pendingCapture_.clear();
    return "";
  }

  std::string DealEnd(const JsonObject& e) {
    // Looking at one side's undealt cards is enough, since Hand takes four from both sides or
    // reports an error.
    if (!inDeal_ || !player_.hand.empty() || !opponent_.hand.empty() || !player_.dealt.empty()) {
      return "deal ended with cards left";
    }
    if (Str(e, "lastTaken") != lastTaken_) return "lastTaken should be '" + lastTaken_ + "'";
    if (static_cast<int>(Num(e, "finalCards")) != static_cast<int>(middle_.size())) return "finalCards is wrong";
    // The leftover cards go to the last side that captured, and must be added before the bonus is
    // worked out. The check for empty matters because Of would treat an empty name as the
    // opponent.
    if (!lastTaken_.empty()) {
      Of(lastTaken_).score += Points(middle_);
      Of(lastTaken_).taken += static_cast<int>(middle_.size());
      if (static_cast<int>(Num(e, "finalPoints")) != Points(middle_)) return "finalPoints is wrong";
    }
    // Holding 30 cards against 22 earns the player 3 points; at 26 each nobody gets them. The
    // scores are compared only after this, as the event reports them with the bonus included.
    const std::string bonus = player_.taken > opponent_.taken   ? "player"
                              : opponent_.taken > player_.taken ? "opponent"
                                                                : "none";
    if (Str(e, "bonus") != bonus) return "bonus should go to " + bonus;
    if (bonus != "none") Of(bonus).score += 3;
    if (static_cast<int>(Num(e, "player")) != player_.score || static_cast<int>(Num(e, "opponent")) != opponent_.score) {
      return "scores after the deal should be " + std::to_string(player_.score) + " to " + std::to_string(opponent_.score);
    }
    middle_.clear();
    inDeal_ = false;
    ++deals_;
    return "";
  }

  std::string MatchEnd(const JsonObject& e) {
    // A match can end only between deals, so reaching the target in the middle of one does not
    // stop it.
    if (!inMatch_ || inDeal_) return "matchEnd out of place";
    const std::string outcome = game::MatchOutcome(player_.score, opponent_.score, target_);
    // An empty outcome means that play goes on, so another deal was due.
    if (outcome.empty()) return "the match ended although nobody won yet";
    const std::string winner = outcome == "won" ? "player" : "opponent";
    if (Str(e, "winner") != winner) return "winner should be " + winner;
    if (static_cast<int>(Num(e, "playerPisti")) != player_.pisti ||
        static_cast<int>(Num(e, "opponentPisti")) != opponent_.pisti) {
      return "pişti counts are wrong";
    }
    inMatch_ = false;
    ++matches_;
    return "";
  }

  int target_;
  Side player_, opponent_;
  std::vector<std::string> middle_;
  // `pendingCapture_` is the kind of capture the last throw makes, empty for none, and
  // `pendingSide_` is who threw it. `dealOpener_` is kept apart from `toThrow_` because the turn
  // changes with every throw.
  std::string lastTaken_, toThrow_, dealOpener_, pendingCapture_, pendingSide_;
  bool inMatch_ = false, inDeal_ = false, firstHand_ = false;
  int matches_ = 0, deals_ = 0;
};

}  // namespace e2e
