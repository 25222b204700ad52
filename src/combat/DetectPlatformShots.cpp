/*
 * Turns the shots of registered weapons into a time stamp and an event. Each subscribed weapon's
 * shot is tested as a ray against the area's bounds, and a hit refreshes the time that the
 * being-shot query measures from.
 */
#include "combat/DetectPlatformShots.h"

#include <algorithm>

#include "combat/weapons/WeaponBase.h"
#include "platform/core/Time.h"

void DetectPlatformShots::OnCreated() {
    if (!area) area = Owner().GetComponent<engine::Collider2D>();
}

void DetectPlatformShots::AddWeaponToDetection(WeaponBase& weapon) {
    // Tied to this detector, so a weapon that outlives it drops the handler by itself.
    const engine::Subscription sub = weapon.OnBulletShotMoreInfo.Subscribe(
        *this, [this](glm::vec2 start, glm::vec2 direction, BulletSuperBase& bullet) {
            CheckShot(start, direction, bullet);
        });
    watched_.push_back({&weapon, sub});
}

void DetectPlatformShots::RemoveWeaponFromDetection(WeaponBase& weapon) {
    for (auto it = watched_.begin(); it != watched_.end();) {
        // Removes each entry for this weapon, so one added twice is dropped completely; erase
        // already yields the next position.
        if (it->weapon == &weapon) {
            weapon.OnBulletShotMoreInfo.Unsubscribe(it->subscription);
            it = watched_.erase(it);
        } else {
            ++it;
        }
    }
}

void DetectPlatformShots::CheckShot(glm::vec2 start, glm::vec2 direction, BulletSuperBase& /*bullet*/) {
    lastRay = engine::Ray({start, 0.0f}, {direction, 0.0f});
    if (!area || !area->GetBounds().IntersectRay(lastRay)) return;
    lastBeinghShotTime = engine::Time::ScaledTime();
    if (platform) OnDetectShot.Invoke(*platform);
}

bool DetectPlatformShots::IsBeingShot() const {
    // The time starts at minus infinity, so this is false until a first hit.
    return engine::Time::ScaledTime() - lastBeinghShotTime <= beingShotThreshold;
}
