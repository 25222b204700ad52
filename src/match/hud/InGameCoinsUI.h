#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}
class UIAnimator;
class UIScreenConnector;

// One flight of coins: "$5" travels in a straight line at a constant speed from where the hit was to the
// coin counter over `duration` seconds of game time, then hides and calls back.
class InGameCoinsUI : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<UIScreenConnector> connector;
    engine::Ref<UIAnimator> anim;
    float duration = 1.0f;
    glm::vec2 targetPosition{0.0f}, startPosition{0.0f};
    float startTime = 0.0f;
    bool animating = false;

    void Show(uint64_t amount, glm::vec2 start, glm::vec2 end, std::function<void()> onDone);
    void Tick() override;

private:
    void Place(glm::vec2 screen);
    std::function<void()> tmpOnDone_;
};
