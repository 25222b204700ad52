/*
 * Keeps a character's visual object in step with its controller. Setup waits for the controller to
 * be ready, takes over its weapon and then follows weapon changes, each of which goes through
 * SetWeapon. That call moves the shot subscription from the old weapon to the new one and places
 * the new model. A shot stores its direction, which Tick hands to the derived class's Aim again
 * each frame.
 */
#include "combat/PlayerAnimationBase.h"

#include <cmath>

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponModelBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "platform/core/Engine.h"

WeaponModelBase* PlayerAnimationBase::CurrentWeaponModel() const {
    WeaponBase* weapon = CurrentWeapon();
    return weapon ? weapon->ModelInstance.Get() : nullptr;
}

void PlayerAnimationBase::OnCreated() {
    if (!Player) Player = Owner().GetComponentInParent<PlayerController>();
    // The match sets the animation up after spawning; a character set up without a match (tests, tools)
    // still takes its weapon in hand.
    if (Player) {
        Player->SubscribeToSetup([self = engine::Ref<PlayerAnimationBase>(this)] {
            // If Setup was already called explicitly, the flag keeps this late callback from
            // running it again.
            if (self && !self->setUp_) self->Setup();
        });
    }
}

void PlayerAnimationBase::Setup() {
    setUp_ = true;
    // This is the class's own record, empty unless SetWeapon ran before; the controller's weapon
    // arrives through the subscription below.
    SetWeapon(CurrentWeapon());
    if (!Player) {
        OnSetup.Invoke();
        return;
    }
    // Setup can be called again; without the flag each weapon change and the death would be
    // handled twice.
    if (!subscribed_) {
        subscribed_ = true;
        Player->SubscribeToSetup([self = engine::Ref<PlayerAnimationBase>(this)] {
            if (!self || !self->Player) return;
            self->SetWeapon(self->Player->Weapon());
            self->Player->OnWeaponChange.Subscribe(*self, [raw = self.Get()](WeaponBase*, WeaponBase*) {
                if (raw->Player) raw->SetWeapon(raw->Player->Weapon());
            });
        });
        deathSubscription_ = Player->OnDeath.Subscribe(*this, [this] { HandleDeath(); });
    }
    OnSetup.Invoke();
}

void PlayerAnimationBase::SetWeapon(WeaponBase* weapon) {
    if (std::shared_ptr<WeaponBase> old = currentWeapon_.lock()) {
        old->OnBulletShot.Unsubscribe(shotSubscription_);
        // Setting the same weapon again renews its subscription but must keep its model, which is
        // placed anew below.
        if (old.get() != weapon && old->ModelInstance) {
            if (DestroyWeaponOnChange) {
                engine::Engine::Destroy(&old->ModelInstance->Owner());
            } else {
                old->ModelInstance->Owner().SetActive(false);
            }
        }
    }
    // Held weakly, so the animation does not prolong a weapon's life; weak_from_this needs the
    // weapon to be owned by a shared_ptr.
    currentWeapon_ = weapon ? weapon->weak_from_this() : std::weak_ptr<WeaponBase>();
    if (!weapon) return;
    shotSubscription_ = weapon->OnBulletShot.Subscribe(*this, [this](glm::vec2 d) { HandleWeaponShot(d); });
    WeaponModelBase* model = weapon->ModelInstance.Get();
    if (!model) return;
    engine::SceneObject& object = model->Owner();
    if (weaponContainer) object.SetParent(weaponContainer.Get(), false);
    object.SetActive(true);
    if (weaponInCharacter) {
        object.SetLocalPosition(weaponInCharacter->Position(*weapon));
        object.SetLocalRotation(weaponInCharacter->Rotation(*weapon).z);
        object.SetLocalScale(weaponInCharacter->Scale(*weapon));
    } else {
        object.SetLocalPosition(model->rightHandPosition);
        object.SetLocalRotation(model->rightHandRotation.z);
        object.SetLocalScale(model->rightHandScale);
    }
    if (model->sprite) model->sprite->SetActive(true);
}

void PlayerAnimationBase::HandleWeaponShot(glm::vec2 direction) {
    LastShootPosition = {direction, 0.0f};
    AlreadyShot = true;
    Aim(LastShootPosition);
}

void PlayerAnimationBase::Tick() {
    // The pose holds the last shot's direction every frame.
    if (Player && Player->Weapon() && AlreadyShot) Aim(LastShootPosition);
}

void PlayerAnimationBase::Face(FacingDirection direction) {
    glm::vec3 scale = Owner().LocalScale();
    if (direction == FacingDirection::RIGHT) {
        // Taking the absolute value first makes the result independent of the present mirroring:
        // -2 becomes 2 here, and stays -2 for LEFT.
        scale.x = std::abs(scale.x);
    } else if (direction == FacingDirection::LEFT) {
        scale.x = -std::abs(scale.x);
    }
    Owner().SetLocalScale(scale);
    CurrentFacingDirection = direction;
}

PlayerAnimationBase::FacingDirection PlayerAnimationBase::FacingFor(glm::vec3 direction) const {
    const float length = glm::length(direction);
    // A zero vector is not divided, which would give NaN; its dot product is 0, so it counts as
    // RIGHT.
    const glm::vec3 d = length > 0.0f ? direction / length : direction;
    const glm::vec3 r = Owner().Right();
    return d.x * r.x + d.y * r.y >= 0.0f ? FacingDirection::RIGHT : FacingDirection::LEFT;
}

void PlayerAnimationBase::StopListeningToDeath() {
    if (Player) Player->OnDeath.Unsubscribe(deathSubscription_);
}

void PlayerAnimationBase::HandleDeath() {
    engine::Engine::Destroy(&Owner());
}
