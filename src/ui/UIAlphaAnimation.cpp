/*
 * Supplies the fade for the shared tween logic and sets the group's input at its end. Both the
 * tween target and the input rule read Showing(), so the base class must record the new state
 * before either is used. A missing canvas group yields no tween and leaves the input alone.
 */
#include "ui/UIAlphaAnimation.h"

#include "app/ComponentExtensions.h"

void UIAlphaAnimation::OnEditorReset() {
    info.cg = ComponentExtensions::GetAddComponent<engine::CanvasGroup>(*this);
    UIAnimationTweener::OnEditorReset();
}

std::optional<engine::TweenHandle> UIAlphaAnimation::Tweener() {
    if (!info.cg) return std::nullopt;
    return engine::Tweens::Alpha(*info.cg, Showing() ? info.maxAlpha : info.minAlpha, info.duration);
}

void UIAlphaAnimation::SkipAnimation(bool show) {
    // Runs first because it cancels a running fade, which could otherwise overwrite the alpha set
    // below, and records the state ApplyInteraction reads.
    UIAnimationTweener::SkipAnimation(show);
    if (info.cg) info.cg->alpha = show ? info.maxAlpha : info.minAlpha;
    ApplyInteraction();
}

void UIAlphaAnimation::OnAnimationFinish() {
    // The rule first, so the group's listeners already see the input it ends with.
    ApplyInteraction();
    UIAnimationTweener::OnAnimationFinish();
}

void UIAlphaAnimation::ApplyInteraction() {
    engine::CanvasGroup* cg = info.cg.Get();
    if (!cg) return;
    if (info.alwaysInteractable) {
        cg->interactable = cg->blocksRaycasts = true;
    } else if (info.changeInteractableStatus) {
        // With both flags off neither branch runs, and the group keeps the input settings it had.
        cg->interactable = cg->blocksRaycasts = Showing();
    }
}
