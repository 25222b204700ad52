#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/skills/SkillTierAsset.h"

// The skills tree: tiers in order, tier 0 owned from the start.
class SkillTreeAsset : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<SkillTierAsset>> tiers;

    // Links the tiers, their skills and the skills' levels (once, before any record is read).
    void Initialize();
    const SkillTierAsset* GetTier(int32_t index) const;
    std::shared_ptr<SkillContainerAssetBase> GetContainer(int32_t tierIndex, int32_t id) const;
    // None for level -1, an unknown tier or skill, or an index past the skill's last level.
    std::shared_ptr<StatLevelBase> GetLevel(int32_t tierIndex, int32_t id, int32_t levelIndex) const;
    std::shared_ptr<SkillContainerAssetBase> FindContainer(int32_t id) const;

    template <class V>
    void Fields(V& v) {
        v("tiers", tiers);
        DataAsset::Fields(v);
    }
};
