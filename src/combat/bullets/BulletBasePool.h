#pragma once
#include <memory>

#include "app/TemplatePool.h"
#include "combat/bullets/Bullet.h"

// The pool of an automatic weapon's plain bullets: an instance without a plain bullet gets a Bullet the
// first time it is taken, and is named "bullet".
class BulletBasePool : public TemplatePool<BulletBase>, public std::enable_shared_from_this<BulletBasePool> {
public:
    BulletBasePool(const engine::Template& bullet, int preload) : TemplatePool(bullet, preload) {}

    BulletBase* Spawn(engine::SceneObject* parent) override {
        if (Cleared() || !pool) return nullptr;
        engine::SceneObject* instance = pool->Take(parent);
        BulletBase* bullet = instance->GetComponent<BulletBase>();
        if (!bullet) {
            instance->SetName("bullet");
            bullet = instance->AddComponent<Bullet>();
        }
        bullet->pool = weak_from_this();
        return bullet;
    }
};
