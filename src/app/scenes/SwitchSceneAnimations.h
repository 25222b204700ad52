#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/UIAnimator.h"

// The loading overlay that covers scene switches. It takes every pointer press from the moment it starts
// to animate until it has finished hiding, so nothing behind it can be touched mid-switch. One instance,
// kept across scene loads (a later one removes its whole object).
class SwitchSceneAnimations : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<UIAnimator> animator;
    engine::Ref<engine::Image> image;
    // The pending completion; the next In or Out that animates replaces it.
    std::function<void()> OnDone;

    static inline engine::Ref<SwitchSceneAnimations> Instance;

    // Shows the overlay, then `onDone`: animated, or at once with `skipIntro` (the completion then runs
    // inside the call); at once when already shown.
    void In(std::function<void()> onDone, bool skipIntro);
    // Hides the overlay, then `onDone`; at once when not shown.
    void Out(std::function<void()> onDone);

    void OnCreated() override;

private:
    void Block(bool block);
};
