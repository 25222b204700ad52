#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Utilities {

// A fixed pool of ready-made objects placed in a scene: GetElement hands them out first in, first out,
// ReleaseElement takes them back. With autoHide they are inactive while in the pool.
class PoolMngr : public engine::Component {
public:
    engine::Ref<engine::SceneObject> templ;      // what Setup copies (an instance of a registered template)
    engine::Ref<engine::SceneObject> container;  // the parent of Setup's copies
    bool autoHide = true;
    int poolSize = 10;
    std::vector<engine::Ref<engine::SceneObject>> pool;

    // Fills the queue from `pool`.
    void OnCreated() override;
    // Rebuilds `pool` as poolSize copies of `templ` under `container`; the next OnCreated queues them.
    void Setup();
    // The longest-waiting member, or none when all are taken.
    virtual engine::SceneObject* GetElement();
    // Back in the queue; objects that are not members are ignored. Releasing twice queues twice.
    virtual void ReleaseElement(engine::SceneObject* element);

    size_t AvailableCount() const { return count_; }

private:
    void Enqueue(engine::SceneObject* element);

    std::unordered_set<uint64_t> totalPool;  // instance ids of the members
    // availablePool: a ring over `queue_`, so handing out and taking back allocates nothing.
    std::vector<engine::Ref<engine::SceneObject>> queue_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace Utilities
