/*
 * Declares the XP-claiming achievement: an asset with the goal and two texts, and a completer
 * bound to it. The completer follows the claim statistic's event; each event starts a completion
 * attempt, and progress is measured from the loaded record.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/statistics/PlayerStatisticCompleter.h"

// Claim XP a number of times.
class TAchClaimHunterXP : public TuskvaleAchievementAssetBase {
public:
    int32_t amount = 0;
    std::string singleTextId = "achievements.single_claim_xp.description";
    std::string multiTextId = "achievements.multi_claim_xp.description";

    // The single text for one claim, else the plural one.
    const std::string& TextId() const { return amount == 1 ? singleTextId : multiTextId; }
    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("singleTextId", singleTextId);
        v("multiTextId", multiTextId);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchClaimHunterXPCompleter : public achievementkinds::PlayerStatisticCompleter {
public:
    explicit TAchClaimHunterXPCompleter(TAchClaimHunterXP& asset)
        : PlayerStatisticCompleter(asset), ach(asset) {}
    TAchClaimHunterXP& ach;
    // Setup just subscribes and measures nothing itself, so claims already recorded count when
    // progress is next calculated.
    void Setup() override { Follow(Statistics().OnXPClaimedTimesChange); }

protected:
    float Measure(const PlayerDataSaveData_v1& r) override;
};
