#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ShapeRenderer.h"

// Switches a sprite's shadow casting and receiving, which sprites have off by default.
class SpriteShadow : public engine::Component {
public:
    engine::Ref<engine::ShapeRenderer> renderer;
    bool castShadow = true;
    bool recieveShadow = true;

    void OnCreated() override { Apply(); }
    void OnEditorReset() { Apply(); }

private:
    void Apply() {
        if (!renderer) return;
        renderer->castShadows = castShadow;
        renderer->receiveShadows = recieveShadow;
    }
};
