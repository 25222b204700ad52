#pragma once
#include <memory>
#include <string>

#include "platform/sequencer/PlayableAsset.h"
#include "platform/sequencer/TrackAsset.h"

namespace Cinematics {

// A line of dialogue: while the clip is active its bubble types the translated text.
class SpeechBubbleClip : public engine::PlayableAsset {
public:
    std::string text;  // localisation id
    float speed = 30.0f;
    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable() const override;
};

class SpeechBubbleBehaviour : public engine::PlayableBehaviour {
public:
    std::string text;
    float speed = 30.0f;
};

// Shows the last active clip's line on the bound bubble, and closes it while no clip is active.
class SpeechBubbleMixer : public engine::TrackMixer {
public:
    void MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& bound) override;
};

// A track bound to a speech bubble.
class SpeechBubbleTrack : public engine::TrackAsset {
public:
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override;
};

}  // namespace Cinematics
