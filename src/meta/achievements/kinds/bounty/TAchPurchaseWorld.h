/*
 * Pairs an asset holding the target world with a completer that waits for the change to it. The
 * completer derives from MomentCompleter, so it has no partial progress to measure.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Event.h"

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Reach one bounty world (by buying it or any other way).
class TAchPurchaseWorld : public TuskvaleAchievementAssetBase {
public:
    // Compared with the new world of each change, and also used to look up the name for the
    // description.
    int32_t WorldToPurchase = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("WorldToPurchase", WorldToPurchase);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchPurchaseWorldCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchPurchaseWorldCompleter(TAchPurchaseWorld& asset)
        : achievementkinds::MomentCompleter(asset), ach(asset) {}
    // Refers to the asset that made the completer, so the asset must live longer.
    TAchPurchaseWorld& ach;
    void Setup() override;
    void OnDestroy() override;
    void HandleWorldChange(int32_t old, int32_t now);

private:
    // Kept from Setup so that OnDestroy can remove this handler.
    engine::Subscription subscription_;
};
