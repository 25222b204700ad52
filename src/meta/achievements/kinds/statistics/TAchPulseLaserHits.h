/*
 * Declares the shield-hit achievement: an asset with the wanted number of hits and a completer
 * that follows the matching statistic.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Hit the Pulse boss's shield a number of times.
class TAchPulseLaserHits : public TuskvaleAchievementAssetBase {
public:
    // The same number fills the description and serves as the goal, so text and progress cannot
    // drift apart.
    int32_t amount = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchPulseShieldHitsCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchPulseShieldHitsCompleter(TAchPulseLaserHits& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchPulseLaserHits& ach;
    // The event's values are ignored; the count comes from the record loaded afterwards.
    void Setup() override { Follow(Statistics().OnPulseShieldHitChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
