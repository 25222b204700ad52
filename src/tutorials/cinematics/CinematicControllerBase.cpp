/*
 * Runs a cut scene's skips and its ending, under the dark fade where that is enabled. SkipAll
 * moves the director to its end inside the fade's dark callback, and HandleStopped, reached from
 * the director's stopped event, then calls the finish callback.
 */
#include "tutorials/cinematics/CinematicControllerBase.h"

#include "platform/sequencer/SequenceAsset.h"
#include "platform/sequencer/SequencePlayer.h"
#include "tutorials/cinematics/CinematicDarkScreenEnd.h"
#include "tutorials/cinematics/CinematicDialogue.h"

namespace Cinematics {

void CinematicControllerBase::SkipDialogue() {
    const std::vector<double> markers = sequenceAsset ? sequenceAsset->MarkerTimes() : std::vector<double>{};
    SkipDialogueOver(markers);
}

void CinematicControllerBase::SkipAll() {
    if (!director) return;
    if (darkScreen && darkScreen->showOnSkip) {
        // The screen turns dark some time after this call, so the controller and its director are
        // both checked again then.
        engine::Ref<CinematicControllerBase> self(this);
        darkScreen->Show(
            [self] {
                if (self && self->director)
                    CinematicDialogue::JumpToEnd(*self, *self->director, self->ResumeLater());
            },
            nullptr);
        return;
    }
    CinematicDialogue::JumpToEnd(*this, *director, ResumeLater());
}

void CinematicControllerBase::HandleStopped() {
    SetIsPlaying(false);
    // Show replaces the callbacks and restarts the routine, so a skip's fade that is still running
    // is left to finish.
    if (darkScreen && darkScreen->showOnFinish && !darkScreen->IsShowing()) {
        darkScreen->Show(TmpOnStop(), nullptr);
        return;
    }
    if (TmpOnStop()) TmpOnStop()();
}

}  // namespace Cinematics
