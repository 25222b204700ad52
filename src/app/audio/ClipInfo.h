#pragma once
#include <optional>

#include "platform/audio/AudioClips.h"
#include "platform/core/Routine.h"

namespace Utilities::Audio {

// A sound to play: the clip and how to play it. Editor data, copied by value.
class ClipInfo {
public:
    engine::AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float delay = 0.0f;  // seconds before the sound starts

    virtual ~ClipInfo() = default;
    ClipInfo() = default;
    ClipInfo(const ClipInfo&) = default;
    ClipInfo& operator=(const ClipInfo&) = default;

    // The clip to play (an on-demand description gives the one it loaded).
    virtual engine::AudioClipPtr Clip() const { return clip; }

    // How long a one-shot of this description holds its source: the delay, a tenth of a second and
    // the clip's length, in scaled game time (pitch is not counted). Made once, then reused.
    const engine::Wait& StopWait() const;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("delay", delay);
    }

private:
    mutable std::optional<engine::Wait> _yield;
};

}  // namespace Utilities::Audio
