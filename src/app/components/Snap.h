#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Utilities {

// Sets the object down on the 3D surface below it whenever it has moved: a ray from a little above it
// (startOffset) along `direction`, and on a hit the object stands at the hit point + offset.
class Snap : public engine::Component {
public:
    glm::vec3 offset{0.0f, 0.07f, 0.0f};
    glm::vec3 startOffset{0.0f, 2.0f, 0.0f};
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    float distance = 10.0f;
    glm::vec3 LastPosition{0.0f, -1000.0f, 0.0f};
    glm::vec3 LastRealPosition{0.0f};

    void LateTick() override;
};

}  // namespace Utilities
