/*
 * Stores a measured fraction in the asset before announcing it, so a listener that reads the asset
 * finds the new value.
 */
#include "meta/achievements/TuskvaleAchievementCompleter.h"

#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "meta/achievements/framework/AchievementAssetBase.h"

Quillmoss::Backend::Achievements::AchievementManagerBase& TuskvaleAchievementCompleter::Manager() {
    return TuskvaleAchivementsManager::Instance();
}

float TuskvaleAchievementCompleter::UpdateProgress(float progress) {
    achievement.SetProgress(progress);
    Manager().OnProgressUpdated.Invoke(achievement.id, progress);
    return progress;
}
