#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace content {

// The economy's data-asset classes (skins, styles, skin lines, the skins catalogue), the duelist's
// sprite library of body-part variants and the skin templates drawn from it.
void RegisterProgressionContent();

void RegisterSkinTemplates();
// The older stats (health and damage) and their screens: a card per stat and the panel of both.
void RegisterStatsContent();
inline constexpr const char* kHealthStatCard = "Health Stat Card";
inline constexpr const char* kDamageStatCard = "Damage Stat Card";
inline constexpr const char* kStatsPanel = "Older Stats Panel";
// The menus' character sequence (open the character section, buy a stat), started by survival progress.
inline constexpr const char* kStatsTutorial = "Stats Tutorial";
void RegisterStatsTutorial();
// The main menu's XP panel and the claim's confirmation (the main menu's dialog kXPClaimMenu).
inline constexpr const char* kXPInfoPanel = "XP Info Panel";
inline constexpr const char* kIncreaseXPScreen = "Increase XP Screen";
inline constexpr const char* kXPClaimMenu = "main/claim_xp";
void RegisterXPTemplates();

// One look of the duelist's whole body: its label in the sprite library and its colours.
struct SkinVariant {
    const char* label;
    const char* jacket;
    const char* trousers;
    const char* hat;
    const char* skin;
    const char* belt;
    glm::vec2 hatSize;  // the crown
    glm::vec2 brimSize;
};
// "Classic" is the starter duelist; the others are the looks sold in the skin lines.
const std::vector<SkinVariant>& SkinVariants();

}  // namespace content
