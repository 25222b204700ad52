/*
 * Gives bullets a new direction when they strike this surface, and passes damage on to Target only
 * if takeDamage is set.
 */
#include "combat/bullets/RicochetSurface.h"

#include "platform/core/SceneObject.h"

void RicochetSurface::OnCreated() {
    BaseHealth = health;
    // BulletRb looks for this tag on the struck collider's own object, so a collider on a child
    // needs the tag itself.
    Owner().SetTag("Ricochet");
}

void RicochetSurface::TakeDamage(uint64_t damage) {
    if (takeDamage) Target::TakeDamage(damage);
}

glm::vec2 RicochetSurface::GetRicochetDirection(const BulletSuperBase& /*bullet*/,
                                                const BulletHitInfo& record) const {
    const glm::vec2 incoming = reflectWithVelocity ? record.bulletVelocity : record.bulletDirection;
    // Facing (0.6, -0.8) on a floor with normal (0, 1) becomes (0.6, 0.8).
    const glm::vec2 reflected = glm::reflect(incoming, record.normal);
    const float length = glm::length(reflected);
    // Unit length, because the caller multiplies by the speed; a zero vector is returned as it is
    // to avoid dividing by zero.
    return length > 0.0f ? reflected / length : reflected;
}
