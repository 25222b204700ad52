#pragma once
#include "platform/core/AnimationCurve.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {
class Image;
}

// A press-and-hold button: the fill grows while held, and the hold completes when the pointer is released
// after holdTime (however long after). An early release or a drag cancels it.
class HoldButtonUI : public engine::Selectable {
public:
    engine::Ref<engine::Image> fillImage;
    float holdTime = 1.0f;
    bool holding = false;
    float holdPercentage = 0.0f;  // may exceed 1
    engine::BoundEvent<> onHoldStart;
    engine::BoundEvent<> onHoldFinish;
    engine::BoundEvent<> onHoldCancel;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    virtual void StartHold() { onHoldStart.Invoke(); }
    virtual void FinishHold() { onHoldFinish.Invoke(); }
    virtual void CancelHold();

    void OnCreated() override;
    void Tick() override;
    void OnPointerPressed(engine::PointerEventData& event) override;
    void OnPointerReleased(engine::PointerEventData& event) override;
    void OnPointerLeft(engine::PointerEventData&) override {}
    void OnDragStarted(engine::PointerEventData& event) override;
    void OnDragged(engine::PointerEventData&) override {}
    void OnDragEnded(engine::PointerEventData&) override {}

private:
    void SetFill(float amount);
    void Reset();
    bool oldHolding = false;
};
