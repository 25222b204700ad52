#pragma once
#include <cstdint>

#include "combat/PlayerAnimationBase.h"
#include "platform/core/Ref.h"

class DissolveMaterials;
class CopyPosition;
namespace engine {
class Animator;
class CCDSolver2D;
class LimbSolver2D;
}  // namespace engine

// The animation of a rigged character: the hands reach for the weapon's grips through two limb solvers,
// the upper body turns to the aim through the spine solver, the animator's flags follow hops, and death
// fades the character out before it is released.
class PlayerAnimation : public PlayerAnimationBase {
public:
    engine::Ref<engine::Animator> anim;
    const int32_t jumpUpHash, fallHash, deathHash, reviveHash;
    engine::Ref<engine::LimbSolver2D> rightHandIk;
    engine::Ref<engine::LimbSolver2D> leftHandIk;
    engine::Ref<engine::CCDSolver2D> spineIK;
    engine::Ref<engine::SceneObject> spineTarget;
    engine::Ref<engine::SceneObject> rightHandIkTarget;
    engine::Ref<engine::SceneObject> leftHandIkTarget;
    engine::Ref<CopyPosition> leftHandIkTargetCopyPosition;
    engine::Ref<engine::SceneObject> rightHandIKContainer;
    engine::Ref<DissolveMaterials> dissolver;
    bool destroy = false;
    float revive_rightHandIKWeight = 0.0f;
    float revive_leftHandIKWeight = 0.0f;
    float revive_spineWeight = 0.0f;

    PlayerAnimation();

    void OnCreated() override;
    void Setup() override;
    void HandleDeath() override;
    void SetWeapon(WeaponBase* weapon) override;
    void Aim(glm::vec3 direction) override;
    void Tick() override;
    virtual void HandleRevive();
    virtual void HandleTryToRevive();

    // Release the character on the next frame, or now.
    void DestroyCharacter() { destroy = true; }
    void DestroyCharacterImmediate();

private:
    void SetWeights(float rightHand, float leftHand, float spine);
    void SetModelActive(bool active);
    void ReleaseCharacter();
    bool hooked_ = false;
    engine::Ref<engine::SceneObject> character_;
};
