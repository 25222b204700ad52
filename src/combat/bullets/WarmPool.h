#pragma once
#include "app/TemplatePool.h"
#include "platform/core/ObjectPool.h"

// Runs the creation hooks of every instance a pool holds (one activation and back), so that the first
// shot with any of them makes nothing new: pooled instances are built inactive, and their components
// would otherwise set themselves up on first use, in the middle of a fight.
template <class T>
void WarmPool(TemplatePool<T>& pool) {
    engine::ObjectPool* objects = pool.Pool();
    if (!objects) return;
    engine::SceneObject& host = objects->Owner();
    for (size_t i = 0; i < host.ChildCount(); ++i) {
        engine::SceneObject* instance = host.Child(i);
        if (instance->ActiveSelf() || instance->HiddenInHierarchy()) continue;
        instance->SetActive(true);
        instance->SetActive(false);
    }
}
