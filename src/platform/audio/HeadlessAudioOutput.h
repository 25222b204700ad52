#pragma once
#include "platform/audio/AudioOutput.h"

namespace engine {

// No sound at all: voices move on with the engine's unscaled clock (sound keeps its pace while the game
// is slowed or stopped), so sources stop at the end of their clips as they would on a sound card.
class HeadlessAudioOutput : public AudioOutput {
public:
    bool Audible() const override { return false; }
    void CatchUp(SoftwareMixer& mixer) override;
    // Starts counting from now (after another output had the voices).
    void Restart();

private:
    double last_ = 0.0;
};

}  // namespace engine
