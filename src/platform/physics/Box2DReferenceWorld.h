#pragma once
#include <memory>

namespace engine {

// A bare copy of the game's physics world (the same bodies, fixtures, velocities and filters, and
// nothing of the engine around them) to step on its own: the benchmarks measure the game's frame
// against the physics library's step of the very same world.
class Box2DReferenceWorld {
public:
    Box2DReferenceWorld();
    ~Box2DReferenceWorld();
    Box2DReferenceWorld(const Box2DReferenceWorld&) = delete;
    Box2DReferenceWorld& operator=(const Box2DReferenceWorld&) = delete;

    // Replaces the copy with the game's world as it is now.
    void CopyGameWorld();
    // One step with the game's iteration counts.
    void Step(float seconds);
    int BodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
