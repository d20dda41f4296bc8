#pragma once
// The families of pictures AddProfileArt registers, one per file.

#include <cairo.h>

#include <functional>
#include <string>

#include "art/catalog.h"

namespace art::profile {

void AddAvatarArt(Catalog& catalog);         // "Images/Avatars/1" .. "20"
void AddBoardThemeArt(Catalog& catalog);     // "Images/GameThemes/..." rails and player bars
void AddSettingIconArt(Catalog& catalog);    // card styles, backs, backgrounds and boards
void AddModeIconArt(Catalog& catalog);       // game length and play style icons
void AddSettingButtonArt(Catalog& catalog);  // language and sound buttons, level-up lettering

// Registers "Images/BigSetting/Icons/<name>" (160 x 160); `paint` draws over the rounded tile in
// a 160-unit square.
void AddIcon(Catalog& catalog, const std::string& name, std::function<void(cairo_t*)> paint);

}  // namespace art::profile
