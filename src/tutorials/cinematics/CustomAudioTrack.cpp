/*
 * Starts cut-scene sounds as the sequence reaches their clips. Each clip asset hands its sound and
 * channel to a behaviour, which the mixer reads back on each frame to decide whether something new
 * must start.
 */
#include "tutorials/cinematics/CustomAudioTrack.h"

namespace Cinematics {

std::unique_ptr<engine::PlayableBehaviour> CustomAudioClip::CreatePlayable() const {
    auto behaviour = std::make_unique<CustomAudioBehaviour>();
    behaviour->clip = clip;
    behaviour->type = type;
    return behaviour;
}

void CustomAudioMixer::MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding&) {
    clip = nullptr;
    for (const engine::MixInput& input : inputs) {
        // Inputs without weight are inactive. Where clips overlap, the last one in the span wins.
        if (input.weight <= 0.0f) continue;
        if (auto* behaviour = dynamic_cast<const CustomAudioBehaviour*>(input.behaviour)) {
            clip = behaviour->clip;
            type = behaviour->type;
        }
    }
    if (!clip) {
        // Forgetting the sound lets the same clip play again when the sequence re-enters it.
        oldClip = nullptr;
        return;
    }
    if (clip == oldClip) return;
    // Recorded before the channel is looked up, so a missing channel is not tried again each
    // frame.
    oldClip = clip;
    if (auto* channel = Utilities::Audio::AudioMngr::TryPlayer(type)) channel->Play(*clip);
}

std::unique_ptr<engine::TrackMixer> CustomAudioTrack::CreateMixer() const {
    return std::make_unique<CustomAudioMixer>();
}

}  // namespace Cinematics
