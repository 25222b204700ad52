#pragma once

namespace content {

// The achievements' data-asset classes (and the achievement screens' templates).
void RegisterAchievementsContent();

}  // namespace content
