/*
 * Turns timeline clips into calls on a speech bubble. Each clip copies its text id and speed into
 * a behaviour, and the mixer picks one line per frame and either passes it to the bubble or hides
 * the bubble.
 */
#include "tutorials/cinematics/SpeechBubbleTrack.h"

#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace Cinematics {

std::unique_ptr<engine::PlayableBehaviour> SpeechBubbleClip::CreatePlayable() const {
    auto behaviour = std::make_unique<SpeechBubbleBehaviour>();
    behaviour->text = text;
    behaviour->speed = speed;
    return behaviour;
}

void SpeechBubbleMixer::MixFrame(std::span<const engine::MixInput> inputs,
                                 const engine::TrackBinding& bound) {
    auto* bubble = dynamic_cast<Utilities::UI::SpeechBubbleUI*>(bound.component.Get());
    if (!bubble) return;
    // Each match replaces the one before, so where clips overlap the later input wins, whatever
    // its weight.
    const SpeechBubbleBehaviour* line = nullptr;
    for (const engine::MixInput& input : inputs) {
        if (input.weight <= 0.0f) continue;
        if (auto* behaviour = dynamic_cast<const SpeechBubbleBehaviour*>(input.behaviour)) line = behaviour;
    }
    // SetText ignores the text it already has, so a line starts typing only in its clip's first frame.
    if (line && !line->text.empty()) {
        bubble->SetTextLocalized(line->text, line->speed);
    } else {
        // An active clip with an empty text also lands here and closes the bubble.
        bubble->Hide();
    }
}

std::unique_ptr<engine::TrackMixer> SpeechBubbleTrack::CreateMixer() const {
    return std::make_unique<SpeechBubbleMixer>();
}

}  // namespace Cinematics
