#pragma once
#include <string>
#include <utility>
#include <vector>

#include "meta/achievements/rewards/TuskvaleRewardBase.h"

// Gives the first level of every listed weapon line the player does not own yet, one after the other.
class TuskvaleRewardUnlockWeapons : public TuskvaleRewardBase {
public:
    explicit TuskvaleRewardUnlockWeapons(std::vector<std::string> weaponsIds)
        : weaponsIds(std::move(weaponsIds)) {}
    std::vector<std::string> weaponsIds;

    void ClaimReward(Done callback, Error onError) override;
    std::string Thumbnail() const override;
    engine::Color Color() const override;
    std::string NameId() const override;
};
