#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"

namespace engine {

// An orthographic 2D camera: its object's position is the centre of the view, `orthographicSize` is half
// the view's height in world units, and the width follows the screen's aspect.
class Camera : public Component {
public:
    // How the finished frame's edges are smoothed. The desktop back end draws the same with either; the
    // mode is kept for the graphics settings that choose it.
    enum class AntialiasingMode { None = 0, FastApproximate = 1 };

    float orthographicSize = 5.0f;
    Color background = Color::FromHex("#1d2733");
    // The screen effects of the post-processing volumes; switched off, the frame is drawn plain.
    bool renderPostProcessing = true;
    AntialiasingMode antialiasing = AntialiasingMode::FastApproximate;

    // The enabled camera tagged "MainCamera", else the first enabled camera, else none.
    static Camera* Main();

    void OnActivated() override;
    void OnDeactivated() override;

    float Aspect() const;
    float PixelsPerUnit() const;
    glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
    glm::vec2 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec2 viewport) const;
    // The ray from the camera's plane through a screen point, straight along the view (+z), as an
    // orthographic view sees it.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // The world rectangle in view: centre and half extents.
    glm::vec2 HalfExtents() const;
};

}  // namespace engine
