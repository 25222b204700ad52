#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Cinematics {

// The open and close states of a speech bubble's animator: it grows from nothing to its size while
// "Open" is set and shrinks back when it is cleared, over `showTime`; a jump to "IdleSpeachBubble"
// or "ClosedSpeechBubble" shows that state at once.
class SpeechBubblePose : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> body;  // scaled with the openness
    float showTime = 0.25f;

    float Openness() const { return openness_; }
    void Tick() override;

private:
    float openness_ = 0.0f;
    uint32_t jumps_ = 0;
};

}  // namespace Cinematics
