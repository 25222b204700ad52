#pragma once
#include "app/audio/AudioSourceInfo.h"
#include "app/audio/ClipInfo.h"

namespace Utilities::Audio {

// One intensity level of an AudioCrossfader: the sound and the play that carries it.
struct CrossfadeSection {
    AudioSourceRecord source;
    ClipInfo clip;
};

}  // namespace Utilities::Audio
