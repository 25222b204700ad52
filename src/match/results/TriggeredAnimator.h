#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}
class UIAnimator;

// Plays a screen's art from its state machine's triggers: the show trigger shows the UI animation, the
// hide trigger hides it (each trigger is taken once).
class TriggeredAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> source;
    engine::Ref<UIAnimator> target;
    int32_t showTrigger = 0;
    int32_t hideTrigger = 0;

    void SetTriggers(std::string_view show, std::string_view hide);
    void Tick() override;
};
