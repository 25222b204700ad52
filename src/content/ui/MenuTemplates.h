#pragma once

// The menu scene's templates: the main menu with its sections and bars, the settings window and the
// account window, all under one canvas.
namespace content::menus {

inline constexpr const char* kMenuSceneTemplate = "Menu Scene";
inline constexpr const char* kSettingsTemplate = "Settings Window";
// The story and survival start menus with their selector; the match's HUD holds them.
inline constexpr const char* kStartMenusTemplate = "Start Menus";
inline constexpr const char* kMainMenu = "main";
inline constexpr const char* kSettingsMenu = "settings";
inline constexpr const char* kAccountMenu = "account";
// The section menus' ids, as the navigator knows them.
inline constexpr const char* kSections[] = {"map",   "weapons",    "character", "shop",
                                            "skins", "collection", "survival"};

// Templates the shops register: a section's body ("Section Body " + its id), what lies over every
// section, and the balances of the top bar.
inline constexpr const char* kSectionBodyPrefix = "Section Body ";
inline constexpr const char* kShopOverlays = "Shop Overlays";
inline constexpr const char* kBalanceBadges = "Balance Badges";

void RegisterSettingsTemplate();
void RegisterStartMenusTemplate();
void RegisterMenuTemplates();

}  // namespace content::menus
