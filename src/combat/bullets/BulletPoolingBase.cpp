/*
 * Ends a pooled bullet's flight: the hit or miss is reported while the listeners are still
 * attached, then the bullet returns to its pool, or is destroyed if that is gone or cleared.
 */
#include "combat/bullets/BulletPoolingBase.h"

#include "combat/bullets/BulletPool.h"
#include "platform/core/Engine.h"

void BulletPoolingBase::HandleDespawn() {
    OnHitTarget.Clear();
    OnMiss.Clear();
    isInitialized = false;
    Weapon.reset();
}

void BulletPoolingBase::ReturnToPool() {
    if (pool && pool->Pool() && !pool->Cleared()) {
        pool->Despawn(this);
    } else {
        engine::Engine::Destroy(Owner());
    }
}

void BulletPoolingBase::HandleHit(Target& target, const BulletHitInfo& record) {
    BulletSuperBase::HandleHit(target, record);
    ReturnToPool();
}

void BulletPoolingBase::HandleMiss() {
    OnMiss.Invoke();
    ReturnToPool();
}
