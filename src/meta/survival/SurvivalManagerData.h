#pragma once
#include <cstdint>
#include <string_view>
#include <tuple>

#include "persistence/SaveDataBase.h"

namespace Survival {

// The survival progress of one player: the level being played and the furthest level reached, each as
// (world, section, level index). Stored in the older one-file save "survival2.save" in this member order.
class SurvivalManagerData : public Utilities::Saves::SaveDataBase {
public:
    static constexpr std::string_view TypeName = "Survival.SurvivalManagerData";

    int32_t currentWorldIndex = 0;
    int32_t currentSectionIndex = 0;
    int32_t currentLevelIndex = 0;
    int32_t unlockedWorldIndex = 0;
    int32_t unlockedSectionIndex = 0;
    int32_t unlockedLevelIndex = 0;

    void SetCurrent(int32_t world, int32_t section, int32_t level) {
        currentWorldIndex = world;
        currentSectionIndex = section;
        currentLevelIndex = level;
    }
    // The unlocked level only moves forward (world first, then section, then level).
    void Unlock(int32_t world, int32_t section, int32_t level) {
        if (std::tie(world, section, level) <=
            std::tie(unlockedWorldIndex, unlockedSectionIndex, unlockedLevelIndex))
            return;
        unlockedWorldIndex = world;
        unlockedSectionIndex = section;
        unlockedLevelIndex = level;
    }

    template <class V>
    void Fields(V& v) {
        v("currentWorldIndex", currentWorldIndex);
        v("currentSectionIndex", currentSectionIndex);
        v("currentLevelIndex", currentLevelIndex);
        v("unlockedWorldIndex", unlockedWorldIndex);
        v("unlockedSectionIndex", unlockedSectionIndex);
        v("unlockedLevelIndex", unlockedLevelIndex);
        SaveDataBase::Fields(v);
    }
};

}  // namespace Survival
