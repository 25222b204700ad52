/*
 * Works out where a skip lands in a running sequence and moves its time there. The resume callback
 * is run later on the host, because the sequence may pause or already be paused at a line.
 */
#include "tutorials/cinematics/CinematicDialogue.h"

#include "app/ComponentExtensions.h"
#include "platform/sequencer/SequencePlayer.h"
#include "tutorials/cinematics/SpeechBubbleUI.h"

namespace Cinematics {

void CinematicDialogue::SkipRunning(engine::Component& host, engine::SequencePlayer& director,
                                    const std::vector<engine::Ref<Utilities::UI::SpeechBubbleUI>>& bubbles,
                                    std::span<const double> markers, std::function<void()> resume) {
    bool typing = false;
    // Typing is sampled before the loop below completes the bubbles, since it decides how far this
    // tap goes.
    for (const auto& bubble : bubbles) {
        if (bubble && bubble->IsPlaying()) typing = true;
    }
    const double now = director.GetTime();
    double target = director.Duration();
    for (double marker : markers) {
        // The first marker at or after the current time wins, in the order given. At 4.0 with
        // markers 2, 5 and 9 the target is 5: a tap during typing lands on 5, otherwise on 5.1 so
        // that the marker is passed.
        if (marker < now) continue;
        for (const auto& bubble : bubbles) {
            if (bubble) bubble->SkipAnimation();
        }
        target = marker;
        break;
    }
    if (!typing) {
        target += kStepPastMarker;
        ComponentExtensions::ExecuteLater(host, std::move(resume), kResumeDelay);
    }
    director.SetTime(target);
}

void CinematicDialogue::JumpToEnd(engine::Component& host, engine::SequencePlayer& director,
                                  std::function<void()> resume) {
    director.SetTime(director.Duration());
    ComponentExtensions::ExecuteLater(host, std::move(resume), kResumeDelay);
}

}  // namespace Cinematics
