#pragma once
#include <memory>

#include "platform/sequencer/PlayableAsset.h"
#include "platform/sequencer/TrackAsset.h"

namespace Cinematics {

// A stretch of the cut scene during which the bound component's object is switched on (a tutorial's
// overlay button while its line is read, the stage while the cut scene runs).
class ActivationClip : public engine::PlayableAsset {
public:
    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable() const override;
};

// The object is active while one of the track's clips is, and inactive outside them.
class ActivationMixer : public engine::TrackMixer {
public:
    void MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& bound) override;
};

class ActivationTrack : public engine::TrackAsset {
public:
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override;
};

}  // namespace Cinematics
