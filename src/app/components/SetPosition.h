#pragma once
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Puts the object where another one is (bound to designer events).
class SetPosition : public engine::Component {
public:
    void SetPositionTo(const engine::SceneObject& target) { Owner().SetPosition(target.Position()); }
};
