/*
 * Describes an achievement for reaching a fame level, together with the completer that measures
 * it. The asset makes the completer, which reads the target back from it at each measurement.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Reach a fame level.
class TAchFameLevel : public TuskvaleAchievementAssetBase {
public:
    // Left at 0, the target counts as reached at the first measurement.
    int32_t amount = 0;

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchFameLevelCompleter : public TuskvaleAchievementCompleter {
public:
    explicit TAchFameLevelCompleter(TAchFameLevel& asset) : TuskvaleAchievementCompleter(asset), ach(asset) {}
    // The base's achievement under its own type, so that amount can be read.
    TAchFameLevel& ach;
    void Setup() override;
    void CalculateProgress(ProgressCallback callback, Error error) override;
};
