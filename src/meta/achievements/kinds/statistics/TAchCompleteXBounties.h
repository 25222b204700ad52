/*
 * Declares the bounty-count achievement and its completer, which follows the completed-bounties
 * event and measures the total in the statistics record.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Complete a number of bounties.
class TAchCompleteXBounties : public TuskvaleAchievementAssetBase {
public:
    int32_t Amount = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        // The key is spelled with a capital A like the member, and data using this name must match
        // that spelling.
        v("Amount", Amount);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchCompleteXBountiesCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchCompleteXBountiesCompleter(TAchCompleteXBounties& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    // Refers to the asset itself, which has to stay alive as long as the completer.
    TAchCompleteXBounties& ach;
    void Setup() override { Follow(Statistics().OnCompletedBountiesChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
