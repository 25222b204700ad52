#pragma once
#include <memory>

#include "combat/bullets/BulletSuperBase.h"

class BulletPool;

// A bullet that lives in its weapon's pool: taken for a shot, back after its hit or miss, with its
// listeners dropped.
class BulletPoolingBase : public BulletSuperBase {
public:
    std::shared_ptr<BulletPool> pool;

    virtual void HandleSpawn() {}
    virtual void HandleDespawn();
    void HandleHit(Target& target, const BulletHitInfo& record) override;
    void HandleMiss() override;

    void OnActivated() override { HandleSpawn(); }
    void OnDeactivated() override { HandleDespawn(); }

protected:
    // Back to the pool; a bullet made outside a pool is removed instead.
    void ReturnToPool();
};
