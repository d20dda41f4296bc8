/*
 * Keeps the styles in one constant table and finds rows in it by stored id, by key or by position.
 * A choice starts with a row's first look; the two bots may leave it to their chance step, which
 * the expert's row lacks. Lookups hand out pointers or references into the table itself, so a
 * row's address also gives its column and its successor.
 */
#include "game/opponent/opponent_styles.h"

#include <algorithm>

#include "game/core/match_history.h"
#include "game/opponent/bot_choice.h"
#include "game/opponent/seat_knowledge.h"

namespace game {

namespace {

constexpr int kRelaxedId = 0;
constexpr int kCompetitiveId = 1;
constexpr int kExpertId = 2;

const Hand& OwnHand(const StyleSeat& seat) { return seat.match.hands[seat.seat]; }
const Hand& OtherHand(const StyleSeat& seat) { return seat.match.hands[seat.match.Other(seat.seat)]; }

template <int Difficulty>
std::optional<Card> BotFirstLook(const StyleSeat& seat, engine::Random& /*random*/) {
  // The seat is const, but pistiChances is a reference, so the callee can still change the
  // caller's counter.
  return BotImmediateChoice(OwnHand(seat), seat.match.middle, Difficulty, seat.pistiChances);
}

template <int Difficulty>
std::optional<Card> BotByChance(const StyleSeat& seat, engine::Random& random) {
  // The bot is given the other side's real hand here, whereas the expert only gets what
  // KnownToSeat lets through.
  return BotRandomChoice(OwnHand(seat), OtherHand(seat), Difficulty, seat.winStreak, random);
}

std::optional<Card> ExpertFirstLook(const StyleSeat& seat, engine::Random& random) {
  return CardOfCode(
      ExpertChoice(KnownToSeat(seat.match, seat.seat, seat.otherBot, seat.winStreak), random, seat.expertWorlds));
}

constexpr std::array<OpponentStyle, kOpponentStyleCount> kStyles{{
    {kRelaxedId, "relaxed", "Rahat", "Relaxed", "Relax", false, false, BotFirstLook<kRelaxedId>,
     BotByChance<kRelaxedId>},
    {kCompetitiveId, "competitive", "Rekabetçi", "Competitive", "Competitive", false, false,
     BotFirstLook<kCompetitiveDifficulty>, BotByChance<kCompetitiveDifficulty>},
    {kExpertId, "expert", "Usta", "Expert", "Expert", true, true, ExpertFirstLook, nullptr},
}};

// The history keeps the stored id of every style it may read back, and the statistics show a
// style's column at its id.
constexpr bool IdsAreColumns() {
  for (std::size_t i = 0; i < kStyles.size(); ++i) {
    if (kStyles[i].storedId != static_cast<int>(i)) return false;
  }
  return true;
}
// Fails the build when a row is out of id order or the history's count differs; the fallbacks
// below index the table by id and rely on this.
static_assert(IdsAreColumns() && kStyles.size() == kDifficultyCount);

}  // namespace

const std::array<OpponentStyle, kOpponentStyleCount>& OpponentStyles() { return kStyles; }

// Needs a reference to a row of the table; the address of a copy would give a meaningless
// difference.
std::size_t StyleIndex(const OpponentStyle& style) { return static_cast<std::size_t>(&style - kStyles.data()); }

const OpponentStyle* StyleWithId(int storedId) {
  const auto at = std::find_if(kStyles.begin(), kStyles.end(),
                               [storedId](const OpponentStyle& style) { return style.storedId == storedId; });
  return at == kStyles.end() ? nullptr : &*at;
}

const OpponentStyle& PlayedStyle(int storedId) {
  const OpponentStyle* style = StyleWithId(storedId);
  return style ? *style : kStyles[kRelaxedId];
}

const OpponentStyle& ShownStyle(int storedId) {
  const OpponentStyle* style = StyleWithId(storedId);
  return style ? *style : kStyles[kCompetitiveId];
}

const OpponentStyle& NextStyle(int storedId) {
  const OpponentStyle* style = StyleWithId(storedId);
  // The last row must wrap before the step below, which would otherwise point past the table: 0,
  // 1, 2, then 0 again.
  if (!style || style == &kStyles.back()) return kStyles.front();
  return *(style + 1);
}

int FacedBot(Seat seat, int storedId) {
  const OpponentStyle& faced = PlayedStyle(storedId);
  // Having a chance step is what marks a bot with a public rule. From the player's seat id 1 gives
  // 1, id 2 gives -1, and an unknown id gives 0 through the relaxed fallback.
  return seat == kPlayerSeat && faced.byChance ? faced.storedId : -1;
}

const OpponentStyle* StyleWithKey(std::string_view key) {
  const auto at =
      std::find_if(kStyles.begin(), kStyles.end(), [key](const OpponentStyle& style) { return style.key == key; });
  return at == kStyles.end() ? nullptr : &*at;
}

}  // namespace game
