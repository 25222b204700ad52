/*
 * A reward that carries a gem amount fixed at construction and answers the claim, icon, colour and
 * name calls of its base.
 */
#pragma once
#include <cstdint>

#include "meta/achievements/rewards/TuskvaleRewardBase.h"

// Adds gems to the gems balance.
class TuskvaleRewardGems : public TuskvaleRewardBase {
public:
    explicit TuskvaleRewardGems(uint64_t amount) : amount(amount) {}
    uint64_t amount;

    void ClaimReward(Done callback, Error onError) override;
    std::string Thumbnail() const override;
    engine::Color Color() const override;
    std::string NameId() const override;
};
