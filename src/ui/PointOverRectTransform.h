#pragma once
#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/PointOverRectTransformBase.h"

namespace Utilities::UI {

// Tests a screen point against one rectangle (screen-space overlay). Each tick it tests `Point` and
// reports entering and leaving through OnOver and OnExit, unless m_onUpdate switches that test off.
class PointOverRectTransform : public PointOverRectTransformBase {
public:
    engine::Ref<engine::RectTransform> rt;
    bool m_onUpdate = false;
    glm::vec2 Point{0.0f};
    engine::BoundEvent<> OnOver;
    engine::BoundEvent<> OnExit;

    bool IsOver() const override { return m_isOver; }
    bool PointIsOver(glm::vec2 point) override;
    void Tick() override;
    void OnDeactivated() override { m_isOver = false; }

protected:
    bool m_isOver = false;

private:
    bool IsOverTrigger = false;  // the state last reported through the events
};

}  // namespace Utilities::UI
