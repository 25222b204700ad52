/*
 * Declares the play-time achievement and its completer, which on each play-time event tries to
 * complete against the total stored in the statistics record.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Play for a number of seconds (described in whole hours).
class TAchPlayTime : public TuskvaleAchievementAssetBase {
public:
    // Whole seconds in an integer, which the hour division in ContentText relies on; use multiples
    // of 3600 for a text that matches the goal exactly.
    int32_t seconds = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchPlayTimeCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchPlayTimeCompleter(TAchPlayTime& asset) : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchPlayTime& ach;
    void Setup() override { Follow(Statistics().OnPlayTimeChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
