#pragma once
#include <glm/glm.hpp>

namespace engine {

// A half-line: where it starts and the direction it runs in (the 2D tests ignore z; the 3D queries and
// the camera's ray use all of it).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{1.0f, 0.0f, 0.0f};
    Ray() = default;
    Ray(glm::vec3 o, glm::vec3 d) : origin(o), direction(d) {}
    // The point `distance` along the direction (which need not be unit); the origin for no direction.
    glm::vec3 GetPoint(float distance) const {
        const float length = glm::length(direction);
        return length > 0.0f ? origin + direction * (distance / length) : origin;
    }
};

}  // namespace engine
