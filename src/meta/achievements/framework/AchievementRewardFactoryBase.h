#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/framework/AchievementRewardBase.h"

namespace Quillmoss::Backend::Achievements {

// Builds an achievement's rewards from the editor's description of them.
class AchievementRewardFactoryBase {
public:
    enum class RewardType : int32_t {
        Gems = 0,
        Fame_Points = 1,
        XP = 2,
        Unique_Weapons = 3,
        Unlock_Weapons = 4
    };

    struct RewardInfo {
        RewardType type = RewardType::Gems;
        std::vector<std::string> args;
        template <class V>
        void Fields(V& v) {
            v("type", type);
            v("args", args);
        }
    };

    // One reward per info, in order.
    static std::vector<std::shared_ptr<AchievementRewardBase>> ParseRewards(
        const std::vector<RewardInfo>& infos);
    // There is no XP reward: XP, like any type the game does not know, pays gems. Throws
    // std::invalid_argument when an amount is missing or is not a decimal whole number of its width.
    static std::shared_ptr<AchievementRewardBase> ParseReward(RewardType type,
                                                              const std::vector<std::string>& args);
};

}  // namespace Quillmoss::Backend::Achievements
