/*
 * Links the whole tree and answers lookups by tier, skill id and level index. Initialize must run
 * first, as it fills the DB maps that the skill lookups search. A lookup that finds nothing
 * returns null.
 */
#include "progression/skills/SkillTreeAsset.h"

void SkillTreeAsset::Initialize() {
    for (size_t i = 0; i < tiers.size(); ++i) {
        // The neighbours are passed as raw pointers, so they count on tiers keeping those objects
        // alive.
        tiers[i]->Initialize(static_cast<int32_t>(i), i > 0 ? tiers[i - 1].get() : nullptr,
                             i + 1 < tiers.size() ? tiers[i + 1].get() : nullptr);
    }
}

const SkillTierAsset* SkillTreeAsset::GetTier(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= tiers.size()) return nullptr;
    return tiers[index].get();
}

std::shared_ptr<SkillContainerAssetBase> SkillTreeAsset::GetContainer(int32_t tierIndex, int32_t id) const {
    const SkillTierAsset* tier = GetTier(tierIndex);
    if (!tier) return nullptr;
    auto it = tier->DB.find(id);
    return it == tier->DB.end() ? nullptr : it->second;
}

std::shared_ptr<StatLevelBase> SkillTreeAsset::GetLevel(int32_t tierIndex, int32_t id,
                                                        int32_t levelIndex) const {
    auto skill = GetContainer(tierIndex, id);
    if (!skill || levelIndex < 0) return nullptr;
    const auto& levels = skill->LevelsBase();
    return static_cast<size_t>(levelIndex) < levels.size() ? levels[levelIndex] : nullptr;
}

std::shared_ptr<SkillContainerAssetBase> SkillTreeAsset::FindContainer(int32_t id) const {
    // Ids are checked for duplicates only within a tier; if two tiers share one, the earlier
    // tier's skill is returned.
    for (const auto& tier : tiers) {
        auto it = tier->DB.find(id);
        if (it != tier->DB.end()) return it->second;
    }
    return nullptr;
}
