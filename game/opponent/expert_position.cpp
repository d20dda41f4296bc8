#include "game/opponent/expert_worlds.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace game::expert {

namespace {

int TopRank(const std::string& code) {
  const int card = CardIndex(code);
  return card < 0 ? -1 : RankOfCard(card);
}

Hand HandOf(const std::vector<std::string>& codes) {
  Hand hand;
  for (const std::string& code : codes) {
    const int card = CardIndex(code);
    if (card >= 0 && hand.size < kMaxHand && hand.IndexOf(card) < 0) hand.Add(card);
  }
  return hand;
}

// The other side's throws in these hands as the worlds are weighed by them. The hand it threw from
// is the world's other hand and the cards it has thrown since.
std::vector<Evidence> ReadEvidence(const ExpertView& view) {
  std::vector<Evidence> evidence;
  for (const ExpertView::SeenThrow& seen : view.otherThrows) {
    const int card = CardIndex(seen.card);
    if (card < 0) continue;
    Evidence e;
    e.card = card;
    e.top = TopRank(seen.topBefore);
    e.ownRanks = HandOf(seen.hand).Ranks();
    evidence.push_back(e);
  }
  // Each throw's hand held the cards thrown after it.
  for (std::size_t i = 0; i < evidence.size(); ++i) {
    for (std::size_t j = i; j < evidence.size(); ++j) {
      if (evidence[i].thrownSince.size < kMaxHand) evidence[i].thrownSince.Add(evidence[j].card);
    }
  }
  return evidence;
}

// How likely each way a person may play is, from the hands of theirs this match has seen played out.
std::array<double, kPersonKinds> PersonKindsFromPast(const ExpertView& view) {
  std::array<double, kPersonKinds> logs{};
  for (const ExpertView::SeenThrow& seen : view.otherPastThrows) {
    const int card = CardIndex(seen.card);
    const Hand hand = HandOf(seen.hand);
    if (card < 0 || hand.IndexOf(card) < 0) continue;
    for (int k = 0; k < kPersonKinds; ++k) {
      const double chance = ThrowChance(PersonKind(k), hand, card, TopRank(seen.topBefore), 0);
      logs[static_cast<std::size_t>(k)] += std::log(std::max(chance, 1e-9));
    }
  }
  std::array<double, kPersonKinds> weights{};
  const double most = *std::max_element(logs.begin(), logs.end());
  double total = 0;
  for (int k = 0; k < kPersonKinds; ++k) {
    const auto i = static_cast<std::size_t>(k);
    weights[i] = kPersonKindPrior[i] * std::exp(logs[i] - most);
    total += weights[i];
  }
  for (double& w : weights) w /= total;
  return weights;
}

}  // namespace

Position PositionOf(const ExpertView& view) {
  Position p;
  std::bitset<kDeckSize> known;
  for (const std::string& code : view.hand) {
    const int card = CardIndex(code);
    if (card < 0 || known[static_cast<std::size_t>(card)] || p.own.size >= kMaxHand) continue;
    known.set(static_cast<std::size_t>(card));
    p.own.Add(card);
  }
  p.start.pileCount = std::max(view.hiddenInMiddle, 0);
  for (const std::string& code : view.middle) {
    const int card = CardIndex(code);
    if (card < 0) continue;
    known.set(static_cast<std::size_t>(card));
    ++p.start.pileCount;
    p.start.pilePoints += PointsOfCard(card);
    p.start.top = RankOfCard(card);
  }
  if (p.start.pileCount == 0) p.start.top = -1;
  for (const std::string& code : view.seen) {
    const int card = CardIndex(code);
    if (card >= 0) known.set(static_cast<std::size_t>(card));
  }
  for (int card = 0; card < kDeckSize; ++card) {
    if (!known[static_cast<std::size_t>(card)]) p.unseen.push_back(card);
  }
  p.start.ownTaken = view.ownTaken;
  p.start.otherTaken = view.otherTaken;
  p.start.lastTaker = view.lastTaken.empty() ? 0 : view.lastTaken == view.side ? 1 : -1;
  p.middleCount = static_cast<int>(view.middle.size());

  const int unseen = static_cast<int>(p.unseen.size());
  p.otherHandSize = std::clamp(view.otherHandSize, 0, std::min(kMaxHand, unseen));
  p.hidden = std::clamp(view.hiddenInMiddle, 0, unseen - p.otherHandSize);
  p.later = std::clamp(view.cardsLeftToDeal, 0, std::min(kMostLaterCards, unseen - p.otherHandSize - p.hidden));

  p.otherIsBot = view.otherBot >= 0;
  p.botRule = BotRule(view.otherBot, view.winStreak);
  if (!p.otherIsBot) p.personKinds = PersonKindsFromPast(view);
  p.evidence = ReadEvidence(view);

  Setting& s = p.setting;
  s.odds = p.otherIsBot ? &PlayersOddsAgainstTheBot() : &FairOdds();
  s.ownScore = view.ownScore;
  s.otherScore = view.otherScore;
  s.target = view.target;
  // Hands alternate from the side that opened them, and every pair of hands of a deal opens from the
  // same side.
  s.ownOpensHands = p.own.size == view.otherHandSize;
  return p;
}

}  // namespace game::expert
