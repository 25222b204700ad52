/*
 * Pairs an asset, which names the world and supplies the description, with the completer that
 * measures it. CreateCompleter hands the asset itself to the completer, which reads the world from
 * it at each measurement.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Event.h"

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Complete every bounty of one world.
class TAchCompleteWorld : public TuskvaleAchievementAssetBase {
public:
    // An index the catalogue does not hold leaves the name in the description empty and the
    // progress at 0.
    int32_t WorldToComplete = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("WorldToComplete", WorldToComplete);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchCompleteWorldCompleter : public TuskvaleAchievementCompleter {
public:
    explicit TAchCompleteWorldCompleter(TAchCompleteWorld& asset)
        : TuskvaleAchievementCompleter(asset), ach(asset) {}
    // Held by reference, so the asset must outlive its completer.
    TAchCompleteWorld& ach;
    void Setup() override;
    void OnDestroy() override;
    void CalculateProgress(ProgressCallback callback, Error error) override;
    void HandleBountyCompleted(int32_t world, int32_t index);

private:
    // Filled by Setup and needed by OnDestroy to remove the same handler.
    engine::Subscription subscription_;
};
