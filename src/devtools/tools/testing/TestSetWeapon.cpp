/*
 * Creates a weapon for the character that owns the animation and hands it over, once after a delay
 * and again on request. Both paths end in SetWeapon, which needs the animation, a weapon
 * description and a PlayerController at or above the animation's object.
 */
#include "devtools/tools/testing/TestSetWeapon.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/RoutineExtensions.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlayerController.h"
#include "combat/animation/PlayerAnimation.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "platform/core/Log.h"

void TestSetWeapon::OnFirstTick() {
    RoutineExtensions::WaitHalfSecond(*this, [this] { SetWeapon(); });
}

void TestSetWeapon::Tick() {
    if (!set) return;
    // Cleared before the call, so one request gives one attempt even when SetWeapon returns early.
    set = false;
    SetWeapon();
}

void TestSetWeapon::SetWeapon() {
    PlayerAnimation* animation = anim.Get();
    if (!animation || !Weapon_) return;
    auto* holder = animation->Owner().GetComponentInParent<PlayerController>();
    if (!holder) return;  // a weapon is made for its holder
    try {
        // The member keeps the new weapon alive, as the animation is passed only a raw pointer. If
        // CreateWeapon throws, the assignment does not happen and the earlier weapon stays.
        weapon_ = Weapon_->CreateWeapon(holder);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(fmt::format("TestSetWeapon: {}", e.what()));
        return;
    }
    animation->SetWeapon(weapon_.get());
    if (DissolveMaterials* fade = animation->dissolver.Get()) fade->Show();
}
