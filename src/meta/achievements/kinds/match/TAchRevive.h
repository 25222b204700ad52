/*
 * Pairs an asset holding the required number of revives with a completer that reacts to the
 * reported count. The number also selects the wording of the description.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Be revived a number of times in one match.
class TAchRevive : public TuskvaleAchievementAssetBase {
public:
    int32_t amount = 1;
    std::string singleId = "achievements.single_revive.description";
    std::string multiId = "achievements.multiple_revive.description";
    // An amount of 1 selects the single text and any other value the multiple one. The result
    // refers to a member, so it is valid only as long as the asset.
    const std::string& TextId() const { return amount == 1 ? singleId : multiId; }

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("singleId", singleId);
        v("multiId", multiId);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchReviveCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchReviveCompleter(TAchRevive& asset) : achievementkinds::MomentCompleter(asset), ach(asset) {}
    // The amount is read through this reference at each revive, so the asset must stay alive.
    TAchRevive& ach;
    void Setup() override;
};
