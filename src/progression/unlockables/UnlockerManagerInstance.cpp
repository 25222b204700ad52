/*
 * Turns the playing level's list of unlockable paths into handlers on the match's completion
 * event, once, at the first tick. Each path is loaded, passed over if already unlocked, and
 * otherwise given an unlocker that waits for the result. Without a level or a match, nothing is
 * subscribed.
 */
#include "progression/unlockables/UnlockerManagerInstance.h"

#include <string>

#include <fmt/format.h>

#include "match/levels/LevelInfo.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace Unlockables {

void UnlockerManagerInstance::OnFirstTick() {
    LevelManagerInfo* levels = LevelManagerInfo::Instance();
    const auto level = levels ? levels->PlayingLevel() : nullptr;
    GameManagerBase* match = GameManagerBase::InstanceBase();
    if (!level || !match) return;
    for (const std::string& path : level->unlockables) {
        std::shared_ptr<UnlockableInfoBase> unlockable;
        try {
            unlockable = engine::AssetDatabase::Load<UnlockableInfoBase>(path);
        } catch (const engine::AssetError& e) {
            engine::Log::Error(fmt::format("The level's unlockable '{}' cannot be used: {}", path, e.what()));
            // One bad path does not keep the level's other unlockables from working.
            continue;
        }
        if (unlockable->IsUnlocked()) continue;
        // Shared because the handler captures it: the capture keeps the unlocker alive and leaves
        // the lambda copyable.
        std::shared_ptr<UnlockerBase> made = unlockable->CreateUnlocker();
        match->OnComplete.Subscribe(*this, [made](bool won) {
            if (won) made->Unlock();
        });
    }
}

}  // namespace Unlockables
