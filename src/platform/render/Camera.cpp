/*
 * Keeps a shared list of activated cameras, from which the main one is picked, and converts
 * between screen, viewport and world. Screen conversions go through the viewport ones, where 0 to
 * 1 spans the view.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnActivated() { Cameras().emplace_back(this); }
void Camera::OnDeactivated() {
    // Also sweeps out references whose camera is gone.
    std::erase_if(Cameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (auto& c : Cameras()) {
        if (!c || !c->IsActiveAndEnabled()) continue;
        // A tagged camera wins at once wherever it stands in the list; otherwise the earliest
        // activated usable one is returned.
        if (c->Owner().CompareTag("MainCamera")) return c.Get();
        if (!first) first = c.Get();
    }
    return first;
}

float Camera::Aspect() const {
    // A screen without height gets 16:9 instead of a division by zero.
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 16.0f / 9.0f;
}

// A 1080 pixel high screen at size 5 shows 10 units, so 108 pixels each.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.0f * orthographicSize); }

glm::vec2 Camera::HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }

glm::vec2 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 centre = Owner().Position();
    const glm::vec2 half = HalfExtents();
    // With the camera at x 0 and a half width of 8, world x 4 lands at 0.75.
    return {(world.x - centre.x) / (2 * half.x) + 0.5f, (world.y - centre.y) / (2 * half.y) + 0.5f};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec2 viewport) const {
    const glm::vec3 centre = Owner().Position();
    const glm::vec2 half = HalfExtents();
    // Depth is dropped: the result lies at z 0, whatever z a point had before conversion.
    return {centre.x + (viewport.x - 0.5f) * 2 * half.x, centre.y + (viewport.y - 0.5f) * 2 * half.y, 0.0f};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec2 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height())};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(std::max(1, Screen::Width())),
                                 screen.y / static_cast<float>(std::max(1, Screen::Height()))});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec3 origin = ScreenToWorldPoint(screen);
    // Replaces that z 0 with the camera's own depth, so the ray starts on its plane.
    origin.z = Owner().Position().z;
    return {origin, {0.0f, 0.0f, 1.0f}};
}

}  // namespace engine
