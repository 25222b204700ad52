#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class TuskvaleRewardBase;

// One reward inside an achievement's row: its line of text and its kind's thumbnail.
class AchievementRewardUI : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> thumbnail;

    void Setup(std::shared_ptr<TuskvaleRewardBase> reward);
    const std::shared_ptr<TuskvaleRewardBase>& Reward() const { return reward; }

private:
    std::shared_ptr<TuskvaleRewardBase> reward;
};
