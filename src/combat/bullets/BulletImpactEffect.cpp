/*
 * Plays a burst at a contact, polls for the end of its particles, then goes back to its pool or,
 * without a usable one, is destroyed.
 */
#include "combat/bullets/BulletImpactEffect.h"

#include <cmath>

#include "combat/bullets/BulletImpactEffectPool.h"
#include "platform/core/Engine.h"

void BulletImpactEffect::OnCreated() {
    if (!particle) particle = Owner().GetComponent<engine::ParticleSystem>();
    // Kept now because Impact later overwrites the scale with a uniform one.
    templateScale_ = Owner().LocalScale();
}

void BulletImpactEffect::Impact(glm::vec2 position, glm::vec2 normal) {
    engine::SceneObject& o = Owner();
    o.SetParent(nullptr, true);
    o.SetPosition({position, 0.0f});
    o.SetRotation(glm::degrees(std::atan2(-normal.y, -normal.x)));
    const float s = std::abs(o.LocalScale().x);
    o.SetLocalScale({s, s, s});
    if (particle) particle->Play();
    playing_ = true;
}

void BulletImpactEffect::Tick() {
    // The particle component has no stop callback: watch for the end of its play.
    if (playing_ && (!particle || !particle->IsPlaying())) OnParticlesStopped();
}

void BulletImpactEffect::OnParticlesStopped() {
    playing_ = false;
    // The local copy keeps the pool alive through Despawn, even if the effect's own reference is
    // dropped meanwhile.
    std::shared_ptr<BulletImpactEffectPool> home = pool;
    if (home && home->Pool() && !home->Cleared()) {
        home->Despawn(this);
    } else {
        engine::Engine::Destroy(Owner());
    }
}
