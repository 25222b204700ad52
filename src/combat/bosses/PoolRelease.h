#pragma once

namespace engine {
class SceneObject;
}

// Level mechanics that a boss uses again and again (gas clouds, laser machines) come from pools kept for
// the match. Done with, one goes back to the pool it was taken from; one made outside a pool (a test, a
// tool) is destroyed.
namespace PoolRelease {
void Release(engine::SceneObject& instance);
}
