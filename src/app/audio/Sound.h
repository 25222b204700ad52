#pragma once
#include <string>

#include "platform/audio/AudioClips.h"

namespace Utilities::Audio {

// One named sound of an AudioUtility's table.
struct Sound {
    std::string name;
    engine::AudioClipPtr audio;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool isFolded = false;  // the editor's display only

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("audio", audio);
        v("volume", volume);
        v("pitch", pitch);
        v("isFolded", isFolded);
    }
};

}  // namespace Utilities::Audio
