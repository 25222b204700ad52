/*
 * Declares the achievement for time spent in Dracula's lights, with the goal in seconds on the
 * asset and a completer that compares it with the recorded time.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Spend seconds inside the Dracula boss's lights (described in whole minutes).
class TAchDraculaLights : public TuskvaleAchievementAssetBase {
public:
    // Kept in seconds, so a goal of 10 minutes is written as 600.
    float seconds = 0.0f;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchDraculaLightsCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchDraculaLightsCompleter(TAchDraculaLights& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchDraculaLights& ach;
    // The event is named after gas, while Measure reads timeInsideDraculaLights from the record.
    void Setup() override { Follow(Statistics().OnDraculaGasTimeChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
