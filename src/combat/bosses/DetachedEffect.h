#pragma once
#include "platform/render/ParticleSystem.h"

// An effect let go by the object it belonged to (smoke of a cloud that goes, the explosion of a laser
// machine): it moves to the scene root and plays out there. Once its last particle has faded it goes
// back under that object, ready for the object's next use, or goes itself when the object is gone. A
// pooled object calls Recall when it is used again, which takes an effect still playing back at once.
namespace DetachedEffect {
void Release(engine::ParticleSystem& effect);
void Recall(engine::ParticleSystem& effect);
}  // namespace DetachedEffect
