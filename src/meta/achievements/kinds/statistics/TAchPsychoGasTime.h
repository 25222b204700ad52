/*
 * Declares the achievement for time spent in the boss's gas: the asset carries the goal, and the
 * completer follows the gas-time event and measures the recorded total.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Spend seconds inside the Zevide Zerizuviv boss's gas (described in whole minutes).
class TAchPsychoGasTime : public TuskvaleAchievementAssetBase {
public:
    // Zero until set, for instance by a visitor through Fields; 300 stands for 5 minutes.
    float seconds = 0.0f;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchPsychoGasTimeCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchPsychoGasTimeCompleter(TAchPsychoGasTime& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    // Not owned here; Measure reads the goal through it at each calculation.
    TAchPsychoGasTime& ach;
    void Setup() override { Follow(Statistics().OnPsychoGasTimeChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
