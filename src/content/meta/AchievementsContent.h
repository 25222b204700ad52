#pragma once

namespace content {

// The achievements' data-asset classes (and the achievement screens' templates).
void RegisterAchievementsContent();
// The achievements screen (the body of the section "achievements"), its rows and popups, and the badge.
void RegisterAchievementScreenTemplates();
inline constexpr const char* kAchievementBadge = "Achievement Badge";

}  // namespace content
