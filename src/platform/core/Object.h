#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Shared liveness record behind every Ref: the target pointer is cleared when the object is
// really destroyed (end of frame), so holders read it as empty from then on.
struct RefBlock {
    class Object* target = nullptr;
    uint32_t holders = 0;  // the object itself counts as one while alive
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return instanceId_; }

    // True from the Destroy call until the object is gone at the end of the frame.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    RefBlock* AcquireRefBlock();

protected:
    bool beingDestroyed_ = false;
    friend class Engine;
    friend class SceneObject;

private:
    uint64_t instanceId_;
    RefBlock* block_ = nullptr;
};

void ReleaseRefBlock(RefBlock* block);

}  // namespace engine
