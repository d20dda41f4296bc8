#pragma once
// The recipe behind each clip of the sound book, grouped by theme across the sounds_*.cpp files.

#include "engine/clip.h"

namespace art::recipes {

// Cards and the table (sounds_table.cpp).
engine::Clip ThrowingCard();
engine::Clip CardLanded();
engine::Clip WheelTick();
engine::Clip Tilt();

// Coins (sounds_coins.cpp).
engine::Clip CoinSolo();
engine::Clip CoinsThrown();
engine::Clip CoinsGathering();

// Tunes: chimes, fanfares and flourishes (sounds_music.cpp).
engine::Clip PistiChime();
engine::Clip WinFanfare();
engine::Clip TaDa();

// Crowd and bangs (sounds_effects.cpp).
engine::Clip Applause();
engine::Clip Explosion();

}  // namespace art::recipes
