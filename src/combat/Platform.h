#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

// One platform of a side's stack. Its object's origin is the surface a character stands on.
class Platform : public engine::Component {
public:
    // Its collider; the one on the same object when none is given.
    engine::Ref<engine::Collider2D> collider;
    // Its place in the stack, 0 at the bottom; given by the stack.
    int Index = 0;
    // Inactive platforms cannot be hopped onto.
    bool active = true;

    bool Active() const { return active; }
    void Setup(int index) { Index = index; }
    void OnCreated() override {
        if (!collider) collider = Owner().GetComponent<engine::Collider2D>();
    }
};
