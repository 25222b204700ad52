#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/skills/StatLevels.h"

// One skill of the tree: a chain of stat levels of one kind. Records store a skill by its numeric id,
// a fixed hash of its text id that must never change.
class SkillContainerAssetBase : public engine::DataAsset {
public:
    std::string id;
    int32_t TierIndex = 0;

    const std::string& NameId() const { return id; }
    // Hashed on first use.
    int32_t Id() const;
    void SetId(std::string newId);

    virtual const std::vector<std::shared_ptr<StatLevelBase>>& LevelsBase() const = 0;

    // Sets the tier and links every level to its neighbours.
    void Initialize(int32_t tierIndex);

    // The 32-bit hash (FNV-1a) of a skill's text id, read as signed.
    static int32_t HashId(const std::string& text);

    template <class V>
    void Fields(V& v) {
        v("id", id);
        DataAsset::Fields(v);
    }

private:
    mutable int32_t numericId_ = -1;
    mutable bool hashed_ = false;
};

// A skill whose levels are all of kind T.
template <class T>
class SkillContainerWithGenericsAsset : public SkillContainerAssetBase {
public:
    std::vector<std::shared_ptr<T>> skills;

    const std::vector<std::shared_ptr<StatLevelBase>>& LevelsBase() const override {
        if (!levelsBuilt_) {
            levels_.assign(skills.begin(), skills.end());
            levelsBuilt_ = true;
        }
        return levels_;
    }

    // A copy of the asset gets levels of its own, so that linking them leaves the original's alone.
    SkillContainerWithGenericsAsset() = default;
    SkillContainerWithGenericsAsset(const SkillContainerWithGenericsAsset& other)
        : SkillContainerAssetBase(other) {
        for (const auto& level : other.skills)
            skills.push_back(std::make_shared<T>(*level));
    }

    template <class V>
    void Fields(V& v) {
        v("skills", skills);
        SkillContainerAssetBase::Fields(v);
    }

private:
    mutable std::vector<std::shared_ptr<StatLevelBase>> levels_;
    mutable bool levelsBuilt_ = false;
};

class DamageSkillContainerAsset : public SkillContainerWithGenericsAsset<DamageStatLevel> {};
class HealthSkillContainerAsset : public SkillContainerWithGenericsAsset<HealthStatLevel> {};
class BulletSpeedSkillContainerAsset : public SkillContainerWithGenericsAsset<BulletSpeedStatLevel> {};
class MovementSpeedContainerAsset : public SkillContainerWithGenericsAsset<MovementSpeedStatLevel> {};
class ReloadTimeContainerAsset : public SkillContainerWithGenericsAsset<ReloadTimeStatLevel> {};
