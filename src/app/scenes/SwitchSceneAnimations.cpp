/*
 * Drives the loading overlay through its animator and holds one completion, OnDone, for the
 * animation under way. Animator events switch the pointer block and run that completion, while
 * calls with nothing to animate run theirs directly.
 */
#include "app/scenes/SwitchSceneAnimations.h"

#include "app/SingleInstance.h"
#include "platform/core/Engine.h"

void SwitchSceneAnimations::OnCreated() {
    Block(false);
    if (!ClaimSingleInstance(Instance, *this, DuplicateRemoves::Object)) return;
    if (animator) {
        // Hiding raises the start event too, so the block holds through the fade-out and lifts
        // when a finish reports not shown.
        animator->OnStartAnimation.Subscribe(*this, [this](bool) { Block(true); });
        animator->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
            if (!shown) Block(false);
            if (OnDone) OnDone();
        });
    }
    if (!Owner().Parent()) engine::Engine::KeepAcrossScenes(Owner());
}

void SwitchSceneAnimations::Block(bool block) {
    if (!cg) return;
    cg->interactable = block;
    cg->blocksRaycasts = block;
}

void SwitchSceneAnimations::In(std::function<void()> onDone, bool skipIntro) {
    // Without an animator the completion still runs, so a scene load waiting on it goes ahead.
    if (!animator || animator->Showing()) {
        if (onDone) onDone();
        return;
    }
    if (skipIntro) {
        // The skip raises the start and finish events at once; the completion runs here, not twice.
        OnDone = {};
        animator->SkipAnimation(true);
        if (onDone) onDone();
        return;
    }
    // Stored before Show, so the finish event finds this completion and not an earlier one.
    OnDone = std::move(onDone);
    animator->Show();
}

void SwitchSceneAnimations::Out(std::function<void()> onDone) {
    if (!animator || !animator->Showing()) {
        if (onDone) onDone();
        return;
    }
    OnDone = std::move(onDone);
    animator->Hide();
}
