/*
 * Works out a level's lock state from the registry's progress and its scene name from the loader
 * description.
 */
#include "match/levels/LevelInfo.h"

#include <algorithm>

#include "match/levels/LevelManagerInfo.h"

bool LevelInfo::IsUnlocked() const {
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    // Without a registry even the first level counts as locked.
    if (!registry) return false;
    const auto& completed = registry->CompletedLevels();
    if (std::find(completed.begin(), completed.end(), id) != completed.end()) return true;
    return registry->CurrentLevelToComplete().get() == this;
}

std::string LevelInfo::SceneId() const {
    return loader ? loader->SceneName() : std::string();
}
