#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine
class AchievementManagerUI;
class SelectableUILoader;
class TuskvaleAchievementAssetBase;
class UIAnimator;

// One row of the achievements list: name, description, thumbnail, rewards, progress and the claim
// button. A recycled row is set up again for another achievement and follows that one's events.
class AchievementUI : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Label> title, content, progress;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<UIAnimator> claimRewardAnim, completedAnim, notCompletedAnim;
    engine::Ref<engine::SceneObject> rewardContainer;
    engine::Ref<SelectableUILoader> claimRewardBtn;
    engine::Template rewardTemplate;

    float Progress() const { return progressVal; }
    bool IsCompleted() const { return isCompleted; }
    bool HasRewards() const { return hasRewards; }
    const std::shared_ptr<TuskvaleAchievementAssetBase>& Achievement() const { return achievement; }
    AchievementManagerUI* Manager() const;
    // Where the claim button stands on the screen (its centre, in pixels).
    glm::vec2 RewardButtonPosition() const;

    void Setup(std::shared_ptr<TuskvaleAchievementAssetBase> achievement, AchievementManagerUI* manager);
    void Initialize();
    void InitializeUI();
    void HandleClaimRewards(Callback callback, Callback error);
    void UI_Update(bool skip);
    static void UI_UpdateAnim(UIAnimator* animator, bool value, bool skip);

    void HandleAchievementCompleted(const std::string& id);
    void HandleRewardClaimed(const std::string& id);
    void HandleProgressUpdated(const std::string& id, float value);

private:
    bool Mine(const std::string& id) const;

    engine::Ref<AchievementManagerUI> manager;
    std::shared_ptr<TuskvaleAchievementAssetBase> achievement;
    bool isInitialized = false;
    bool isCompleted = false;
    bool hasRewards = false;
    float progressVal = 0.0f;
    bool claimable = false;  // cleared once this set-up's claim went through
};
