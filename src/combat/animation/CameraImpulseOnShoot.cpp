/*
 * Shakes the camera through a chain of subscriptions: the match's setup leads to the player's
 * weapon, each shot to its bullet, and each bullet to its hit. Two flags keep the match and the
 * weapon from being hooked twice, however often the entry points run.
 */
#include "combat/animation/CameraImpulseOnShoot.h"

#include "combat/CameraShake.h"
#include "combat/PlayerController.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"

void CameraImpulseOnShoot::OnCreated() {
    Subscribe();
}

void CameraImpulseOnShoot::OnFirstTick() {
    Subscribe();  // the match may have been built after this component
}

void CameraImpulseOnShoot::Subscribe() {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    if (subscribed_ || !match) return;
    subscribed_ = true;
    match->OnGameSetup.Subscribe(*this, [this] { Setup(); });
    // A player already present may mean the setup event has passed, so it is not waited for.
    if (match->Player) Setup();
}

void CameraImpulseOnShoot::Setup() {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    // Leaving before the flag is set lets a later setup event try again once the player has a
    // weapon.
    if (setUp_ || !match || !match->Player || !match->Player->Weapon()) return;
    setUp_ = true;
    engine::Ref<PlayerController> player = match->Player;
    match->Player->Weapon()->OnBulletShotMoreInfo.Subscribe(
        *this, [this, player](glm::vec2, glm::vec2, BulletSuperBase& bullet) {
            CameraShake::Shake(CameraShake::Force::Shoot);
            // The bullet drops this listener when it goes back to its pool.
            bullet.OnHitTarget.Subscribe(*this, [player](Target&, const BulletHitInfo& hit) {
                // The weapon is looked up at the moment of the hit, as the player may be gone by
                // then.
                WeaponBase* weapon = player ? player->Weapon() : nullptr;
                if (hit.isHeadshot && weapon && !weapon->InfoBase->isAutomatic) {
                    CameraShake::Shake(CameraShake::Force::Light);
                }
            });
        });
}
