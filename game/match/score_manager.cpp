/*
 * Keeps the match points and the labels that show them in step. Points of thrown cards gather in a
 * middle total, which a capture moves to one side and a pişti replaces with its own points; either
 * way the total returns to zero, so no pile is credited twice. The most-cards bonus is added
 * separately from the taken-card counts. State changes at once, while bounces, floating labels and
 * the counter reset run afterwards as tweens and routines.
 */
#include "game/match/score_manager.h"

#include "game/core/durations.h"
#include "game/model/card_code.h"
#include "game/table/table_looks.h"
#include "game/model/rules.h"
#include "game/table/table_layout.h"

namespace game {

namespace {
// A label that changes bounces up and back.
constexpr float kBounceScale = 1.5f;
constexpr float kBounceSeconds = kDurations.score.bounce;
// The taken-card counters go back to 0 a moment after the bonus.
constexpr double kTakenCountResetSeconds = kDurations.score.takenCountReset;
// The floating "+N": it appears, rises above its score, grows and fades in, then goes.
constexpr double kGreenAppearSeconds = kDurations.score.greenAppear;
constexpr double kGreenStartSeconds = kDurations.score.greenStart;
constexpr float kGreenRise = 0.5f;
constexpr float kGreenRiseSeconds = kDurations.score.greenRise;
constexpr float kGreenScale = 1.5f;
constexpr float kGreenGrowSeconds = kDurations.score.greenGrow;
constexpr float kGreenFadeSeconds = kDurations.score.greenFade;
constexpr double kGreenLingerSeconds = kDurations.score.greenLinger;
// The random suffix may repeat between labels; the animation holds its label by reference and does
// not look it up by name.
constexpr int kGreenNameMin = 1000;
constexpr int kGreenNameMaxExclusive = 9999;

void Colour(engine::Node* label, ScoreColour colour) {
  if (!label || colour == ScoreColour::Keep) return;
  if (!label->text) label->text.emplace();
  label->text->color = colour == ScoreColour::Gold ? ScoreManager::kGold : ScoreManager::kWhite;
}
}  // namespace

void ScoreManager::ClearAllScores() { State().score = ScoreState{}; }

// A card worth nothing returns early, so the middle label neither bounces nor is rewritten for it.
void ScoreManager::ScoreValueControl(const std::string& pickedCard) {
  const int value = CardValue(pickedCard);
  if (value == 0) return;
  State().score.scoreInTheMiddle += value;
  AddMiddleScore();
}

// Kept apart from the middle total and not shown on any label. DealDeck sets this sum back to 0
// for each deal.
void ScoreManager::FirstThreeCardsValue(const engine::Node& pickedCard) {
  State().score.firstThreeScore += CardValue(pickedCard.Name());
}

void ScoreManager::AddMiddleScore() {
  Bounce(scoreMiddleCounter);
  SetText(scoreMiddleCounter, std::to_string(State().score.scoreInTheMiddle));
}

void ScoreManager::AddPlayersScore(const std::string& byWho) {
  if (!IsSide(byWho)) return;
  ScoreState& score = State().score;
  const bool player = byWho == "player";
  // Read before the total is cleared. With 6 points in the middle and a side on 45, the side goes
  // to 51, the middle to 0, and "+6" floats up.
  const int gained = score.scoreInTheMiddle;
  score.scoreInTheMiddle = 0;
  int& sideScore = player ? score.playerScore : score.opponentScore;
  sideScore += gained;
  engine::Node* label = player ? playerScoreCounter : opponentScoreCounter;
  Bounce(label);
  SetText(label, std::to_string(sideScore));
  SetText(scoreMiddleCounter, std::to_string(score.scoreInTheMiddle));
  // A capture worth no points still bounces and refreshes the labels, but floats no "+0".
  if (gained >= 1) StartRoutine(ScoreGreenAnim(gained, byWho));
  ScoreColorChange(byWho);
}

void ScoreManager::AddPistiScore(const std::string& byWho, Capture kind) {
  if (!IsSide(byWho) || (kind != Capture::Pisti && kind != Capture::PistiJack)) return;
  ScoreState& score = State().score;
  const bool player = byWho == kPlayerSide;
  // The pile total is an input here, so this has to come before the reset below.
  const int points = CapturePoints(kind, score.scoreInTheMiddle);
  // The card points lying in a pişti pile are dropped.
  score.scoreInTheMiddle = 0;
  int& sideScore = player ? score.playerScore : score.opponentScore;
  sideScore += points;
  SetText(scoreMiddleCounter, "0");
  engine::Node* label = player ? playerScoreCounter : opponentScoreCounter;
  Bounce(label);
  SetText(label, std::to_string(sideScore));
  StartRoutine(ScoreGreenAnim(points, byWho));
  ScoreColorChange(byWho);
}

void ScoreManager::GameEndCardScore() {
  ScoreState& score = State().score;
  // When the result names no side, nobody gets the bonus, but the counters are still reset below.
  const std::string_view bonusSide = MostCardsSide(score.playerCardCount, score.opponentCardCount);
  if (IsSide(bonusSide)) {
    const bool player = bonusSide == kPlayerSide;
    int& sideScore = player ? score.playerScore : score.opponentScore;
    sideScore += kMostCardsBonus;
    engine::Node* label = player ? playerScoreCounter : opponentScoreCounter;
    Bounce(label);
    StartRoutine(ScoreGreenAnim(kMostCardsBonus, std::string(bonusSide)));
    SetText(label, std::to_string(sideScore));
  }
  // The reset waits before it clears the counts, so they stay readable for a moment after the
  // bonus is given.
  StartRoutine(EndGameTakenCards());
}

engine::Routine ScoreManager::EndGameTakenCards() {
  co_await engine::Wait{kTakenCountResetSeconds};
  State().score.playerCardCount = 0;
  State().score.opponentCardCount = 0;
  SetText(Scene().Find("PlayerTakenCounter"), "0");
  SetText(Scene().Find("OpponentTakenCounter"), "0");
  ShowTakenPile(Scene().Find("PlayerTakenCards"), 0);
  ShowTakenPile(Scene().Find("OpponentTakenCards"), 0);
}

void ScoreManager::ScoreColorChange(const std::string& byWho) {
  if (!IsSide(byWho)) return;
  const ScoreState& score = State().score;
  const bool player = byWho == "player";
  const int sideScore = player ? score.playerScore : score.opponentScore;
  const int otherScore = player ? score.opponentScore : score.playerScore;
  // The prefix is needed: unqualified, the name would find this member function instead of the
  // free rule. Scores are passed from the view of the side that just scored, so the returned
  // colours are mapped back to the labels the same way.
  const ScoreColours colours = game::ScoreColorChange(sideScore, otherScore, State().matchNumber.played.target);
  engine::Node* sideLabel = player ? playerScoreCounter : opponentScoreCounter;
  engine::Node* otherLabel = player ? opponentScoreCounter : playerScoreCounter;
  Colour(sideLabel, colours.side);
  Colour(otherLabel, colours.other);
  SetText(otherLabel, std::to_string(otherScore));
}

// The side is taken by value because the routine outlives its caller's string; GameEndCardScore
// passes a temporary, and a reference would dangle after the first wait.
engine::Routine ScoreManager::ScoreGreenAnim(int score, std::string who) {
  const engine::NodeRef anchor(who == "player" ? playerScoreCounter : opponentScoreCounter);
  co_await engine::Wait{kGreenAppearSeconds};
  if (!greenPoint || !anchor) co_return;
  // Remembered as a fallback for the rise, in case the score label is gone after the next wait.
  const engine::Vec3 at = anchor->WorldPosition();
  engine::Node& label = Scene().Instantiate(*greenPoint, at, 0);
  label.SetActive(true);
  if (engine::Node* collector = Scene().Find("PointCollector")) label.SetParent(collector, true);
  label.SetName("anim" + std::to_string(Rng().Range(kGreenNameMin, kGreenNameMaxExclusive)));
  // Starts at zero size and fully transparent, so nothing shows until the tweens below grow it and
  // fade it in.
  label.SetLocalScale({0, 0});
  if (!label.text) label.text.emplace();
  label.text->color = kGreen.WithAlpha(0);
  SetText(&label, "+" + std::to_string(score));
  // The label can be destroyed during a wait, so it is held by a reference that is checked again
  // before use.
  const engine::NodeRef floating(&label);
  co_await engine::Wait{kGreenStartSeconds};

  if (floating) {
    // The target is absolute and uses the score label's current height: at y 2 the floating label
    // ends at 2.5, even if the score has moved since the label was created.
    Tw().MoveY(*floating.get(), (anchor ? anchor->WorldPosition().y : at.y) + kGreenRise, kGreenRiseSeconds);
    Tw().Scale(*floating.get(), kGreenScale, kGreenGrowSeconds);
    Tw().FadeText(*floating.get(), 1.f, kGreenFadeSeconds);
  }
  // The tweens are not awaited, so this wait runs alongside them. It must last at least as long as
  // the longest one, or the label disappears in mid-animation.
  co_await engine::Wait{kGreenLingerSeconds};
  Scene().Destroy(floating.get());
}

// The two scalings run one after the other, so a bounce takes twice kBounceSeconds. It ends at
// scale 1 whatever the label had before, so score labels are expected to rest at that size.
void ScoreManager::Bounce(engine::Node* label) {
  if (!label) return;
  engine::Sequence& bounce = Tw().MakeSequence();
  bounce.Append(Tw().Scale(*label, kBounceScale, kBounceSeconds));
  bounce.Append(Tw().Scale(*label, 1.f, kBounceSeconds));
}

}  // namespace game
