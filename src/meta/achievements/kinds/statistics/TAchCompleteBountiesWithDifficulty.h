/*
 * Declares the achievement for a number of bounties at one difficulty, as an asset with two
 * numbers and a completer that measures them against the statistics. The description needs both
 * numbers, which is why ContentText builds on TextFirstPass.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Complete a number of bounties of one difficulty.
class TAchCompleteBountiesWithDifficulty : public TuskvaleAchievementAssetBase {
public:
    int32_t amountToComplete = 5;
    // Serves both as the number shown in the text and as the key for looking up the count in the
    // record.
    int32_t difficulty = 1;

    // The description with the difficulty in it (the amount goes in second).
    std::string TextFirstPass() const;
    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amountToComplete", amountToComplete);
        v("difficulty", difficulty);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchCompleteBountiesWithDifficultyCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchCompleteBountiesWithDifficultyCompleter(TAchCompleteBountiesWithDifficulty& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchCompleteBountiesWithDifficulty& ach;
    // The event covers the statistic for all difficulties, and Measure picks out the wanted one.
    void Setup() override { Follow(Statistics().OnCompletedBountiesByDifficultyChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
