#pragma once
#include "ui/connectors/UIConnector.h"

namespace engine {
class SceneObject;
}

// Follows a world object (plus a world offset) through the camera.
class UITransformConnector : public UIConnector {
public:
    engine::Ref<engine::SceneObject> connectTo;
    glm::vec3 offset3D{0.0f};
    glm::vec2 AnchoredPosition() override;
};
