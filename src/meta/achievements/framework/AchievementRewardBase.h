#pragma once
#include <functional>

namespace Quillmoss::Backend::Achievements {

// One reward of an achievement: what claiming it grants.
class AchievementRewardBase {
public:
    using Done = std::function<void()>;
    using Error = std::function<void()>;
    virtual ~AchievementRewardBase() = default;
    // Grants the reward; onDone once it is stored, onError (and nothing else) on a failure.
    virtual void ClaimReward(Done callback, Error onError) = 0;
};

}  // namespace Quillmoss::Backend::Achievements
