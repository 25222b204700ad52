#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Moves its object back and forth between two points on the scaled game clock: at start at time 0, at
// end after 1/speed seconds, back at start after 2/speed.
class Movement : public engine::Component {
public:
    float speed = 1.0f;
    glm::vec2 start{0.0f, 0.0f};  // the template gives the object's own position
    glm::vec2 end{0.0f, 0.0f};

    // The share of the way from start to end at scaled time `time`.
    float Progress(float time) const;
    void Tick() override;
};
