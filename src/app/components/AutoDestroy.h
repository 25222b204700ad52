#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Removes its object `t` seconds after creation: at once, or first shrinking it towards nothing for a
// second (`smallFirst`).
class AutoDestroy : public engine::Component {
public:
    float t = 1.0f;
    bool smallFirst = true;
    glm::vec3 startScale{1.0f};
    bool destroying = false;
    bool alreadyDestroyed = false;
    float timer = 0.0f;

    void OnCreated() override;
    void Tick() override;
};
