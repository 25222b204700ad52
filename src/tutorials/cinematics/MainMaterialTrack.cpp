/*
 * Drives a material's Amount from the clips of a timeline. The track makes the mixer, each clip
 * makes a behaviour that carries its disappear flag, and the mixer turns the weights of the inputs
 * into one value per frame.
 */
#include "tutorials/cinematics/MainMaterialTrack.h"

namespace Cinematics {

std::unique_ptr<engine::PlayableBehaviour> MainMaterialClip::CreatePlayable() const {
    auto behaviour = std::make_unique<MainMaterialBehaviour>();
    behaviour->disappear = disappear;
    return behaviour;
}

void MainMaterialMixer::MixFrame(std::span<const engine::MixInput> inputs,
                                 const engine::TrackBinding& bound) {
    static const std::string kAmount = "Amount";
    engine::Material* material = bound.material.get();
    if (!material || !material->HasFloat(kAmount)) return;
    float amount = material->GetFloat(kAmount);
    for (const engine::MixInput& input : inputs) {
        if (input.weight <= 0.0f) continue;
        // A later input overwrites an earlier one, with no blending: a weight of 0.25 gives 0.25
        // with disappear and 0.75 without.
        if (auto* behaviour = dynamic_cast<const MainMaterialBehaviour*>(input.behaviour))
            amount = behaviour->disappear ? input.weight : 1.0f - input.weight;
    }
    material->SetFloat(kAmount, amount);
}

std::unique_ptr<engine::TrackMixer> MainMaterialTrack::CreateMixer() const {
    return std::make_unique<MainMaterialMixer>();
}

}  // namespace Cinematics
