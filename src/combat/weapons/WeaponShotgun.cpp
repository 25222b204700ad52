/*
 * Fires a shotgun shot: the gate and the spawner are checked first, then the shot is started once
 * and the pellets are spawned in a loop, each with its own random direction. Listeners hear of
 * every pellet, and once of the whole shot.
 */
#include "combat/weapons/WeaponShotgun.h"

#include "combat/PlayerController.h"
#include "combat/bullets/BulletSpawnerPooling.h"
#include "combat/bullets/BulletSuperBase.h"
#include "platform/core/Random.h"

bool WeaponShotgun::Shoot(glm::vec2 direction) {
    const Gate gate = CheckShot();
    // UsedUp returns true although no pellet leaves; any other refusal returns false.
    if (gate != Gate::Fire) return gate == Gate::UsedUp;
    // Must come before StartShot, so that a refused spawn leaves the shot unstarted.
    if (!bulletSpawner->CanSpawn()) return false;
    const glm::vec2 muzzle = MuzzlePosition();
    if (ModelInstance && ModelInstance->muzzleFlash) ModelInstance->muzzleFlash->Play();
    StartShot();
    PlayShotSound();
    for (int32_t i = 0; i < Info->pelletsCount; ++i) {
        const glm::vec2 along = PelletDirection(direction, Info->spread);
        BulletPoolingBase* pellet = bulletSpawner->Spawn(ShootPosition());
        // If the spawner gives out midway, the shot stands with the pellets already fired and
        // still returns true.
        if (!pellet) break;
        pellet->Init(shared_from_this(), *Player, muzzle, along);
        OnBulletShotMoreInfo.Invoke(muzzle, direction, *pellet);
        OnBulletShot.Invoke(direction);
    }
    OnShoot.Invoke(currentBullets, Info->capacity);
    return true;
}

glm::vec2 WeaponShotgun::PelletDirection(glm::vec2 direction, float spread) {
    // The horizontal offset is only ever added; the vertical one is symmetric.
    const float most = spread * 0.1f;
    // With a spread of 1, most is 0.1, so direction (1, 0) becomes at the extreme (1, 0.1) before
    // normalizing, a tilt of about 5.7 degrees.
    const float dx = engine::Random::Range(0.0f, most);
    const float dy = engine::Random::Range(-most, most);
    return glm::normalize(direction + glm::vec2(dx, dy));
}
