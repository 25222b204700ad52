#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class IRenderer;

// A 2D light. The global lights of a scene set how dark the whole view is: below an intensity of 1 a
// darkness mask covers the world (fully dark at 0, drawn over the world's shapes and effects, under
// the UI). A point light shows as a soft glow of its radius that fades with its intensity.
class Light2D : public Component {
public:
    bool global = false;
    float intensity = 1.0f;
    float radius = 2.0f;  // world units, point lights
    Color color = Color::FromHex("#ffe6a8");
    // How dark the mask is where no light reaches, when the global light is out.
    float darkness = 0.88f;
    Color darknessColor = Color::FromHex("#05060d");

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    static const std::vector<Light2D*>& Active();
    // The view's light level: the brightest global light's intensity clamped to [0, 1], 1 without one.
    static float AmbientLevel();

private:
    static void DrawAll(IRenderer& renderer);
};

}  // namespace engine
