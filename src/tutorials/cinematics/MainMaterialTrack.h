#pragma once
#include <memory>

#include "platform/sequencer/PlayableAsset.h"
#include "platform/sequencer/TrackAsset.h"

namespace Cinematics {

// A fade of the bound material's "Amount": in (1 − weight) or, with `disappear`, out (weight).
class MainMaterialClip : public engine::PlayableAsset {
public:
    bool disappear = false;
    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable() const override;
};

class MainMaterialBehaviour : public engine::PlayableBehaviour {
public:
    bool disappear = false;
};

// Sets "Amount" from the last active clip; with no active clip the material keeps its value.
class MainMaterialMixer : public engine::TrackMixer {
public:
    void MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& bound) override;
};

class MainMaterialTrack : public engine::TrackAsset {
public:
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override;
};

}  // namespace Cinematics
