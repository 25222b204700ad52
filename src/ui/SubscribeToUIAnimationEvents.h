#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/UIAnimator.h"

// Relays an animator's start and finish to four designer-wired events.
class SubscribeToUIAnimationEvents : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    engine::BoundEvent<> onStartShow, onStartHide, onFinishShow, onFinishHide;

    // Builder set-up: the animator on the same object.
    void OnEditorReset() { anim = Owner().GetComponent<UIAnimator>(); }
    void OnCreated() override;
    void OnRemoved() override;

private:
    engine::Subscription start_, finish_;
};
