#pragma once
#include <cstdint>
#include <string>

#include "meta/achievements/framework/AchievementAssetBase.h"

// The game's achievement: named "achievements." + id, and tied to a bounty world when it is about one
// (the achievements list shows the current world's first).
class TuskvaleAchievementAssetBase : public Quillmoss::Backend::Achievements::AchievementAssetBase {
public:
    int32_t specificWorld = -1;  // -1: no particular world

    std::string NameId() const override { return "achievements." + id; }

    template <class V>
    void Fields(V& v) {
        v("specificWorld", specificWorld);
        AchievementAssetBase::Fields(v);
    }
};
