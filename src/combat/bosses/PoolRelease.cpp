#include "combat/bosses/PoolRelease.h"

#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneObject.h"

namespace PoolRelease {
void Release(engine::SceneObject& instance) {
    // A taken instance hangs under its pool's object until it comes back.
    engine::SceneObject* parent = instance.Parent();
    engine::ObjectPool* pool = parent ? parent->GetComponent<engine::ObjectPool>() : nullptr;
    if (pool && pool->IsSpawned(&instance)) {
        pool->Return(&instance);
    } else {
        engine::Engine::Destroy(instance);
    }
}
}  // namespace PoolRelease
