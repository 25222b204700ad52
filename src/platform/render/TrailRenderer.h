#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/ShapeRenderer.h"

namespace engine {

// A fading line behind a moving object: the object's last positions, each kept for `time` seconds of
// scaled time, drawn as a tapering line in the sprites' order. Clear forgets the points (a pooled object
// taken again starts without a trail); the room for them is made once.
class TrailRenderer : public Component {
public:
    float time = 0.15f;
    float width = 0.1f;  // world units at the object; the line narrows to nothing at its oldest point
    Color color = Color::White();
    int sortingOrder = 0;
    int maxPoints = 16;
    float minVertexDistance = 0.05f;

    void Clear();
    size_t PointCount() const { return points_.size(); }

    void OnCreated() override;
    void OnDeactivated() override { Clear(); }
    void LateTick() override;

private:
    struct Point {
        glm::vec2 position;
        float time;
    };
    void Publish();
    std::vector<Point> points_;
    Ref<ShapeRenderer> line_;
};

}  // namespace engine
