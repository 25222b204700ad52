/*
 * Switches the bound component's object on while a clip of the track has weight, and off
 * otherwise. The clips carry no behaviour of their own; the mixer decides from their weights.
 */
#include "tutorials/cinematics/ActivationTrack.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/sequencer/PlayableBehaviour.h"

namespace Cinematics {

std::unique_ptr<engine::PlayableBehaviour> ActivationClip::CreatePlayable() const {
    return std::make_unique<engine::PlayableBehaviour>();
}

void ActivationMixer::MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& bound) {
    engine::Component* component = bound.component.Get();
    if (!component) return;
    // Weights 0 and 0.2 give active; with no inputs the result is false.
    const bool active = std::any_of(inputs.begin(), inputs.end(),
                                    [](const engine::MixInput& input) { return input.weight > 0; });
    // SetActive is called only when the state differs.
    if (component->Owner().ActiveSelf() != active) component->Owner().SetActive(active);
}

std::unique_ptr<engine::TrackMixer> ActivationTrack::CreateMixer() const {
    return std::make_unique<ActivationMixer>();
}

}  // namespace Cinematics
