#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Utilities::UI {

// Something that answers whether a screen point lies over it (the touch areas of the match).
class PointOverRectTransformBase : public engine::Component {
public:
    virtual bool IsOver() const = 0;
    virtual bool PointIsOver(glm::vec2 point) = 0;
};

}  // namespace Utilities::UI
