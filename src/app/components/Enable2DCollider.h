#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Makes its object's 2D collider solid (no longer a trigger) `t` seconds after creation, or after a
// restart.
class Enable2DCollider : public engine::Component {
public:
    float t = 0.5f;

    void OnCreated() override { Restart(); }
    void Restart();

private:
    engine::Routine MakeSolid();
};
