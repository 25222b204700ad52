#pragma once
#include "combat/IHitCustomSound.h"
#include "combat/Target.h"

// A target that is hit but never damaged and never dies (a damage-proof prop), with the sound its hits
// make instead of the random bullet-hit sound.
class TargetWithHit : public Target, public IHitCustomSound {
public:
    Utilities::Audio::ClipInfo clip;

    void HandleDeath() override {}
    void TakeDamage(uint64_t /*damage*/) override {}
    const Utilities::Audio::ClipInfo& Clip() const override { return clip; }
};
