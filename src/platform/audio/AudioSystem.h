#pragma once
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoftwareMixer.h"

namespace engine {

// The process's one mixer and the output it plays to. Headless until a back end installs a device.
// Main thread, except that a device's own thread renders the mixer.
class AudioSystem {
public:
    // The mixer, brought up to date by the output first.
    static SoftwareMixer& Mixer();
    // The mixer as it is, for a device's audio thread.
    static SoftwareMixer& MixerForDevice();
    // A device installs itself while it runs (nullptr: back to silence). Not owned.
    static void SetOutput(AudioOutput* output);
    static bool Audible();
};

}  // namespace engine
