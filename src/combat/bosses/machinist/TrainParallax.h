#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The train level's scrolling background: each plane is a strip of shapes that repeats every `width`
// units; its texture offset moves by frame time x speed x speedMultiplier and the strip is drawn shifted
// by the offset's fraction of a repeat, so the scenery streams past.
class TrainParallax : public engine::Component {
public:
    struct ParallaxPlane {
        engine::Ref<engine::SceneObject> sprite;
        float speed = 0.1f;  // repeats per second at multiplier 1
        float width = 1.0f;  // world units of one repeat
        glm::vec2 mainTextureOffset{0.0f};
        float restX = 0.0f;  // the strip's local x at offset 0
    };
    float speedMultiplier = 1.0f;
    std::vector<ParallaxPlane> parallaxPlanes;

    void OnCreated() override;
    void Tick() override;
};
