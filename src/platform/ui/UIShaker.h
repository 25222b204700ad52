#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

// Shakes its UI element around where it rests: for a given time (a routine the caller hosts), or for as
// long as continuousShaking is set. Offsets are random within `strength` × `strengthMultiplier` canvas
// units, on scaled time.
class UIShaker : public Component {
public:
    float strength = 10.0f;
    float strengthMultiplier = 1.0f;
    bool continuousShaking = false;

    // Shakes for `seconds`, fading out, then puts the element back.
    Routine ShakeRoutine(float seconds);
    bool IsShaking() const { return shaking_ > 0 || continuousShaking; }

    void OnCreated() override;
    void Tick() override;
    void OnDeactivated() override;

private:
    void Offset(float amount);
    void Rest();
    glm::vec2 rest_{0.0f};
    int shaking_ = 0;  // routines running
    bool moved_ = false;
};

}  // namespace engine
