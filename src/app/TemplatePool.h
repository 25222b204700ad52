#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

// A typed pool of one template's instances over the engine's ObjectPool: preloaded at construction,
// then spawn and despawn reuse instances without making new ones. A despawned instance is deactivated,
// so its routines end and its OnDeactivated lets go of what it held. Owners call Clear when they go.
template <class T>
class TemplatePool {
public:
    explicit TemplatePool(const engine::Template& templ, int preload = 0) {
        engine::Template pooled = templ;
        // The engine finds pools by template: a second pool works on a hidden, inactive copy, so that
        // each pool has a template of its own.
        if (engine::ObjectPool::FindPoolFor(templ)) {
            engine::Engine::BeginBuild();
            engine::SceneObject* copy = nullptr;
            try {
                copy = engine::Templates::Instantiate(templ);
                copy->SetActive(false);  // before the build ends, so the copy's hooks never run
            } catch (...) {
                engine::Engine::EndBuild();
                throw;
            }
            engine::Engine::EndBuild();
            copy->SetHiddenInHierarchy(true);
            _templateInstance = copy;
            pooled = engine::Template::Of(*copy);
        }
        engine::SceneObject* host = engine::SceneObject::Create("TemplatePool (" + pooled.Name() + ")");
        engine::ObjectPool* platformPool = host->AddComponent<engine::ObjectPool>();
        pool = platformPool;
        platformPool->templ = pooled;
        platformPool->preloadAmount = preload;
        platformPool->PreloadAll();
        // Look the components up now, so that a spawn finds its T without a search or an allocation.
        _references.reserve(host->ChildCount());
        for (size_t i = 0; i < host->ChildCount(); ++i)
            Reference(host->Child(i));
    }
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;
    virtual ~TemplatePool() = default;

    // An active instance under `parent`; none once cleared or when the pool's object is gone.
    virtual T* Spawn(engine::SceneObject* parent) {
        if (alreadyCleared || !pool) return nullptr;
        return Reference(pool->Take(parent));
    }

    // Back to the pool at once.
    virtual void Despawn(T* instance) {
        if (alreadyCleared || !pool || !instance) return;
        pool->Return(&instance->Owner(), 0.0f);
    }

    // Takes every instance back and destroys them all (at the end of the frame).
    virtual void Clean() {
        if (!pool) return;
        pool->ReturnAll();
        pool->DiscardHeld();
        _references.clear();
    }

    virtual void Clear() {
        if (alreadyCleared) return;
        alreadyCleared = true;
        if (_templateInstance) engine::Engine::Destroy(_templateInstance.Get());
        if (pool) {
            Clean();
            engine::Engine::Destroy(&pool->Owner());
        }
    }

    bool Cleared() const { return alreadyCleared; }
    engine::ObjectPool* Pool() const { return pool.Get(); }

protected:
    engine::Ref<engine::ObjectPool> pool;

private:
    T* Reference(engine::SceneObject* instance) {
        if (!instance) return nullptr;
        engine::Ref<T>& cached = _references[instance->InstanceId()];
        if (!cached) cached = instance->GetComponent<T>();
        return cached.Get();
    }

    // Instance id of a pooled object -> its T.
    std::unordered_map<uint64_t, engine::Ref<T>> _references;
    engine::Ref<engine::SceneObject> _templateInstance;
    bool alreadyCleared = false;
};
