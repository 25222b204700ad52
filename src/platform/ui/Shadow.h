#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

// A drop shadow under the graphic on the same object: the same shape in `effectColor`, moved by
// `effectDistance` (local units; x right, y up).
class Shadow : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;  // the shadow fades with the graphic
};

}  // namespace engine
