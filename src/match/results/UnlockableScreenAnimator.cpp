/*
 * Ties the show and hide of a reward screen to its UIAnimator: each request stores a one-shot
 * callback, and the animator's finish event fires the one that matches its new state. A screen
 * without an animator fires the callback at once, so a caller waiting for it still moves on.
 */
#include "match/results/UnlockableScreenAnimator.h"

#include "platform/render/Animator.h"
#include "ui/UIAnimator.h"

UnlockableScreenAnimator::UnlockableScreenAnimator()
    : unlockHash(engine::Animator::StringToHash("Unlock")),
      resetHash(engine::Animator::StringToHash("Reset")) {}

void UnlockableScreenAnimator::OnCreated() {
    if (!m_showAnim) return;
    animationEnd_ =
        m_showAnim->OnAnimationFinish.Subscribe(*this, [this](bool shown) { Fire(shown ? OnShow : OnHide); });
}

void UnlockableScreenAnimator::UI_AnimateShow(Callback done) {
    if (m_showAnim) m_showAnim->Show();
    OnShow = std::move(done);
    // An animator already shown raises no end: the callback runs at once.
    if (!m_showAnim || (!m_showAnim->Animating() && m_showAnim->Showing())) Fire(OnShow);
}

void UnlockableScreenAnimator::UI_AnimateHide(Callback done) {
    // Stored before Hide runs, so an end raised during that call already finds its callback.
    OnHide = std::move(done);
    if (m_showAnim) m_showAnim->Hide();
    // If the end event has already fired the callback, the slot is empty and this does nothing.
    if (!m_showAnim || (!m_showAnim->Animating() && !m_showAnim->Showing())) Fire(OnHide);
}

void UnlockableScreenAnimator::SetTrigger(int32_t id) {
    if (m_animator) m_animator->SetTrigger(id);
}

void UnlockableScreenAnimator::ResetTrigger(int32_t id) {
    if (m_animator) m_animator->ResetTrigger(id);
}
