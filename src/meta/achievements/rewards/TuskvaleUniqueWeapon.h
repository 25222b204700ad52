#pragma once
#include <string>
#include <utility>

#include "meta/achievements/rewards/TuskvaleRewardBase.h"

// Unlocks the next level of one weapon line; a line without a next level fails the claim.
class TuskvaleUniqueWeapon : public TuskvaleRewardBase {
public:
    explicit TuskvaleUniqueWeapon(std::string value) : value(std::move(value)) {}
    std::string value;  // the weapon line's container id

    void ClaimReward(Done callback, Error onError) override;
    std::string Thumbnail() const override;
    engine::Color Color() const override;
    std::string NameId() const override;
};
