#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Button.h"

// A button with events for selection and for the pointer going down and up; it selects itself on hover.
class ButtonEvents : public engine::Button {
public:
    engine::BoundEvent<> onSelect;
    engine::BoundEvent<> onDeselect;
    engine::BoundEvent<> onPointerDown;
    engine::BoundEvent<> onPointerUp;
    bool selectOnHover = true;

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerPressed(engine::PointerEventData& event) override;
    void OnPointerReleased(engine::PointerEventData& event) override;
    void OnPointerEntered(engine::PointerEventData& event) override;
};
