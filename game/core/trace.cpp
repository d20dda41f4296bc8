/*
 * Turns match events into one JSON object per line for the sink and passes some of them on to
 * observers. Each method builds its line from Head, its own fields and a closing brace, then hands
 * it to Write. Deal, Hand and Capture concern the sink alone, so they return early without one;
 * match start, throw, deal end and match end reach observers even when no sink is set.
 */
#include "game/core/trace.h"

#include <cstdio>

#include "engine/dump.h"
#include "game/core/chance.h"

namespace game {

namespace {
// Three decimals keep the times uniform: 1.5 becomes 1.500.
std::string Time(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

std::string List(const std::vector<std::string>& codes) {
  std::string out = "[";
  // The comma goes before every code but the first, so an empty list gives [].
  for (std::size_t i = 0; i < codes.size(); ++i) out += (i ? "," : "") + engine::JsonString(codes[i]);
  return out + "]";
}

// Leaves the object open for the caller to add fields and the closing brace. `ev` goes in
// unescaped, so it must be a plain literal.
std::string Head(double t, const char* ev) { return "{\"t\":" + Time(t) + ",\"ev\":\"" + ev + "\""; }
}  // namespace

void Trace::Write(const std::string& line) {
  if (sink_) *sink_ << line << '\n';
}

void Trace::MatchStart(double t, const std::string& opener, std::optional<std::uint32_t> number) {
  // Without a number the field is left out, not written as null.
  const std::string deal = number ? ",\"deal\":" + engine::JsonString(DealCode(*number)) : "";
  Write(Head(t, "matchStart") + ",\"opener\":" + engine::JsonString(opener) + deal + "}");
  // Runs over the live list, so an observer must not add a watch or end one from within its
  // callback.
  for (auto* o : *observers_) o->OnMatchStart(opener);
}

void Trace::Deal(double t, const std::vector<std::string>& middle, const std::vector<std::string>& player,
                 const std::vector<std::string>& opponent) {
  if (!sink_) return;
  Write(Head(t, "deal") + ",\"middle\":" + List(middle) + ",\"player\":" + List(player) +
        ",\"opponent\":" + List(opponent) + "}");
}

void Trace::Hand(double t, const std::vector<std::string>& player, const std::vector<std::string>& opponent) {
  if (!sink_) return;
  Write(Head(t, "hand") + ",\"player\":" + List(player) + ",\"opponent\":" + List(opponent) + "}");
}

void Trace::Throw(double t, const std::string& side, const std::string& card, const std::vector<std::string>& hand,
                  const std::vector<std::string>& middle) {
  // Comes before the sink test, so observers hear of throws in a run that writes no trace.
  for (auto* o : *observers_) o->OnThrow(side, card);
  if (!sink_) return;
  Write(Head(t, "throw") + ",\"side\":" + engine::JsonString(side) + ",\"card\":" + engine::JsonString(card) +
        ",\"hand\":" + List(hand) + ",\"middle\":" + List(middle) + "}");
}

void Trace::Capture(double t, const std::string& side, const std::string& kind, int cards, int points) {
  if (!sink_) return;
  Write(Head(t, "capture") + ",\"side\":" + engine::JsonString(side) + ",\"kind\":" + engine::JsonString(kind) +
        ",\"cards\":" + std::to_string(cards) + ",\"points\":" + std::to_string(points) + "}");
}

void Trace::DealEnd(double t, const std::string& lastTaken, int finalCards, int finalPoints, const std::string& bonus,
                    int player, int opponent) {
  Write(Head(t, "dealEnd") + ",\"lastTaken\":" + engine::JsonString(lastTaken) +
        ",\"finalCards\":" + std::to_string(finalCards) + ",\"finalPoints\":" + std::to_string(finalPoints) +
        ",\"bonus\":" + engine::JsonString(bonus) + ",\"player\":" + std::to_string(player) +
        ",\"opponent\":" + std::to_string(opponent) + "}");
  for (auto* o : *observers_) o->OnDealEnd();
}

void Trace::MatchEnd(double t, const std::string& winner, int player, int opponent, int playerPisti,
                     int opponentPisti) {
  Write(Head(t, "matchEnd") + ",\"winner\":" + engine::JsonString(winner) + ",\"player\":" + std::to_string(player) +
        ",\"opponent\":" + std::to_string(opponent) + ",\"playerPisti\":" + std::to_string(playerPisti) +
        ",\"opponentPisti\":" + std::to_string(opponentPisti) + "}");
  for (auto* o : *observers_) o->OnMatchEnd(winner, player, opponent, playerPisti, opponentPisti);
}

}  // namespace game
