#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/TemplatePool.h"
#include "match/feedback/PointsUI.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class AchievementUI;
class AchievementUnlockWeaponUI;
class TuskvaleRewardBase;

// Shows what a claim paid near the row's claim button: a floating "+amount" per gems or fame reward,
// 0.2 s apart, and the weapons popup for a reward that unlocks weapons (first of all).
class RewardsUIIndicator : public engine::Component {
public:
    using PointsUIPool = TemplatePool<PointsUI>;
    struct RewardUIInfo {
        glm::vec3 buttonScreenPosition{0.0f};
        std::shared_ptr<TuskvaleRewardBase> reward;
    };
    static constexpr float kSpread = 75.0f;      // sideways, each way, in screen units
    static constexpr float kRewardDelay = 0.2f;  // between two rewards
    static constexpr float kPointsSize = 1.25f;

    engine::Ref<AchievementUnlockWeaponUI> unlockedUI;
    engine::Ref<engine::SceneObject> pointsUIContainer;
    std::string gemsPointsUITemplate, famePointsUITemplate;

    void ShowRewards(const AchievementUI& row);
    engine::Routine ProcessRewards(std::vector<RewardUIInfo> infos);
    void ProcessNextReward(const RewardUIInfo& info);
    engine::Routine ShowPoints(PointsUIInfo info, PointsUIPool* pool, float x, float y, float z);

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    std::unique_ptr<PointsUIPool> gemsPool, famePool;
};
