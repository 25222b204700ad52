#include "platform/physics3d/BoxCollider3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/SceneObject.h"

namespace engine {

bool BoxCollider3D::Cast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
    // In the box's own space the box is axis-aligned; the ray's parameter is the same in both spaces,
    // so it stays a world distance.
    const glm::mat4 toLocal = Owner().WorldToLocal();
    const glm::vec3 o(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d(toLocal * glm::vec4(ray.direction, 0.0f));
    if (!std::isfinite(o.x + o.y + o.z + d.x + d.y + d.z)) return false;  // a box scaled to nothing
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    if (axis < 0 || enter < 0.0f || enter > maxDistance) return false;
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * n);
    distance = enter;
    return true;
}

}  // namespace engine
