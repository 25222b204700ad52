/*
 * Declares the achievement for time spent in the rat boss's lasers, with a goal in seconds on the
 * asset and a completer that follows the laser-time event.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Spend seconds inside the rat boss's lasers (described in whole minutes).
class TAchViradozLaserTime : public TuskvaleAchievementAssetBase {
public:
    // A float, so fractions of a second are allowed; they matter to the measure though the text
    // shows whole minutes.
    float seconds = 0.0f;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchViradozLaserTimeCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchViradozLaserTimeCompleter(TAchViradozLaserTime& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchViradozLaserTime& ach;
    void Setup() override { Follow(Statistics().OnViradozLaserTimeChange); }

protected:
    // Called from CalculateProgress once the record has loaded.
    float Measure(const PlayerDataSaveData_v1& r) override;
};
