#pragma once
#include "combat/Target.h"

// A target that is hit but never damaged and never dies (a damage-proof prop). It carries the sound its
// hits make instead of the random bullet-hit sound; the hit-sound player asks for it once the audio
// channels are in.
class TargetWithHit : public Target {
public:
    void HandleDeath() override {}
    void TakeDamage(uint64_t /*damage*/) override {}
};
