#pragma once
#include <memory>
#include <string>

#include "combat/bullets/BulletImpactEffectPool.h"
#include "combat/bullets/BulletPool.h"
#include "combat/bullets/BulletSpawnerBase.h"

// One held weapon's pools: 5 bullets and 2 impact effects made in advance.
class BulletSpawnerPooling : public BulletSpawnerBase<BulletPoolingBase> {
public:
    // Throws std::runtime_error naming the weapon when the template carries no pooled bullet.
    BulletSpawnerPooling(const engine::Template& bullet, const std::string& weaponName);

    std::shared_ptr<BulletPool> pool;
    std::shared_ptr<BulletImpactEffectPool> impactsPool;

    // A bullet under `parent` (the muzzle); none once the pools are gone.
    BulletPoolingBase* Spawn(engine::SceneObject* parent) override;
    bool CanSpawn() const;
    // Tears both pools down (the weapon's model went).
    void Clean() override;
};
