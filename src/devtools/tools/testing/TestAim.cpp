/*
 * Aims the player's current weapon at a target on every tick, skipping ticks where a needed piece
 * is absent.
 */
#include "devtools/tools/testing/TestAim.h"

#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponModelBase.h"

void TestAim::Tick() {
    PlayerAnimationBase* animation = anim.Get();
    engine::SceneObject* aimedAt = target.Get();
    if (!animation || !aimedAt || !animation->CurrentWeapon()) return;
    WeaponModelBase* model = animation->CurrentWeaponModel();
    engine::SceneObject* muzzle = model ? model->shootPosition.Get() : nullptr;
    // The vector runs from muzzle to target, unnormalised: (0, 1, 10) minus (0, 1, 2) gives (0, 0,
    // 8).
    if (muzzle) animation->Aim(aimedAt->Position() - muzzle->Position());
}
