/*
 * Declares the fame reward, which carries a single amount used both for the payout and for the
 * text shown.
 */
#pragma once
#include <cstdint>

#include "meta/achievements/rewards/TuskvaleRewardBase.h"

// Adds fame points.
class TuskvaleRewardFamePoints : public TuskvaleRewardBase {
public:
    explicit TuskvaleRewardFamePoints(int64_t amount) : amount(amount) {}
    int64_t amount;

    void ClaimReward(Done callback, Error onError) override;
    std::string Thumbnail() const override;
    engine::Color Color() const override;
    std::string NameId() const override;
};
