#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Cinematics {

// The fade of the dark screen's animator: on its trigger "Show" the cover goes to black in
// `timeToHide` and back to clear over the rest of `duration`.
class DarkScreenPose : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CanvasGroup> cover;
    float timeToHide = 0.15f;
    float duration = 1.0f;

    void Tick() override;

private:
    float elapsed_ = -1.0f;  // negative while no fade plays
};

}  // namespace Cinematics
