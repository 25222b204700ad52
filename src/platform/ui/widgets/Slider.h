#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum set by pressing or dragging along the element, or by the arrow
// keys while selected (a tenth of the range per press, or 1 for whole numbers). The fill stretches from
// the start to the value and the handle sits at the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    BoundEvent<float> onValueChanged;  // raised by a change from the player or SetValue

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    float Value() const { return value_; }
    // The value moves into the new range (without notifying, as a range change is not the player's).
    void SetRange(float min, float max);
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerPressed(PointerEventData& event) override;
    void OnDragged(PointerEventData& event) override;
    void OnMove(MoveDirection direction) override;
    void OnCreated() override;
    void OnFirstTick() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);
    int Axis() const;
    bool Reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
