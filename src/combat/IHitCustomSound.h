#pragma once
#include "app/audio/ClipInfo.h"

// A target whose hits make a sound of their own, played instead of the random bullet-hit sound.
class IHitCustomSound {
public:
    virtual ~IHitCustomSound() = default;
    virtual const Utilities::Audio::ClipInfo& Clip() const = 0;
};
