/*
 * Pairs an asset that has no settings of its own with a completer for a single moment. The
 * condition is fixed in the completer's code, so the asset adds only the description.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Win a bounty match without losing any health.
class TAchFlawlessVictory : public TuskvaleAchievementAssetBase {
public:
    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchFlawlessVictoryCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchFlawlessVictoryCompleter(TAchFlawlessVictory& asset)
        : achievementkinds::MomentCompleter(asset), ach(asset) {}
    TAchFlawlessVictory& ach;
    void Setup() override;
    // Runs for each setup event, attaching to whichever match is current then.
    void HandleSetup();
};
