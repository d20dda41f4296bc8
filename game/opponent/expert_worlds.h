#pragma once
// The worlds the expert weighs its throws in: each a way the unseen cards may lie, drawn in
// proportion to how well it explains the other side's throws in these hands, with the other side
// playing in it by the rule the expert expects of it.

#include <array>
#include <vector>

#include "game/opponent/expert.h"
#include "game/opponent/expert_search.h"

namespace game::expert {

// One throw of the other side in these hands.
struct Evidence {
  int card = 0;
  int top = -1;           // rank of the top card it fell on, -1 for an empty pile
  unsigned ownRanks = 0;  // the ranks the expert held then
  Hand thrownSince;       // the cards the other side has thrown since, this one included
};

// The ways a person may play, read as how often a throw is any card at all rather than the taking
// player's card, and how likely each is before anything has been seen of them.
inline constexpr int kPersonKinds = 4;
inline constexpr std::array<double, kPersonKinds> kPersonWanders{0.03, 0.15, 0.4, 1.0};
inline constexpr std::array<double, kPersonKinds> kPersonKindPrior{0.35, 0.25, 0.2, 0.2};
inline OtherRule PersonKind(int kind) { return PersonRule(kPersonWanders[static_cast<std::size_t>(kind)]); }

// What holds for the whole choice.
struct Position {
  Hand own;
  Table start;  // the pile as it lies, without the face-down cards' points, which each world places
  int middleCount = 0;  // face-up cards in the middle
  std::vector<int> unseen;  // the other hand, the face-down cards and the cards still to deal
  int otherHandSize = 0, hidden = 0, later = 0;
  bool otherIsBot = false;
  OtherRule botRule;
  std::array<double, kPersonKinds> personKinds{};  // how likely each way of playing is, from earlier hands
  std::vector<Evidence> evidence;
  Setting setting;
};

// What the view says, read into cards.
Position PositionOf(const ExpertView& view);

// `worlds` worlds for the sampled search, the other hands drawn in proportion to how well they
// explain the other side's throws in these hands.
std::vector<World> DrawWorlds(const Position& p, int worlds, Draws& draws);

// The value of each throw (indices into `p.own`): its mean chance of winning the match over the
// worlds, at most `worlds` of them.
std::vector<double> WeighThrows(const Position& p, const std::vector<int>& throws, int worlds, std::uint64_t seed);

}  // namespace game::expert
