#pragma once
// The families of screen pictures; AddSceneArt registers them all.

#include <functional>

#include "art/catalog.h"

namespace art::scene {

void AddBackgrounds(Catalog& catalog);   // felt table, splash
void AddLogo(Catalog& catalog);          // wordmark and the burst behind it
void AddButtons(Catalog& catalog);       // glossy buttons and the white icon glyphs
void AddPanels(Catalog& catalog);        // popups, ribbon, option tiles, fields, avatar frames
void AddLobby(Catalog& catalog);         // top bar, stat plates, level badges and bars
void AddTable(Catalog& catalog);         // turn rings, deck edges, score plates, the pişti badge
void AddCelebration(Catalog& catalog);   // crowns, trumpets, bursts, fireworks
void AddTutorial(Catalog& catalog);      // hand, arrow, caption box, instruction pictures
void AddHouseAds(Catalog& catalog);      // our own banner and full-screen ad
void AddFocusRing(Catalog& catalog);     // the keyboard's ring around a card of the hand
void AddStats(Catalog& catalog);         // the Statistics popup's icon, rows and charts

// Paints a glyph (drawn by `shape` in any opaque colour) in white with a soft dark shadow under it,
// as the icons on round buttons are.
void PaintGlyph(cairo_t* cr, double h, const std::function<void(cairo_t*)>& shape);

}  // namespace art::scene
