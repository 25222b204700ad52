/*
 * Keeps a ring of waiting objects that can be emptied and refilled without allocating while each
 * member is queued once. Setup prepares the members, OnCreated queues them and records their ids,
 * and GetElement and ReleaseElement move them out and back. A destroyed member drops out when its
 * turn comes.
 */
#include "app/PoolMngr.h"

#include <string>

#include "app/Helper.h"
#include "platform/core/Templates.h"

namespace Utilities {

void PoolMngr::OnCreated() {
    // Sized by the slots of `pool`, empty ones included, so the members queued below fit.
    queue_.assign(pool.size(), nullptr);
    head_ = count_ = 0;
    totalPool.clear();
    for (auto& member : pool) {
        if (!member) continue;
        if (autoHide) member->SetActive(false);
        Enqueue(member.Get());
        totalPool.insert(member->InstanceId());
    }
}

void PoolMngr::Setup() {
    // Without both references the old pool stays as it was.
    if (!templ || !container) return;
    // Off the container first, so clearing the container does not take the template with it.
    templ->SetParent(nullptr);
    Helper::DestroyAllChildren(*container);
    pool.clear();
    const engine::Template source = engine::Template::Of(*templ);
    for (int i = 0; i < poolSize; ++i) {
        pool.emplace_back(Helper::CreateChild(container.Get(), "pool_element_" + std::to_string(i), source));
    }
}

engine::SceneObject* PoolMngr::GetElement() {
    while (count_ > 0) {
        engine::SceneObject* element = queue_[head_].Get();
        queue_[head_] = nullptr;
        // Wraps at the end: in a ring of 10, head 9 moves on to 0.
        head_ = (head_ + 1) % queue_.size();
        --count_;
        if (!element) continue;  // destroyed while waiting
        if (autoHide) element->SetActive(true);
        return element;
    }
    return nullptr;
}

void PoolMngr::ReleaseElement(engine::SceneObject* element) {
    if (!element || !totalPool.contains(element->InstanceId())) return;
    if (autoHide) element->SetActive(false);
    Enqueue(element);
}

void PoolMngr::Enqueue(engine::SceneObject* element) {
    if (count_ == queue_.size()) {
        // Only a double release outgrows the members' room: unroll the ring into a larger one.
        std::vector<engine::Ref<engine::SceneObject>> grown;
        grown.reserve(queue_.size() * 2 + 1);
        for (size_t i = 0; i < count_; ++i)
            grown.push_back(std::move(queue_[(head_ + i) % queue_.size()]));
        // The waiting entries now start at index 0; a full ring of 10 becomes one of 21 with 11
        // free slots.
        grown.resize(queue_.size() * 2 + 1);
        queue_ = std::move(grown);
        head_ = 0;
    }
    queue_[(head_ + count_) % queue_.size()] = element;
    ++count_;
}

}  // namespace Utilities
