/*
 * Builds and owns the pools behind one weapon's bullets. The constructor proves that the template
 * works, fills the pools and warms them, so that Spawn only has to take a bullet and link it to
 * both pools. After Clean the spawner stays usable as an object, but Spawn returns null.
 */
#include "combat/bullets/BulletSpawnerPooling.h"

#include <stdexcept>

#include "combat/bullets/WarmPool.h"
#include "platform/core/ObjectPool.h"

BulletSpawnerPooling::BulletSpawnerPooling(const engine::Template& bullet, const std::string& weaponName)
    : BulletSpawnerBase(bullet) {
    if (!bullet.IsValid()) {
        throw std::runtime_error("The weapon '" + weaponName + "' has no bullet template");
    }
    pool = std::make_shared<BulletPool>(bullet, 5);
    // A preloaded instance tells whether the template carries a pooled bullet and which impact it leaves.
    engine::SceneObject& host = pool->Pool()->Owner();
    const BulletPoolingBase* sample =
        host.ChildCount() > 0 ? host.Child(host.ChildCount() - 1)->GetComponent<BulletPoolingBase>()
                              : nullptr;
    if (!sample) {
        // The destructor of an object whose constructor throws doesn't run, and nobody can call
        // Clean on it, so the pool is torn down here.
        pool->Clear();
        throw std::runtime_error("The weapon '" + weaponName + "' can't be made: its bullet template '" +
                                 bullet.Name() + "' carries no pooled bullet");
    }
    if (sample->ImpactEffectTemplate().IsValid()) {
        impactsPool = std::make_shared<BulletImpactEffectPool>(sample->ImpactEffectTemplate(), 2);
        WarmPool(*impactsPool);
    }
    WarmPool(*pool);
}

bool BulletSpawnerPooling::CanSpawn() const {
    // Clean keeps the pointer, so a non-null pool alone doesn't mean that bullets can still be
    // had.
    return pool && !pool->Cleared() && pool->Pool();
}

BulletPoolingBase* BulletSpawnerPooling::Spawn(engine::SceneObject* parent) {
    if (!CanSpawn()) return nullptr;
    BulletPoolingBase* bullet = pool->Spawn(parent);
    if (!bullet) return nullptr;
    // The bullet shares ownership, so the pool object outlives this spawner while a bullet still
    // holds it.
    bullet->pool = pool;
    // Null when the template has no impact effect; BulletRb then skips the effect.
    bullet->SetImpactPool(impactsPool);
    return bullet;
}

void BulletSpawnerPooling::Clean() {
    if (pool) pool->Clear();
    if (impactsPool) impactsPool->Clear();
}
