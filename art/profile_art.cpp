/*
 * Runs the five profile art registrations in turn against one shared catalog.
 */
#include "art/profile_art.h"

namespace art {

void AddProfileArt(Catalog& catalog) {
  profile::AddAvatarArt(catalog);
  profile::AddBoardThemeArt(catalog);
  profile::AddSettingIconArt(catalog);
  profile::AddModeIconArt(catalog);
  profile::AddSettingButtonArt(catalog);
}

}  // namespace art
