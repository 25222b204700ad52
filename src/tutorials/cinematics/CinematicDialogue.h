#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Component;
class SequencePlayer;
}  // namespace engine

namespace Utilities::UI {
class SpeechBubbleUI;
}

namespace Cinematics {

// The dialogue skip of a running cut scene, shared by both controllers: a tap while a line types
// completes every bubble and moves the time to the marker that ends the line; a tap while nothing
// types moves 0.1 s past the next marker and resumes 0.1 s later; with no marker ahead, to the end.
class CinematicDialogue {
public:
    static constexpr double kStepPastMarker = 0.1;
    static constexpr float kResumeDelay = 0.1f;

    // `markers` in the order to search; `resume` is called on `host` after the delay.
    static void SkipRunning(engine::Component& host, engine::SequencePlayer& director,
                            const std::vector<engine::Ref<Utilities::UI::SpeechBubbleUI>>& bubbles,
                            std::span<const double> markers, std::function<void()> resume);
    // Jumps to the end and resumes after the delay (skipping the whole cut scene).
    static void JumpToEnd(engine::Component& host, engine::SequencePlayer& director,
                          std::function<void()> resume);
};

}  // namespace Cinematics
