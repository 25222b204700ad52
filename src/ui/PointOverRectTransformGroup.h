#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "ui/PointOverRectTransform.h"

namespace Utilities::UI {

// Several rectangles tested as one area: a point is over the group when it is over any member.
class PointOverRectTransformGroup : public PointOverRectTransformBase {
public:
    std::vector<engine::Ref<PointOverRectTransform>> rts;

    // As left by the last PointIsOver.
    bool IsOver() const override { return m_isOver; }
    bool PointIsOver(glm::vec2 point) override;

private:
    bool m_isOver = false;
};

}  // namespace Utilities::UI
