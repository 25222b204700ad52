/*
 * Gives a skill its numeric id, hashed from the text id and cached, and links its levels in a
 * chain through Initialize.
 */
#include "progression/skills/SkillContainerAssetBase.h"

#include <utility>

int32_t SkillContainerAssetBase::HashId(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t SkillContainerAssetBase::Id() const {
    if (!hashed_) {
        numericId_ = HashId(id);
        hashed_ = true;
    }
    return numericId_;
}

void SkillContainerAssetBase::SetId(std::string newId) {
    id = std::move(newId);
    // Makes the next Id() hash the new text rather than return the old number.
    hashed_ = false;
}

void SkillContainerAssetBase::Initialize(int32_t tierIndex) {
    TierIndex = tierIndex;
    const auto& levels = LevelsBase();
    for (size_t j = 0; j < levels.size(); ++j) {
        // The first level gets no previous one and the last no next one.
        levels[j]->Init(static_cast<int32_t>(j), Id(), j > 0 ? levels[j - 1] : nullptr,
                        j + 1 < levels.size() ? levels[j + 1] : nullptr);
    }
}
