#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Keeps the object on another one (a hand on a weapon's grip) after everything has moved this frame.
class CopyPosition : public engine::Component {
public:
    engine::Ref<engine::SceneObject> toCopy;
    bool copy = false;
    bool copyPosition = true;
    bool copyRotation = true;

    void LateTick() override;
};
