/*
 * Shakes a UI element by random offsets around a remembered rest position, either continuously
 * from Tick or through timed routines counted in shaking_, and puts it back when no shake is left.
 */
#include "platform/ui/UIShaker.h"

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void UIShaker::OnCreated() {
    if (auto* rt = Owner().GetComponent<RectTransform>()) rest_ = rt->AnchoredPosition();
}

void UIShaker::Offset(float amount) {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    // Captured only when not displaced; otherwise each offset would add to the last and the
    // element would drift.
    if (!moved_) rest_ = rt->AnchoredPosition();
    moved_ = true;
    const float reach = strength * strengthMultiplier * amount;
    rt->SetAnchoredPosition(rest_ + glm::vec2(Random::Range(-reach, reach), Random::Range(-reach, reach)));
}

void UIShaker::Rest() {
    if (!moved_) return;
    moved_ = false;
    if (auto* rt = Owner().GetComponent<RectTransform>()) rt->SetAnchoredPosition(rest_);
}

Routine UIShaker::ShakeRoutine(float seconds) {
    // The routine runs on its caller's component: a stop there (or its end) counts the shake as over.
    struct Guard {
        Ref<UIShaker> shaker;
        ~Guard() {
            if (!shaker) return;
            --shaker->shaking_;
            if (!shaker->IsShaking()) shaker->Rest();
        }
    } guard{Ref<UIShaker>(this)};
    ++shaking_;
    const float start = Time::ScaledTime();
    // The shaker may be destroyed while the routine waits, so its reference is tested after every
    // resume.
    while (guard.shaker && Time::ScaledTime() - start < seconds) {
        // Fades linearly: 0.5 seconds into a 2-second shake the amount is 0.75.
        if (Time::DeltaTime() > 0.0f) guard.shaker->Offset(1.0f - (Time::ScaledTime() - start) / seconds);
        co_await NextFrame();
    }
}

void UIShaker::Tick() {
    if (continuousShaking) {
        if (Time::DeltaTime() > 0.0f) Offset(1.0f);
    } else if (shaking_ == 0) {
        Rest();
    }
}

void UIShaker::OnDeactivated() {
    Rest();
}

}  // namespace engine
