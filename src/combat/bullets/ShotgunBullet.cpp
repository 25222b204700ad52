/*
 * Fires a group of pellets and reports them as one bullet. Shoot makes and launches the pellets
 * and listens to their events, which hitForwarded_, pellets_ and missed_ boil down to one hit or
 * one miss.
 */
#include "combat/bullets/ShotgunBullet.h"

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponShotgun.h"
#include "platform/core/SceneObject.h"

void ShotgunBullet::Shoot(glm::vec2 start, glm::vec2 direction) {
    if (!pelletTemplate) return;
    for (int32_t i = 0; i < pelletsCount; ++i) {
        BulletSuperBase* pellet = engine::Templates::Instantiate<BulletSuperBase>(pelletTemplate, &Owner());
        if (!pellet) continue;
        pellet->Owner().SetName("pellet");
        // Counts the pellets really made, so one that failed to appear can't hold back the miss:
        // with 7 of 8 made, the seventh miss reports it.
        ++pellets_;
        // Subscribed before the launch, so no event raised during it is lost.
        pellet->OnHitTarget.Subscribe(*this, [this](Target& target, const BulletHitInfo& record) {
            if (hitForwarded_) return;
            hitForwarded_ = true;
            HandleHit(target, record);
        });
        pellet->OnMiss.Subscribe(*this, [this] {
            // One hit among 8 pellets leaves at most 7 misses, so no miss is reported.
            if (++missed_ == pellets_) HandleMiss();
        });
        const glm::vec2 along = WeaponShotgun::PelletDirection(direction, spread);
        if (Weapon && Player) {
            pellet->Init(Weapon, *Player, start, along);
        } else if (Player) {
            pellet->Init(*Player, start, along);
        } else {
            pellet->Shoot(start, along);
        }
    }
}
