#pragma once
#include <memory>

#include "app/audio/AudioMngr.h"
#include "platform/sequencer/PlayableAsset.h"
#include "platform/sequencer/TrackAsset.h"

namespace Cinematics {

// A sound of a cut scene, played once on its channel when the clip becomes active. Clips are told
// apart by their sound description (shared), so two clips of the same file back to back both play.
class CustomAudioClip : public engine::PlayableAsset {
public:
    std::shared_ptr<const Utilities::Audio::ClipInfo> clip;
    Utilities::Audio::AudioMngr::Type type = Utilities::Audio::AudioMngr::Type::SFX;
    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable() const override;
};

class CustomAudioBehaviour : public engine::PlayableBehaviour {
public:
    std::shared_ptr<const Utilities::Audio::ClipInfo> clip;
    Utilities::Audio::AudioMngr::Type type = Utilities::Audio::AudioMngr::Type::SFX;
};

// Plays the last active clip's sound when it differs from the one started before; forgets it while
// no clip is active. Bound to nothing.
class CustomAudioMixer : public engine::TrackMixer {
public:
    std::shared_ptr<const Utilities::Audio::ClipInfo> oldClip;
    std::shared_ptr<const Utilities::Audio::ClipInfo> clip;
    Utilities::Audio::AudioMngr::Type type = Utilities::Audio::AudioMngr::Type::SFX;

    void MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& bound) override;
};

class CustomAudioTrack : public engine::TrackAsset {
public:
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override;
};

}  // namespace Cinematics
