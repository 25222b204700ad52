/*
 * Adds shot recoil to a hand object as an offset from its rest position. Once the character is set
 * up, the rest position and recoil values are taken for its weapon, and the weapon's OnShoot is
 * wired to Kick. Kicks add to the offset, and LateTick writes the position and then eases it back.
 */
#include "combat/weapons/RecoilBase.h"

#include <algorithm>

#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void RecoilBase::OnCreated() {
    if (!setOnCreated) return;
    if (!player && Owner().Parent()) player = Owner().Parent()->GetComponentInParent<PlayerController>();
    if (player) Setup(*player);
}

void RecoilBase::Setup(PlayerController& character) {
    player = &character;
    // The component may be gone by the time the callback runs, so the callback holds a checked Ref
    // instead of this.
    character.SubscribeToSetup([self = engine::Ref<RecoilBase>(this)] {
        if (self) self->TakeWeapon();
    });
}

void RecoilBase::TakeWeapon() {
    Weapon = player ? player->WeaponPtr() : nullptr;
    if (!Weapon || !anim || !anim->weaponInCharacter) return;
    defaultPosition = currentPosition = anim->weaponInCharacter->AimPosition(*Weapon);
    recoil = Weapon->InfoBase->recoil;
    Weapon->OnShoot.Subscribe(*this, [this](int32_t, int32_t) { Kick(); });
}

void RecoilBase::Kick() {
    const float rx = engine::Random::Range(-recoil.offset.x, 0.0f);
    const float ry = engine::Random::Range(0.0f, recoil.offset.y);
    offsetPosition += glm::vec3(rx, ry, 0.0f) * recoilMultiplier;
    // Clamping the sum bounds rapid fire: with a limit of 0.1, an offset of -0.08 kicked by -0.05
    // stops at -0.1.
    offsetPosition.x = std::clamp(offsetPosition.x, -recoil.maxDistance.x, 0.0f);
    offsetPosition.y = std::clamp(offsetPosition.y, 0.0f, recoil.maxDistance.y);
    currentPosition = defaultPosition + offsetPosition;
}

void RecoilBase::LateTick() {
    if (!Weapon || !anim) return;
    if (hand) hand->SetLocalPosition(currentPosition);
    // A handForce of 10 over 0.02 s covers 0.2 of the remaining distance; the cap at 1 keeps a
    // long frame from overshooting the rest position.
    const float t = std::clamp(engine::Time::DeltaTime() * recoil.handForce, 0.0f, 1.0f);
    currentPosition = currentPosition + (defaultPosition - currentPosition) * t;
    // A hair (0.1 mm) from its rest the hand is put there: the arm then stops moving and its solvers settle.
    const glm::vec3 left = defaultPosition - currentPosition;
    if (glm::dot(left, left) < 1e-8f) currentPosition = defaultPosition;
    // The next kick adds to what is left of this one.
    offsetPosition = currentPosition - defaultPosition;
}
