#pragma once
#include "combat/PressurePlatform.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ShapeRenderer.h"

// Fades a pressure platform's sprite with its health, and hides it while the platform is off.
class PressurePlatformSpriteRendererAlpha : public engine::Component {
public:
    engine::Ref<PressurePlatform> platform;
    engine::Ref<engine::ShapeRenderer> sprite;
    engine::Color startColor;

    void OnCreated() override;
    void Tick() override;
};
