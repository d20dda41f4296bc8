/*
 * Fills the catalog by calling the registration function of one scene group after another, then
 * adds the app icon, whose painter takes a single size because the picture is square.
 */
#include "art/app_icon.h"
#include "art/catalog.h"
#include "art/scene_parts.h"

namespace art {

void AddSceneArt(Catalog& catalog) {
  scene::AddBackgrounds(catalog);
  scene::AddLogo(catalog);
  scene::AddButtons(catalog);
  scene::AddPanels(catalog);
  scene::AddLobby(catalog);
  scene::AddTable(catalog);
  scene::AddCelebration(catalog);
  scene::AddTutorial(catalog);
  scene::AddHouseAds(catalog);
  scene::AddFocusRing(catalog);
  scene::AddStats(catalog);
  catalog.Add("UI/AppIcon", {512, 512}, [](cairo_t* cr, double w, double) { PaintAppIcon(cr, w); });
}

}  // namespace art
