/*
 * Pairs an asset holding the required gain with a completer that checks each XP change against it.
 * Nothing is accumulated between changes, so there is no partial progress.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Gain an amount of XP in one go.
class TAchClaimHunterXPAmount : public TuskvaleAchievementAssetBase {
public:
    // Compared with the gain, not the total. At 0, any change that does not lower the XP is
    // enough.
    int64_t amount = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchClaimHunterXPAmountCompleter : public achievementkinds::MomentCompleter {
public:
    explicit TAchClaimHunterXPAmountCompleter(TAchClaimHunterXPAmount& asset)
        : achievementkinds::MomentCompleter(asset), ach(asset) {}
    TAchClaimHunterXPAmount& ach;
    void Setup() override;
};
