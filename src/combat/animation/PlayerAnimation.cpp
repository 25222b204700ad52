/*
 * Blends a character between its animator and its solvers by setting solver weights: holding a
 * weapon raises them, while death, a revive offer or losing the weapon drops them to zero.
 * Creation finds the solver targets, setup hooks the controller's events, and weapon changes and
 * aiming then move those targets. Death runs in stages, from trigger to delay to fade to the
 * `destroy` flag, and the next tick does the release. References are checked throughout, because
 * solvers are optional and delayed callbacks can outlive the objects they use.
 */
#include "combat/animation/PlayerAnimation.h"

#include <cmath>

#include "app/ComponentExtensions.h"
#include "app/RoutineExtensions.h"
#include "app/components/CopyPosition.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/weapons/WeaponModelBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/CCDSolver2D.h"
#include "platform/render/LimbSolver2D.h"
#include "platform/render/ShapeRenderer.h"

namespace {
// A solver's target is its object's first child; a missing solver or one without children gives
// null.
engine::SceneObject* FirstChild(const engine::Component* solver) {
    return solver && solver->Owner().ChildCount() > 0 ? solver->Owner().Child(0) : nullptr;
}
}  // namespace

PlayerAnimation::PlayerAnimation()
    : jumpUpHash(engine::Animator::StringToHash("up")),
      fallHash(engine::Animator::StringToHash("down")),
      deathHash(engine::Animator::StringToHash("Death")),
      reviveHash(engine::Animator::StringToHash("Revive")) {}

void PlayerAnimation::OnCreated() {
    if (!dissolver) dissolver = Owner().GetComponent<DissolveMaterials>();
    if (dissolver) dissolver->Setup(false);
    rightHandIkTarget = FirstChild(rightHandIk.Get());
    leftHandIkTarget = FirstChild(leftHandIk.Get());
    spineTarget = FirstChild(spineIK.Get());
    if (leftHandIkTarget) {
        leftHandIkTargetCopyPosition = leftHandIkTarget->GetComponent<CopyPosition>();
        // Copying stays off until a weapon offers a grip for the left hand.
        if (leftHandIkTargetCopyPosition) leftHandIkTargetCopyPosition->copy = false;
    }
    if (rightHandIKContainer) {
        if (rightHandIk) rightHandIk->Owner().SetParent(rightHandIKContainer.Get(), true);
        if (leftHandIk) leftHandIk->Owner().SetParent(rightHandIKContainer.Get(), true);
    }
    PlayerAnimationBase::OnCreated();
}

void PlayerAnimation::Setup() {
    if (dissolver) dissolver->Setup(dissolver->initialValue);
    PlayerAnimationBase::Setup();
    // Kept apart from Player so the character's object can still be released once the controller
    // is gone.
    if (Player) character_ = &Player->Owner();
    // Setup may run again, and a second round of subscriptions would handle each event twice.
    if (!Player || hooked_) return;
    hooked_ = true;
    // Landing clears both flags, whichever hop set them; a null ground means the character has
    // left its platform and changes nothing.
    Player->OnGroundChange.Subscribe(*this, [this](engine::Collider2D* ground) {
        if (!ground || !anim) return;
        anim->SetBool(jumpUpHash, false);
        anim->SetBool(fallHash, false);
    });
    Player->OnUp.Subscribe(*this, [this] {
        if (anim) anim->SetBool(jumpUpHash, true);
    });
    Player->OnDown.Subscribe(*this, [this] {
        if (anim) anim->SetBool(fallHash, true);
    });
    // The revive handlers are hooked only when the controller supports reviving.
    if (auto* revive = dynamic_cast<PlayerControllerWithRevive*>(Player.Get())) {
        revive->OnReviveOffered.Subscribe(*this, [this] { HandleTryToRevive(); });
        revive->OnRevive.Subscribe(*this, [this] { HandleRevive(); });
    }
}

void PlayerAnimation::SetWeights(float rightHand, float leftHand, float spine) {
    if (rightHandIk) rightHandIk->weight = rightHand;
    if (leftHandIk) leftHandIk->weight = leftHand;
    if (spineIK) spineIK->weight = spine;
}

void PlayerAnimation::SetWeapon(WeaponBase* weapon) {
    // Everything is let go first, so with no weapon or model the early return leaves the arms and
    // spine to the animator.
    SetWeights(0.0f, 0.0f, 0.0f);
    if (leftHandIkTargetCopyPosition) leftHandIkTargetCopyPosition->copy = false;
    PlayerAnimationBase::SetWeapon(weapon);
    WeaponBase* held = CurrentWeapon();
    WeaponModelBase* model = CurrentWeaponModel();
    if (!held || !model) return;
    if (rightHandIk) rightHandIk->weight = 1.0f;
    if (spineIK) spineIK->weight = 1.0f;
    // The character's own table of weapon poses, when present, takes precedence over the pose
    // stored in the model.
    if (rightHandIkTarget) {
        rightHandIkTarget->SetLocalPosition(weaponInCharacter ? weaponInCharacter->AimPosition(*held)
                                                              : model->aimPosition);
        rightHandIkTarget->SetLocalRotation(
            (weaponInCharacter ? weaponInCharacter->AimRotation(*held) : model->aimRotation).z);
    }
    // The left hand is raised only for a model with a grip for it; otherwise its weight stays at
    // zero from above.
    if (model->leftHandContainer && leftHandIkTargetCopyPosition) {
        leftHandIkTargetCopyPosition->toCopy = model->leftHandContainer;
        leftHandIkTargetCopyPosition->copy = true;
        if (leftHandIk) leftHandIk->weight = 1.0f;
    }
}

void PlayerAnimation::Aim(glm::vec3 direction) {
    if (!CurrentWeaponModel()) return;
    const FacingDirection facing = FacingFor(direction);
    Face(facing);
    if (!spineTarget) return;
    // The aim as seen in the character's own (unmirrored) frame; the spine's bones lie along their x
    // axis, so upright is +90 degrees.
    const float mirror = facing == FacingDirection::LEFT ? -1.0f : 1.0f;
    // Mirroring x makes left and right aims give the same angle: facing left, a direction of (-1,
    // 1) gives 45 degrees instead of 135.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x * mirror));
    // The rotation the target inherits from its parent, relative to the character, is taken off
    // because the result is set as a local rotation. With 10 degrees inherited, an aim of 45
    // becomes 45 + 90 - 10 = 125.
    const float above = spineTarget->Parent() ? spineTarget->Parent()->Rotation() - Owner().Rotation() : 0.0f;
    spineTarget->SetLocalRotation(angle + 90.0f - above);
}

void PlayerAnimation::SetModelActive(bool active) {
    if (WeaponModelBase* model = CurrentWeaponModel()) model->Owner().SetActive(active);
}

void PlayerAnimation::HandleTryToRevive() {
    // The weights must be saved before they are zeroed, since the revive restores exactly these
    // values; a weapon without a left grip so gets its zero back.
    revive_rightHandIKWeight = rightHandIk ? rightHandIk->weight : 0.0f;
    revive_leftHandIKWeight = leftHandIk ? leftHandIk->weight : 0.0f;
    revive_spineWeight = spineIK ? spineIK->weight : 0.0f;
    SetWeights(0.0f, 0.0f, 0.0f);
    SetModelActive(false);
    if (anim) anim->SetTrigger(deathHash);
    // The fade waits so the fall can be seen; the reference is checked because the component may
    // be gone by then.
    RoutineExtensions::WaitHalfSecond(*this, [self = engine::Ref<PlayerAnimation>(this)] {
        if (self && self->dissolver) self->dissolver->Hide();
    });
}

void PlayerAnimation::HandleRevive() {
    if (anim) anim->SetTrigger(reviveHash);
    if (dissolver) dissolver->Show();
    // Relies on the weights saved when the revive was offered; without an offer they are still
    // zero.
    SetWeights(revive_rightHandIKWeight, revive_leftHandIKWeight, revive_spineWeight);
    SetModelActive(true);
}

void PlayerAnimation::HandleDeath() {
    SetWeights(0.0f, 0.0f, 0.0f);
    SetModelActive(false);
    // The body stays in the scene during the fade, so its collider is switched off at once.
    if (Player && Player->Collider()) Player->Collider()->SetEnabled(false);
    if (anim) anim->SetTrigger(deathHash);
    engine::Ref<PlayerAnimation> self(this);
    // After 0.6 seconds the fade starts, and its end sets the flag that Tick acts on. Without a
    // dissolver the flag is set straight after the delay.
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (!self) return;
            if (!self->dissolver) {
                self->destroy = true;
                return;
            }
            self->dissolver->Hide([self] {
                if (self) self->destroy = true;
            });
        },
        0.6f);
}

void PlayerAnimation::Tick() {
    PlayerAnimationBase::Tick();
    if (!destroy) return;
    // Cleared before the release so that one request leads to one release.
    destroy = false;
    ReleaseCharacter();
}

void PlayerAnimation::ReleaseCharacter() {
    // The controller goes soon after a death; the character's object stays for this release.
    engine::SceneObject* character = Player ? &Player->Owner() : character_ ? character_.Get() : &Owner();
    engine::Engine::Destroy(character);
}

void PlayerAnimation::DestroyCharacterImmediate() {
    // Unhooked first, so a death reported during the release cannot start the delayed fade.
    StopListeningToDeath();
    ReleaseCharacter();
}
