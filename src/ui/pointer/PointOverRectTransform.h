#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/pointer/PointOverRectTransformBase.h"

namespace engine {
class RectTransform;
}

namespace Utilities::UI {

// Tests its Point against a rectangle each tick and raises OnOver / OnExit when the answer changes.
// m_onUpdate switches the per-tick test off.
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
    void OnEditorReset();

protected:
    bool m_isOver = false;

private:
    bool IsOverTrigger = false;  // the state last reported through the events
};

}  // namespace Utilities::UI
