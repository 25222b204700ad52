/*
 * Moves instances of one template between two lists, held_ and spawned_, so that they are reused
 * instead of rebuilt. Take pops a held instance or falls back to Make, and Return puts it back
 * under the pool's object. Pools enter a shared list in OnCreated, which FindPoolFor searches by
 * template.
 */
#include "platform/core/ObjectPool.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

namespace {
std::vector<Ref<ObjectPool>>& Pools() {
    static std::vector<Ref<ObjectPool>> pools;
    return pools;
}
}  // namespace

ObjectPool* ObjectPool::FindPoolFor(const Template& t) {
    auto& pools = Pools();
    std::erase_if(pools, [](const Ref<ObjectPool>& p) { return !p; });
    for (auto& p : pools) {
        // A pool being destroyed still reads as alive until the frame ends, hence the extra test.
        if (p->templ == t && !p->IsBeingDestroyed()) return p.Get();
    }
    return nullptr;
}

void ObjectPool::OnCreated() { Pools().emplace_back(this); }

void ObjectPool::OnRemoved() {
    std::erase_if(Pools(), [this](const Ref<ObjectPool>& p) { return !p || p.Get() == this; });
}

SceneObject* ObjectPool::Make() {
    // Built inactive, so its hooks first run when it is taken.
    Engine::BeginBuild();
    SceneObject* instance = nullptr;
    try {
        instance = Templates::Instantiate(templ, &Owner());
        instance->SetActive(false);
    } catch (...) {
        // BeginBuild must be matched on the failing path too.
        Engine::EndBuild();
        throw;
    }
    Engine::EndBuild();
    return instance;
}

// Spawned instances count towards the target: with preloadAmount 5, 1 held and 2 spawned, 2 are
// made.
void ObjectPool::PreloadAll() {
    held_.reserve(static_cast<size_t>(std::max(preloadAmount, 0)));
    spawned_.reserve(static_cast<size_t>(std::max(preloadAmount, 0)));
    while (static_cast<int>(held_.size() + spawned_.size()) < preloadAmount) held_.emplace_back(Make());
}

SceneObject* ObjectPool::Take(SceneObject* parent) {
    SceneObject* instance = nullptr;
    // Held instances destroyed elsewhere read as null and are dropped on the way.
    while (!held_.empty() && !instance) {
        instance = held_.back().Get();
        held_.pop_back();
    }
    if (!instance) instance = Make();
    spawned_.emplace_back(instance);
    instance->SetParent(parent ? parent : &Owner(), false);
    instance->SetActive(true);
    return instance;
}

bool ObjectPool::IsSpawned(const SceneObject* instance) const {
    return std::any_of(spawned_.begin(), spawned_.end(), [&](const Ref<SceneObject>& r) { return r.Get() == instance; });
}

void ObjectPool::Return(SceneObject* instance, float delay) {
    if (!instance) return;
    if (delay > 0.0f) {
        StartRoutine(ReturnLater(Ref<SceneObject>(instance), delay));
        return;
    }
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Ref<SceneObject>& r) { return r.Get() == instance; });
    // Also makes a second Return of the same instance harmless to the lists.
    if (it == spawned_.end()) return;
    spawned_.erase(it);
    instance->SetActive(false);
    instance->SetParent(&Owner(), false);
    held_.emplace_back(instance);
}

Routine ObjectPool::ReturnLater(Ref<SceneObject> instance, float delay) {
    co_await WaitForSeconds(delay);
    // The instance may have been destroyed during the wait.
    if (instance) Return(instance.Get());
}

void ObjectPool::ReturnAll() {
    // Iterates over a copy because Return erases from spawned_.
    auto spawned = spawned_;
    for (auto& r : spawned) {
        if (r) Return(r.Get());
    }
    spawned_.clear();
}

void ObjectPool::DiscardHeld() {
    for (auto& r : held_) {
        if (r) Engine::Destroy(r.Get());
    }
    held_.clear();
}

}  // namespace engine
