/*
 * Subscribes to the animator's two events on creation and picks the show or hide event from the
 * flag each one carries.
 */
#include "ui/SubscribeToUIAnimationEvents.h"

void SubscribeToUIAnimationEvents::OnCreated() {
    if (!anim) return;
    start_ =
        anim->OnStartAnimation.Subscribe([this](bool show) { (show ? onStartShow : onStartHide).Invoke(); });
    finish_ = anim->OnAnimationFinish.Subscribe(
        [this](bool shown) { (shown ? onFinishShow : onFinishHide).Invoke(); });
}

void SubscribeToUIAnimationEvents::OnRemoved() {
    if (!anim) return;
    // The handlers capture this, so they must be detached before the component goes; anim must
    // still be the animator subscribed to.
    anim->OnStartAnimation.Unsubscribe(start_);
    anim->OnAnimationFinish.Unsubscribe(finish_);
}
