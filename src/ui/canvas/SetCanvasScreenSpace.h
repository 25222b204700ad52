#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
}

// Draws its canvas through the main camera.
class SetCanvasScreenSpace : public engine::Component {
public:
    engine::Ref<engine::Canvas> m_canvas;
    void OnEditorReset();
    void OnCreated() override;
};
