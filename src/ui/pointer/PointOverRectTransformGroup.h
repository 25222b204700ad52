#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "ui/pointer/PointOverRectTransform.h"

namespace Utilities::UI {

// Over when the point is over any of its members; IsOver keeps the answer of the last question.
class PointOverRectTransformGroup : public PointOverRectTransformBase {
public:
    std::vector<engine::Ref<PointOverRectTransform>> rts;

    bool IsOver() const override { return m_isOver; }
    bool PointIsOver(glm::vec2 point) override;

private:
    bool m_isOver = false;
};

}  // namespace Utilities::UI
