#pragma once

namespace content {

// The bounty world map as the editor would have placed it: the map section's strip of world cards, the
// badge on the map buttons, each world's menu art and the arenas of the worlds that have their own.
void RegisterWorldMapContent();
void RegisterWorldMapTemplates();
void RegisterWorldArtTemplates();

inline constexpr const char* kWorldCardTemplate = "Bounty World Card";
inline constexpr const char* kMapPurchaseBadge = "Map Purchase Badge";
// The menu's background art with its cover; the menu scene holds one.
inline constexpr const char* kWorldArtTemplate = "World Art";

}  // namespace content
