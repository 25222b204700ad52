#pragma once
#include "app/audio/AudioPlayer.h"

namespace Utilities::Audio {

// An AudioPlayer that never overlaps itself: a play while its sound still plays does nothing.
class AudioPlayerSingle : public AudioPlayer {
public:
    void Play() override;
};

}  // namespace Utilities::Audio
