#pragma once
// The chance of winning the match from the scores at the end of a deal. What a deal brings each side
// is read as a bell curve around what deals bring on average (the player's share larger against a
// bot, whose deals favour the player), and the chance follows deal by deal to the end of the match:
// the first deal end at which a side has reached the target with the scores apart.

#include <vector>

namespace game::expert {

// What one deal brings the two sides: the mean and spread of each side's points, and how the two go
// together (the card points and the most-cards bonus one side gets, the other does not).
struct DealSpread {
  double ownMean = 0, otherMean = 0;
  double ownSpread = 1, otherSpread = 1;
  double correlation = 0;
};

// Deals dealt fairly between two players of one strength.
inline constexpr DealSpread kFairDeals{12.8, 12.8, 9.6, 9.6, -0.4};
// The player's deals against the bot, which favour the player.
inline constexpr DealSpread kPlayersDealsAgainstTheBot{18.9, 9.7, 11.6, 9.3, -0.36};

class WinOdds {
 public:
  // The odds are worked out for matches to `kLongestTarget`; a shorter match is the end of a longer
  // one, so its odds are read further along.
  static constexpr int kLongestTarget = 101;
  explicit WinOdds(const DealSpread& deal);

  // The chance for the side with `own` points, the other side holding `other`, at the end of a deal
  // of a match to `target`: 1 or 0 once the match is decided, else the chance over the deals to come.
  double At(int own, int other, int target) const {
    if (own >= target || other >= target) return own > other ? 1.0 : own < other ? 0.0 : tied_;
    // Past the longest target the first points count as nothing.
    const int shift = target <= kLongestTarget ? kLongestTarget - target : 0;
    const int lead = target > kLongestTarget ? target - kLongestTarget : 0;
    const int a = own + shift - lead, b = other + shift - lead;
    const int n = kLongestTarget;
    return odds_[static_cast<std::size_t>((a < 0 ? 0 : a) * n + (b < 0 ? 0 : b))];
  }

 private:
  double tied_ = 0.5;  // level at or past the target: the next deal that parts them decides
  std::vector<double> odds_;
};

// Each is worked out once, the first time it is asked for.
const WinOdds& FairOdds();
const WinOdds& PlayersOddsAgainstTheBot();

}  // namespace game::expert
