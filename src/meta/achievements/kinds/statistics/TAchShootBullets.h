/*
 * Declares the bullet-count achievement and its completer, which tries to complete whenever the
 * bullets-shot statistic reports a change.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Shoot a number of bullets in won bounty matches.
class TAchShootBullets : public TuskvaleAchievementAssetBase {
public:
    // The goal for the recorded total, not for a single match.
    int32_t amount = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchShootBulletsCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchShootBulletsCompleter(TAchShootBullets& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    // Bound once in the constructor and impossible to rebind, so each completer serves one asset
    // for its whole life.
    TAchShootBullets& ach;
    void Setup() override { Follow(Statistics().OnBulletsShotChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
