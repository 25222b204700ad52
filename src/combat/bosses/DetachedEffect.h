#pragma once
#include "platform/render/ParticleSystem.h"

// An effect let go by the object it belonged to (smoke of a cloud that goes, the explosion of a laser
// machine): it moves to the scene root, plays out there and goes once its last particle has faded.
namespace DetachedEffect {
void Release(engine::ParticleSystem& effect);
}
