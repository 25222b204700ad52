/*
 * Speeds up the train's background and pushes bullets while the speed-up is on. Setup subscribes
 * to the shots of both fighters' weapons, and each shot then passes through
 * SetBulletConstantForceValues, which reads the current state. Starting and stopping only change
 * that state, the train's target multiplier and the volume that Tick eases toward. Final undoes it
 * all.
 */
#include "combat/bosses/machinist/MachinistSpeedUpTrain.h"

#include <algorithm>

#include "combat/PlayerController.h"
#include "combat/bosses/BossSfx.h"
#include "combat/bosses/machinist/TrainSpeedManager.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void MachinistSpeedUpTrain::Setup(PlayerController& opponent, PlayerController& boss) {
    player = &opponent;
    enemy = &boss;
    Follow(opponent, true, playerWeapon_, playerShots_);
    Follow(boss, false, enemyWeapon_, enemyShots_);
    if (!speedUpAudioSource) speedUpAudioSource = BossSfx::StartSilent(speedUpSFX);
}

void MachinistSpeedUpTrain::Follow(PlayerController& shooter, bool isOpponent,
                                   std::weak_ptr<WeaponBase>& weapon, engine::Subscription& handle) {
    // Lets go of the earlier weapon first, so a repeated Setup does not leave two subscriptions
    // behind.
    Unfollow(weapon, handle);
    const std::shared_ptr<WeaponBase>& held = shooter.WeaponPtr();
    if (!held) return;
    weapon = held;
    handle = held->OnBulletShotMoreInfo.Subscribe(
        *this, [this, isOpponent](glm::vec2, glm::vec2, BulletSuperBase& b) {
            SetBulletConstantForceValues(b, isOpponent);
        });
}

void MachinistSpeedUpTrain::Unfollow(std::weak_ptr<WeaponBase>& weapon, engine::Subscription& handle) {
    // The weapon is held weakly; if it is already gone there is nothing to unsubscribe from.
    if (std::shared_ptr<WeaponBase> held = weapon.lock()) held->OnBulletShotMoreInfo.Unsubscribe(handle);
    weapon.reset();
}

void MachinistSpeedUpTrain::Tick() {
    BossSfx::EaseVolume(speedUpAudioSource, speedUpVolume);
}

void MachinistSpeedUpTrain::StartSpeeding() {
    engine::Log::Info("Start speeding");
    if (TrainSpeedManager* manager = TrainSpeedManager::Instance())
        manager->targetMultiplier = trainSpeedMultiplier;
    // Affects bullets fired from now on; those in flight keep the force they have.
    isSpeedingUp_ = true;
    speedUpVolume = 1.0f;
}

void MachinistSpeedUpTrain::StopSpeeding() {
    if (TrainSpeedManager* manager = TrainSpeedManager::Instance()) manager->targetMultiplier = 1.0f;
    isSpeedingUp_ = false;
    speedUpVolume = 0.0f;
}

void MachinistSpeedUpTrain::Final() {
    StopSpeeding();
    // Final can come twice, once when called directly and again from OnRemoved; the clean-up below
    // runs only the first time.
    if (final_) return;
    final_ = true;
    Unfollow(playerWeapon_, playerShots_);
    Unfollow(enemyWeapon_, enemyShots_);
    BossSfx::Free(speedUpAudioSource);
    // Pooled bullets outlive the speed-up: none of them keeps a push it gave.
    for (auto& [id, push] : forces) {
        if (engine::ConstantForce2D* f = push.Get()) engine::Engine::Destroy(*f);
    }
    forces.clear();
}

void MachinistSpeedUpTrain::SetBulletConstantForceValues(BulletSuperBase& bullet, bool isOpponent) {
    const uint64_t id = bullet.InstanceId();
    engine::ConstantForce2D* push = nullptr;
    // A bullet fired again reuses its force component; a new one is added only if none is recorded
    // or the recorded one has gone.
    if (auto it = forces.find(id); it != forces.end()) push = it->second.Get();
    if (!push) {
        push = bullet.Owner().AddComponent<engine::ConstantForce2D>();
        forces[id] = push;
    }
    // Zero has to be written, because a reused bullet may still carry the push of an earlier shot.
    if (!isSpeedingUp_) {
        push->force = push->relativeForce = glm::vec2(0.0f);
    } else if (isOpponent) {
        // World-space push: an amount of 250 along (-1, 0) gives (-250, 0), whichever way the
        // bullet faces.
        push->force = forceAmount * forceDirection;
        push->relativeForce = glm::vec2(0.0f);
    } else {
        push->force = glm::vec2(0.0f);
        // Relative to the bullet's own axes, so the push follows its local +x.
        push->relativeForce = forceAmount * glm::vec2(1.0f, 0.0f);
    }
}

void MachinistSpeedUpTrain::OnRemoved() {
    Final();
}
