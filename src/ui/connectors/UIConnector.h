#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

// Pins its rectangle to a followed point (a subclass says which), shifted by offset2D and held inside the
// canvas. The bounds assume the rectangle is anchored and pivoted at the canvas centre.
class UIConnector : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> canvasRT;
    engine::Ref<engine::Canvas> canvas;
    glm::vec2 offset2D{0.0f};
    bool onUpdate = false;  // reposition every tick
    engine::Ref<engine::Camera> cam;

    // The main camera when none is set, kept once found.
    engine::Camera* Cam();
    virtual void GetScripts();
    // The followed point as a canvas position; (0, 0) when what it needs is missing.
    virtual glm::vec2 AnchoredPosition() = 0;
    virtual void SetPosition();
    virtual glm::vec3 KeepFullyOnScreen(glm::vec3 newPos);

    void OnCreated() override { GetScripts(); }
    void OnEditorReset() { GetScripts(); }
    void Tick() override;
};
