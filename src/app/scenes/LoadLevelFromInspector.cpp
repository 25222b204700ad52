/*
 * Passes a level to the registry after two checks. The registry is checked first, so with both
 * missing just that warning is logged.
 */
#include "app/scenes/LoadLevelFromInspector.h"

#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Log.h"

void LoadLevelFromInspector::Load(const std::shared_ptr<LevelInfo>& level) {
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    if (!registry) {
        engine::Log::Warning("No level opens: the game data names no level registry");
        return;
    }
    if (!level) {
        engine::Log::Warning("No level opens: none was given");
        return;
    }
    registry->LoadLevel(level);
}
