/*
 * Plays the look of one throw: the trigger fires, the weapon is hidden and the IK weights drop to
 * zero, then the same routine undoes all of it after a wait. Setup builds that wait from the info,
 * so it has to run before a throw can last the info's time.
 */
#include "combat/bosses/zevide/ZevideZerizuvivAnimation.h"

#include "combat/PlayerController.h"
#include "combat/bosses/zevide/ZevideZerizuvivInfo.h"
#include "platform/render/Animator.h"
#include "platform/render/CCDSolver2D.h"
#include "platform/render/LimbSolver2D.h"

ZevideZerizuvivAnimation::ZevideZerizuvivAnimation() : throwHash(engine::Animator::StringToHash("Throw")) {}

void ZevideZerizuvivAnimation::Setup() {
    PlayerAnimation::Setup();
    const auto* info = Player ? dynamic_cast<const ZevideZerizuvivInfo*>(Player->Info()) : nullptr;
    if (info) throwDelay = engine::WaitForSeconds(info->throwTime);
}

void ZevideZerizuvivAnimation::Throw() {
    StartRoutine(ThrowRoutine());
}

engine::Routine ZevideZerizuvivAnimation::ThrowRoutine() {
    if (anim) anim->SetTrigger(throwHash);
    if (weaponContainer) weaponContainer->SetActive(false);
    // Read before they are zeroed, so a hand blended at 0.7 comes back at 0.7 and not at full
    // strength. A missing solver is skipped both times.
    const float rightHand = rightHandIk ? rightHandIk->weight : 0.0f;
    const float spine = spineIK ? spineIK->weight : 0.0f;
    const float leftHand = leftHandIk ? leftHandIk->weight : 0.0f;
    if (rightHandIk) rightHandIk->weight = 0.0f;
    if (spineIK) spineIK->weight = 0.0f;
    if (leftHandIk) leftHandIk->weight = 0.0f;
    co_await throwDelay;
    if (rightHandIk) rightHandIk->weight = rightHand;
    if (spineIK) spineIK->weight = spine;
    if (leftHandIk) leftHandIk->weight = leftHand;
    if (weaponContainer) weaponContainer->SetActive(true);
}
