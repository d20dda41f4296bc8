#pragma once
// How long everything takes: every wait and every animation of the game, in seconds, in one table.
// The whole game runs at one speed factor: every entry is its time at normal speed divided by it, so
// a factor of 2 plays twice as fast. At 1 each entry is exactly the time written here, which the
// recorded traces of whole matches depend on.

namespace game {

inline constexpr double kSpeedFactor = 1;

// A time at normal speed, at a speed factor; float stays float so that sums come out as before.
template <class T>
constexpr T AtSpeed(T seconds, double factor = kSpeedFactor) {
  return static_cast<T>(seconds / factor);
}

struct Durations {
  // Opening a turn: the countdown, the throw lock and the bot's watchdog.
  struct Turn {
    // The previous throw settles this long before the next turn opens.
    double turnOpen = AtSpeed(0.3);
    // A throw is allowed this long after the turn opened.
    double protection = AtSpeed(0.3);
    // How often a side's countdown looks whether the turn has passed.
    double turnPoll = AtSpeed(0.1);
    // The watchdog over a stalled bot: its step, its whole watch, and the stall that forces a throw.
    double watchStep = AtSpeed(0.25);
    double watch = AtSpeed(20.0);
    double stall = AtSpeed(15.0);
    float indicatorFade = AtSpeed(0.25f);
  } turn;
  // The throw queue.
  struct Queue {
    // Queued throws leave the queue at least this far apart.
    double queueGap = AtSpeed(0.2);
  } queue;
  // A thrown card's flight to the middle.
  struct Flight {
    // Durations of the throw flight.
    float flight = AtSpeed(0.27f);
    float flightGrow = AtSpeed(0.14f);
    float flightShrink = AtSpeed(0.13f);
  } flight;
  // A capture: the pile resting, flying to its taker, and the locks released after it.
  struct Capture {
    // The thrown card stays visible on the pile for a moment before the pile flies.
    double pileRest = AtSpeed(0.3);
    float pileFly = AtSpeed(0.3f);
    float pileUnturn = AtSpeed(0.2f);
    // The stack bounces once the pile has arrived.
    double stackBounceDelay = AtSpeed(0.3);
    float stackBounce = AtSpeed(0.1f);
    // Touches and the bot stay held back this long after the new-hand test or the pile's flight.
    double takenRelease = AtSpeed(0.3);
    double animRelease = AtSpeed(0.3);
  } capture;
  // The score counters and the floating "+N".
  struct Score {
    float bounce = AtSpeed(0.1f);
    // The taken-card counters go back to 0 a moment after the bonus.
    double takenCountReset = AtSpeed(0.5);
    // The floating "+N": it appears, rises above its score, grows and fades in, then goes.
    double greenAppear = AtSpeed(0.1);
    double greenStart = AtSpeed(0.2);
    float greenRise = AtSpeed(0.6f);
    float greenGrow = AtSpeed(0.4f);
    float greenFade = AtSpeed(0.3f);
    double greenLinger = AtSpeed(0.8);
  } score;
  // A used-up deal.
  struct Match {
    // A used-up deal waits this long before its final pile is handed over.
    double deckEnd = AtSpeed(0.6);
  } match;
  // The deck-end popup.
  struct DeckEnd {
    // The popup opens a moment after the deal's last pile has been handed over.
    double popupOpenDelay = AtSpeed(0.4);
  } deckEnd;
  // Laying out hands, the middle and the deck counter.
  struct Layout {
    // The first throw of new hands may come this long after the last card reached its place.
    double protection = AtSpeed(0.2);
    float move = AtSpeed(0.17f);
    float countStep = AtSpeed(0.15f);
    // The deck counter's plate shrinks away in this time once the deck is dealt.
    float plateLeave = AtSpeed(0.2f);
  } layout;
  // The three face-down cards shown to their taker.
  struct ThreeCards {
    float overlay = AtSpeed(0.2f);
    // The reveal waits for the captured pile to start on its way.
    double revealDelay = AtSpeed(0.3);
  } threeCards;
  // The pişti badge.
  struct Pisti {
    float badgeFadeIn = AtSpeed(0.15f);
    float badgeLand = AtSpeed(0.2f);
    float badgeOvershoot = AtSpeed(0.15f);
    double badgeShow = AtSpeed(0.6);
    float badgeFly = AtSpeed(0.25f);
    float badgeFadeOut = AtSpeed(0.4f);
    double badgeLeave = AtSpeed(0.5);
    float pulse = AtSpeed(0.1f);
  } pisti;
  // The result popup and the recording of a decided match.
  struct Result {
    // The result is stored as its popup opens, this long after the match is decided.
    double recordDelay = AtSpeed(0.2);
    // The win title waits for the popup to settle before its pieces pop up.
    float winTitleWait = AtSpeed(1.f);
    // The popup opens a moment after the match is decided.
    double openDelay = AtSpeed(0.2);
  } result;
  // The win celebration: title, fireworks, bursts.
  struct Celebration {
    double titleStep = AtSpeed(0.3);
    float bounce = AtSpeed(0.2f);
    // The fireworks go off one after the other once the popup has begun to open.
    double firstFirework = AtSpeed(0.45);
    double nextFirework = AtSpeed(0.25);
    float fireworkOpen = AtSpeed(0.4f);
    // Each burst turns by one degree per step, for ever, the two in opposite directions.
    float burstAStep = AtSpeed(0.05f);
    float burstBStep = AtSpeed(0.07f);
  } celebration;
  // Every popup.
  struct Popup {
    // A closing popup is hidden once it has shrunk away.
    double hideDelay = AtSpeed(0.4);
  } popup;
  // The lobby's level bar.
  struct Level {
    float fill = AtSpeed(0.2f);
    double checkDelay = AtSpeed(0.2);
  } level;
  // The lobby: the win streak, the play button.
  struct Lobby {
    double streakDelay = AtSpeed(0.3);
    float streakFade = AtSpeed(0.15f);
    float streakShrink = AtSpeed(0.25f);
    float streakSettle = AtSpeed(0.15f);
    float burstStep = AtSpeed(0.05f);
    float tapPulse = AtSpeed(0.4f);
    double poll = AtSpeed(0.2);
  } lobby;
  // The splash screen.
  struct Splash {
    double landing = AtSpeed(2.0);
  } splash;
  // The review prompt.
  struct Review {
    // The prompt waits a moment after the win popup opens.
    double reviewDelay = AtSpeed(0.5);
  } review;
  // The tutorial's table and script.
  struct Tutorial {
    float move = AtSpeed(0.2f);
    double countStep = AtSpeed(0.2);
    // The bot answers a throw after this pause, and waits longer when it leads a fresh hand pair, which is
    // being dealt meanwhile.
    double botPause = AtSpeed(0.6);
    double botLead = AtSpeed(1.0);
    double botFollow = AtSpeed(0.2);
    float indicatorFade = AtSpeed(0.3f);
    double release = AtSpeed(0.2);
    // The title's pieces start popping up this soon after the popup opens.
    float titleWait = AtSpeed(0.2f);
    // A used-up deal waits this long before its final pile is handed over.
    double deckEnd = AtSpeed(0.3);
    float buttonGrow = AtSpeed(0.2f);
    float deckEndCard = AtSpeed(0.4f);
    // The scoring cards of the points panel slide in one after the other.
    float pointCard = AtSpeed(0.2f);
    float grow = AtSpeed(0.4f);
    float caption = AtSpeed(0.3f);
    float pulse = AtSpeed(0.6f);
    float arrowBob = AtSpeed(0.8f);
    float handMove = AtSpeed(0.2f);
    // The sample cards of the first panel spread out quickly, those of the next two more calmly.
    double deckWaveWait = AtSpeed(0.05);
    double handWaveWait = AtSpeed(0.2);
    float waveMove = AtSpeed(0.4f);
    float waveTurn = AtSpeed(0.3f);
  } tutorial;
};

inline constexpr Durations kDurations{};

}  // namespace game
