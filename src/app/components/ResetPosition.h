#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Utilities::General {

// Holds the object at one position after everything has moved: a given one, where it started, or a
// place fixed in another object's space.
class ResetPosition : public engine::Component {
public:
    enum class PositionType { Custom = 0, StartPosition = 1, FromOtherTransform = 2 };
    PositionType positionType = PositionType::Custom;
    engine::Ref<engine::SceneObject> otherTransform;
    bool isLocalPostion = false;
    glm::vec3 position{0.0f};

    void OnCreated() override {
        if (positionType == PositionType::StartPosition) {
            position = isLocalPostion ? Owner().LocalPosition() : Owner().Position();
        } else if (positionType == PositionType::FromOtherTransform && otherTransform) {
            position = otherTransform->InverseTransformPoint(Owner().Position());
        }
    }
    void LateTick() override {
        glm::vec3 p = position;
        if (positionType == PositionType::FromOtherTransform) {
            if (!otherTransform) return;
            p = otherTransform->TransformPoint(position);
        }
        if (isLocalPostion) {
            Owner().SetLocalPosition(p);
        } else {
            Owner().SetPosition(p);
        }
    }
};

}  // namespace Utilities::General
