#pragma once
#include "content/ui/MenuTemplates.h"

// The shops' templates: the bodies of the section menus (skills, weapons, gems store, skins), the
// pieces over them (the purchase dialog, the notice, the store's catalogue), the balances badge and the
// skins' pictures.
namespace content::shops {

using content::menus::kBalanceBadges;
using content::menus::kSectionBodyPrefix;
using content::menus::kShopOverlays;

void RegisterShopContent();
void RegisterSkillsScreen();
void RegisterStoreScreen();
void RegisterSkinShop();
void RegisterWeaponShop();
void RegisterSkinThumbnails();

}  // namespace content::shops
