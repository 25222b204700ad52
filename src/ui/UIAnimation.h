#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "ui/UIAnimationInfo.h"

// One property of one widget moving between a hidden and a shown value; a UIAnimator drives a group of
// them as one show/hide state.
class UIAnimation : public engine::Component {
public:
    bool initOnCreated = true;

    bool Showing() const { return showing_; }
    bool Animating() const { return animating_; }

    virtual UIAnimationInfo& InfoBase() = 0;
    const UIAnimationInfo& InfoBase() const { return const_cast<UIAnimation*>(this)->InfoBase(); }
    // Builder set-up: joins the animator on the same object.
    virtual void OnEditorReset();
    // Jumps to the settings' initial state.
    virtual void Init();
    // Starts the movement to `show` (the base only records the new state).
    virtual void Animate(bool show);
    // Jumps to the end state of `show` without a finish; a movement under way stops.
    virtual void SkipAnimation(bool show);
    virtual void OnAnimationFinish();

    // Waits the delay, then Animate(show); run as a routine of the animator.
    engine::Routine AnimateRoutine(bool show);

    void OnCreated() override;
    void OnRemoved() override;

protected:
    bool showing_ = false;
    bool animating_ = false;
    std::optional<engine::Wait> _delay;
};
