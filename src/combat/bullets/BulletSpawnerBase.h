#pragma once
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

// Makes the bullets of one weapon from its template.
template <class T>
class BulletSpawnerBase {
public:
    explicit BulletSpawnerBase(engine::Template bullet) : templ(std::move(bullet)) {}
    virtual ~BulletSpawnerBase() = default;
    virtual T* Spawn(engine::SceneObject* parent) = 0;
    virtual void Clean() = 0;

protected:
    engine::Template templ;
};
