/*
 * Pairs the weapon-upgrade achievement asset with the completer that watches for it. The asset
 * holds the wanted level and three text ids, from which TextId picks by level; the completer reads
 * the level back from the asset on each container change.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Upgrade any weapon line to a level (-1: its last).
class TAchUpgradeWeapon : public TuskvaleAchievementAssetBase {
public:
    int32_t level = 1;  // -1: the last level
    std::string maxTextId = "achievements.max_upgrade_weapon.description";
    std::string singleTextId = "achievements.single_upgrade_weapon.description";
    std::string toLevelTextId = "achievements.multiple_upgrade_weapon.description";
    const std::string& TextId() const {
        return achievementkinds::LevelTextId(level, singleTextId, maxTextId, toLevelTextId);
    }

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    // The visitor gets each member by reference under a fixed name, so it can read or write them;
    // the base's fields come last.
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("maxTextId", maxTextId);
        v("singleTextId", singleTextId);
        v("toLevelTextId", toLevelTextId);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchUpgradeWeaponCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchUpgradeWeaponCompleter(TAchUpgradeWeapon& asset)
        : achievementkinds::MomentCompleter(asset), ach(asset) {}
    // A reference and not a copy, so the asset must outlive the completer.
    TAchUpgradeWeapon& ach;
    void Setup() override;
    void HandleContainerChange(const std::string& containerId, int32_t levelIndex);
};
