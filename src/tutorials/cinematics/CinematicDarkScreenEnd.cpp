/*
 * Plays a timed fade in two waits, calling one callback while the screen is dark and another at
 * the end. Show starts the routine and the animation together, and deactivation or removal cancels
 * the routine.
 */
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"

namespace Cinematics {

CinematicDarkScreenEnd::CinematicDarkScreenEnd() : hash(engine::Animator::StringToHash("Show")) {}

void CinematicDarkScreenEnd::OnCreated() {
    yieldDark = engine::WaitForSeconds(timeToHide);
    // With the defaults this is 1.0 - 0.15 = 0.85 s. Both waits are built here, so later changes
    // to the two times have no effect.
    yieldFinish = engine::WaitForSeconds(duration - timeToHide);
    Owner().SetParent(nullptr);
}

void CinematicDarkScreenEnd::CancelRoutine() {
    if (!routine) return;
    isShowing_ = false;
    StopRoutine(routine);
    routine = {};
}

void CinematicDarkScreenEnd::Show(std::function<void()> dark, std::function<void()> finish) {
    onDark = std::move(dark);
    onFinish = std::move(finish);
    // A routine left running would call the new callbacks at the old times. This also clears the
    // showing flag, so the flag is set afterwards.
    CancelRoutine();
    if (Owner().ActiveInHierarchy()) routine = StartRoutine(ShowRoutine());
    if (anim) anim->SetTrigger(hash);
    isShowing_ = true;
}

engine::Routine CinematicDarkScreenEnd::ShowRoutine() {
    co_await yieldDark;
    if (onDark) onDark();
    co_await yieldFinish;
    if (onFinish) onFinish();
    isShowing_ = false;
}

}  // namespace Cinematics
