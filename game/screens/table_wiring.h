#pragma once
// The wiring that the Game and the Tutorial screens share: the table's nodes handed to the
// controllers that both tables use in the same way.

#include "engine/screen.h"
#include "game/core/context.h"
#include "game/match/capture_flow.h"
#include "game/screens/game_screen_parts.h"
#include "game/table/table_layout.h"

namespace game::game_screen {

// Adds the scoring with its counters.
void AddScore(engine::Screen& screen, GameContext& context, const TableNodes& t);
// Adds the three-card viewer and the pişti effect.
void AddCaptureEffects(engine::Screen& screen, GameContext& context, const TableNodes& t, const ThreeCardOverlayNodes& o);
// The stacks a table's captures fly to.
void WireTakenStacks(CaptureFlow& logic, const TableNodes& t);
// The anchors of a table's hands, middle and deck; the middle it lays is booked by the screen's scoring.
void WireLayout(engine::Screen& screen, TableLayout& layout, const TableNodes& t);

// The turn indicators of either table's countdown.
template <class CountDown>
void WireIndicators(CountDown& countDown, const TableNodes& t) {
  countDown.playerIndicatorOut = t.playerIndicatorOut;
  countDown.playerIndicatorIn = t.playerIndicatorIn;
  countDown.opponentIndicatorOut = t.opponentIndicatorOut;
  countDown.opponentIndicatorIn = t.opponentIndicatorIn;
}

}  // namespace game::game_screen
