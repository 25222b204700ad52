#pragma once
#include <memory>

#include "app/TemplatePool.h"
#include "combat/bullets/BulletImpactEffect.h"

// The pool of one weapon's impact effects; a spawned effect knows its way back.
class BulletImpactEffectPool : public TemplatePool<BulletImpactEffect>,
                               public std::enable_shared_from_this<BulletImpactEffectPool> {
public:
    BulletImpactEffectPool(const engine::Template& effect, int preload) : TemplatePool(effect, preload) {}

    BulletImpactEffect* Spawn(engine::SceneObject* parent) override {
        BulletImpactEffect* effect = TemplatePool::Spawn(parent);
        if (effect) effect->pool = shared_from_this();
        return effect;
    }
};
