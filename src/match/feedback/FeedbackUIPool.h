#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/TemplatePool.h"
#include "match/feedback/FeedbackUI.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The markers of one kind of touch: each shown for despawnTime of game time, then back in the pool.
// A touch at positionToOverride stands for "no position" and shows at defaultPosition instead.
class FeedbackUIPool : public engine::Component {
public:
    std::string feedbackTemplate;
    float despawnTime = 0.5f;
    glm::vec2 defaultPosition{0.0f, 0.0f};
    glm::vec2 positionToOverride{-1.0f, -1.0f};

    // Only while the pool's object is active.
    void Show(glm::vec2 screen);
    void OnRemoved() override;

private:
    engine::Routine Marker(glm::vec2 screen);
    std::unique_ptr<TemplatePool<FeedbackUI>> pool_;
};
