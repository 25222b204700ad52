#pragma once
#include <memory>

#include "app/TemplatePool.h"
#include "combat/bullets/Bullet.h"

// The pool of an automatic weapon's plain bullets: an instance without a plain bullet gets a Bullet the
// first time it is taken, and is named "bullet". A bullet taken starts at its parent (the muzzle).
class BulletBasePool : public TemplatePool<BulletBase>, public std::enable_shared_from_this<BulletBasePool> {
public:
    BulletBasePool(const engine::Template& bullet, int preload) : TemplatePool(bullet, preload) {
        if (engine::ObjectPool* objects = Pool()) {
            for (size_t i = 0; i < objects->Owner().ChildCount(); ++i)
                Adopt(*objects->Owner().Child(i));
        }
    }

    BulletBase* Spawn(engine::SceneObject* parent) override {
        if (Cleared() || !pool) return nullptr;
        engine::SceneObject* instance = pool->Take(parent);
        // Made at the muzzle as a new bullet would be, not where it last ended.
        instance->SetLocalPosition(glm::vec3(0.0f));
        instance->SetLocalRotation(0.0f);
        BulletBase* bullet = Adopt(*instance);
        bullet->pool = weak_from_this();
        return bullet;
    }

private:
    static BulletBase* Adopt(engine::SceneObject& instance) {
        if (BulletBase* bullet = instance.GetComponent<BulletBase>()) return bullet;
        instance.SetName("bullet");
        return instance.AddComponent<Bullet>();
    }
};
