/*
 * Describes an achievement for raising a skill to a level, and the completer that waits for that
 * moment. The asset picks its text by the level and makes the completer, which reads the level
 * back at each skill update.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "progression/skills/SkillsManager.h"

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Buy any skill up to a level (-1: its last).
class TAchPurchaseSkillToLevel : public TuskvaleAchievementAssetBase {
public:
    // Counted from 1, so the default is met by a skill's first level.
    int32_t level = 1;  // -1: the last level
    // These three ids start out the same, so the choice between them shows only when the asset's
    // data sets them apart.
    std::string maxTextId = "achievements.max_level_skill.description";
    std::string singleTextId = "achievements.max_level_skill.description";
    std::string toLevelTextId = "achievements.max_level_skill.description";
    // Level 1 takes singleTextId, -1 takes maxTextId, and another value such as 5 takes
    // toLevelTextId.
    const std::string& TextId() const {
        return achievementkinds::LevelTextId(level, singleTextId, maxTextId, toLevelTextId);
    }

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("maxTextId", maxTextId);
        v("singleTextId", singleTextId);
        v("toLevelTextId", toLevelTextId);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchPurchaseSkillToLevelCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchPurchaseSkillToLevelCompleter(TAchPurchaseSkillToLevel& asset)
        : achievementkinds::MomentCompleter(asset), ach(asset) {}
    TAchPurchaseSkillToLevel& ach;
    void Setup() override;
    // A null level is ignored; a null skill matters only when the target is -1.
    void HandleContainerUpdated(const SkillsManager::SkillPtr& skill,
                                const std::shared_ptr<StatLevelBase>& level);
};
