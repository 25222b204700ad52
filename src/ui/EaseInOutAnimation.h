#pragma once
#include <optional>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

// Fades a canvas group in or out along a curve; at the end the group takes input exactly when shown.
// Fades are independent: two on one group run side by side.
class EaseInOutAnimation : public engine::Component {
public:
    engine::AnimationCurve defaultCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Animate(bool show, engine::CanvasGroup& group, float duration,
                 std::optional<engine::AnimationCurve> curve = std::nullopt);

private:
    engine::Routine Anim(bool show, engine::Ref<engine::CanvasGroup> group, float duration,
                         engine::AnimationCurve curve);
};
